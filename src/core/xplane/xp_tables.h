#pragma once
// From what the X-Plane readers took to the tables the DAFIF converters
// write: the navaid table, the intersection table with the airway segments,
// and the MSA table. docs/xplane.md gives the mapping field by field.
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
#include "xplane/xp_records.h"

namespace kvt {
class Progress;
}

namespace kvt::xplane {

// The DAFIF navaid type of a VOR, NDB or DME, from its row and name and from
// the DME that shares its identifier, region and place ("1" VOR, "2"
// VORTAC, "3" TACAN, "4" VOR-DME, "5" NDB, "7" NDB-DME, "9" DME).
std::string DafifNavaidType(const XpNavaid& navaid, const XpNavaid* paired_dme);

// Fills Navaids, NavaidRegions and their index: one entry per VOR and NDB
// (with the DME that stands with it folded in) and per DME that stands
// alone, sorted by type, file order within a type. `kept` gets, for each
// entry, the index of its navaid in `navaids`.
void FillNavaidTable(const std::vector<XpNavaid>& navaids, dafif::DafifTables& tables, std::vector<std::size_t>& kept);

// Points that share the identifier and region of a point before them: the
// route graph holds one point per key, so these go to fixes.kvt only.
struct SharedKeyFixes {
  std::vector<dafif::IntersectionEntry> entries;  // in key order
};

// Fills IntersectionTable (the fixes and the navaids the airways lead to,
// one per key, in key order) and AirwaySegmentTable, and marks OnAirway
// every point a segment starts or ends at, as the DAFIF airway reader does.
// A segment with an end in neither file is passed over (one warning gives
// how many). The navaid table must be filled. The fixes of `data` are taken
// over: it holds none after.
void FillPointTables(XpData& data, const std::vector<std::size_t>& kept, dafif::DafifTables& tables,
                     SharedKeyFixes& shared, Progress& ui);

// After SeparateIntersectionFromFixes: the fixes of shared keys join
// FixTable at their place in key order.
void AddSharedKeyFixes(const SharedKeyFixes& shared, dafif::DafifTables& tables);

// The MSA table: one entry per MSA whose centre is a navaid or fix of these
// files (a warning gives how many are not).
void FillMsaTable(const XpData& data, const dafif::DafifTables& tables, std::vector<dafif::MsaEntry>& out,
                  Progress& ui);

}  // namespace kvt::xplane
