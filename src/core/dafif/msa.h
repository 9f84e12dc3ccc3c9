#pragma once
// msa.dat -> msa.kvt.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dafif/kvt/msa_records.h"
#include "io/program_files.h"

namespace kvt {
struct DatabaseOutput;
class Progress;
class RecordWriter;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;
struct MsaEntry;

// msa.kvt record: the MsaEntry fields in order.
void WriteMsaRecord(RecordWriter& w, const MsaEntry& e);

// Reads the records of value 01 up to the first "^^" pair, stepping two
// characters at a time over anything else. Each step is a check point; false
// when a cancel cleared `in_progress` (the table is then incomplete).
bool ReadMsaRecords(std::vector<MsaEntry>& table, std::span<const std::uint8_t> bytes, const bool& in_progress,
                    Progress& ui);

// The MSA stage: sets `in_progress`, reads msa.dat, then replaces msa.kvt. A
// cancel while reading, or a msa.dat that cannot be read (a failure of the
// run), leaves msa.kvt as it is.
void MakeMSAFile(DafifTables& tables, const ProgramFiles& files, const DatabaseOutput& databases, bool& in_progress,
                 Progress& ui);

}  // namespace kvt::dafif
