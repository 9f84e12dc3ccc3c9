#pragma once
// airport.dat: the legs of STARs and SIDs (type 12 records) read into the
// leg tables, each fix resolved to a position through the navaid and
// intersection tables.
#include <cstdint>
#include <span>
#include <string_view>

#include "io/program_files.h"

namespace kvt {
class Progress;
}

namespace kvt::dafif {

struct DafifTables;
struct PointIndex;
struct ProcedureLeg;

// Rebuilds StarLegs and SidLegs from airport.dat; Navaids and
// IntersectionTable must be complete. A file that cannot be read leaves both
// tables empty (with a warning). Every few thousand records the run gets a
// check point (ui.Yield); the read ends there once `run_flag` (the flag of
// the run's stage) was cleared.
void ReadSidStarFile(DafifTables& tables, const ProgramFiles& files, Progress& ui, const bool* run_flag = nullptr);

// Fills the leg tables from the bytes of airport.dat: type 12 records of
// procedure type 1 (STAR) and 2 (SID), up to the first record of a type
// greater than 12.
void ReadSidStarBytes(DafifTables& tables, std::span<const std::uint8_t> bytes, Progress& ui,
                      const bool* run_flag = nullptr);

// One leg from a 142-byte type 12 record, its fix resolved (`points` indexes
// the intersection table). `star` selects
// the STAR rule that sets FixKind from the description code first. The
// repeated-fix rule is the caller's: it needs the previous leg.
ProcedureLeg ParseProcedureLeg(const DafifTables& tables, const PointIndex& points, std::string_view record, bool star);

// The leg repeats the fix of the leg before it in its table (same ProcName,
// Transition and FixIdent, as fixed-width texts).
bool RepeatsFix(const ProcedureLeg& leg, const ProcedureLeg& before);

}  // namespace kvt::dafif
