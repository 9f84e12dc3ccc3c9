#pragma once
// Access to the fixed-length records of the DAFIF files and to the files
// themselves.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/program_files.h"

namespace kvt {
class BlockInput;
class Progress;
}  // namespace kvt

namespace kvt::dafif {

// Record length of every DAFIF file the converters read but navaid.dat.
inline constexpr std::size_t kRecordLength = 142;
inline constexpr std::size_t kNavaidRecordLength = 202;

// Columns are 1-based and count the record-type pair as columns 1-2. A
// field beyond the record's end is cut (or empty).
std::string_view Column(std::string_view record, std::size_t first, std::size_t width);

// Numeric value of a field, rounded halves to even.
std::int16_t FieldInt16(std::string_view field);
std::int32_t FieldInt32(std::string_view field);

std::string_view AsText(std::span<const std::uint8_t> bytes);

// Numeric value of a record's type, its first two characters.
double RecordType(std::string_view record);

// The records of type 01 at the start of a file's bytes, each in turn as a
// 142-byte record, up to the first record of another type. A record cut by
// the end of the file is passed over with a warning naming `file`; a lone
// last byte is no record type. `status` ("Reading Airway File...") is shown
// with the record count every 1000 records. Every few thousand records the
// run gets a check point (ui.Yield); the walk ends there once `run_flag`
// (the flag of the run's stage) was cleared. Without a flag it reads on.
void ForEachType1Record(std::span<const std::uint8_t> bytes, std::string_view file, std::string_view status,
                        Progress& ui, const std::function<void(std::string_view record)>& on_record,
                        const bool* run_flag = nullptr);
// The same, read from `input` (a file read block by block).
void ForEachType1Record(BlockInput& input, std::string_view file, std::string_view status, Progress& ui,
                        const std::function<void(std::string_view record)>& on_record, const bool* run_flag = nullptr);

}  // namespace kvt::dafif
