#pragma once
// navaid.dat: 202-byte records read into the navaid table, and the lookup
// by country, type, identifier and region.
#include <cstdint>
#include <span>
#include <string_view>

#include "io/program_files.h"

namespace kvt {
class Progress;
}

namespace kvt::dafif {

struct DafifTables;

// Rebuilds Navaids, NavaidRegions and their index from navaid.dat. A file
// that cannot be read leaves the table empty (with a warning). Every few
// thousand records the run gets a check point (ui.Yield); the read ends
// there once `run_flag` (the flag of the run's stage) was cleared.
void ReadNavaid(DafifTables& tables, const ProgramFiles& files, Progress& ui, const bool* run_flag = nullptr);

// Fills the navaid table from the bytes of navaid.dat.
void ReadNavaidBytes(DafifTables& tables, std::span<const std::uint8_t> bytes, Progress& ui,
                     const bool* run_flag = nullptr);

// Rebuilds the index FindNavaid searches with, for a navaid table filled
// by another reader.
void RebuildNavaidIndex(DafifTables& tables);

// 8-character frequency field: characters 1-4 whole part, 5-7 thousandths.
float ParseNavaidFreq(std::string_view text);

// Index of the first entry of the run with `key` (country + type) whose
// trimmed identifier is `ident` and, with `checkRegion`, whose trimmed
// region code is `region`; -1 when there is none. The search relies on
// navaid.dat being in ascending key order.
std::int32_t FindNavaid(const DafifTables& tables, std::string_view key, std::string_view ident,
                        std::string_view region, bool checkRegion);

}  // namespace kvt::dafif
