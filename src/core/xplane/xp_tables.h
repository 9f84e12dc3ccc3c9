#pragma once
// From what the X-Plane readers took to the tables the DAFIF converters
// write: the navaid table, the intersection table with the airway segments,
// and the MSA table. docs/xplane.md gives the mapping field by field.
#include <cstdint>
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
#include "xplane/xp_records.h"

namespace kvt {
class ChunkPool;
class Progress;
}  // namespace kvt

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

// Every point the airways may lead to, between the two stages that build
// the point tables: the fixes and the navaids an airway leads to as keys in
// key order, and which keys an airway leads to. Small entries instead of
// the full intersection table: only the entries that stay are built.
struct XpPoints {
  // Twelve bytes, not sixteen: a quarter million of them.
#pragma pack(push, 4)
  struct Slot {
    std::uint64_t key;
    std::uint32_t tag;  // rank << 30 | index: 0 navaid, 1 enroute fix, 2 terminal fix
    bool operator<(const Slot& o) const { return key != o.key ? key < o.key : tag < o.tag; }
  };
#pragma pack(pop)
  std::vector<Slot> slots;      // sorted; a key's first slot is its point
  std::vector<bool> on_airway;  // per slot: a segment starts or ends at this point
  XpFixList fixes;
  // After SeparateXpPoints, in place of the slots: the tags of the points
  // of fixes.kvt, in its order.
  std::vector<std::uint32_t> fix_tags;
};

// Fills AirwaySegmentTable and `points` (the fixes and the navaids the
// airways lead to, one point per key in key order, each marked when a
// segment starts or ends there, as the DAFIF airway reader marks them). A
// segment with an end in neither file is passed over (one warning gives
// how many). The navaid table must be filled. The navaids and fixes of
// `data` are taken over: it holds none after. The work is shared out on
// `pool` (else on a pool of its own).
void FillPointTables(XpData& data, const std::vector<std::size_t>& kept, dafif::DafifTables& tables, XpPoints& points,
                     Progress& ui, ChunkPool* pool = nullptr);

// AirwayPointTable: the points an airway leads to, numbered from 1, in
// key order, as the DAFIF separation gives them. The others are the fixes
// of fixes.kvt (with the points whose key a point before them has: the
// route graph holds one point per key); `points` keeps their tags in
// fixes.kvt's order, for XpPointEntry to build them as they are written,
// and no slots. The work is shared out on `pool` (else on a pool of its own).
void SeparateXpPoints(XpPoints& points, dafif::DafifTables& tables, Progress& ui, ChunkPool* pool = nullptr);

// The slot is the point of its key and an airway leads to it.
bool IsXpAirwayPoint(const XpPoints& points, std::size_t slot);

// The fields of the point of that tag, as the tables hold them.
dafif::FixEntry XpPointEntry(const XpPoints& points, const dafif::DafifTables& tables, std::uint32_t tag);

// The MSA table: one entry per MSA whose centre is a navaid or fix of these
// files (a warning gives how many are not).
void FillMsaTable(const XpData& data, const dafif::DafifTables& tables, std::vector<dafif::MsaEntry>& out,
                  Progress& ui);

}  // namespace kvt::xplane
