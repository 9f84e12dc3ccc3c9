#include "dafif/dat/airway.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/record_window.h"
#include "dafif/point_index.h"
#include "dafif/point_key.h"
#include "geo/angles.h"
#include "geo/numeric.h"
#include "io/block_input.h"
#include "io/chunked_work.h"
#include "io/progress.h"
#include "io/text.h"

namespace kvt::dafif {

namespace {

AirwaySegment ParseAirwayRecord(std::string_view rec) {
  AirwaySegment s;
  s.Airway = std::string(Trim(Column(rec, 8, 6)));
  s.Sequence = FieldInt16(Column(rec, 14, 4));
  s.ArrowCode = Column(rec, 18, 1);
  s.ArrowFlag = Column(rec, 20, 1);
  s.Level = Column(rec, 22, 1);
  s.FromIdent = Column(rec, 31, 5);
  s.FromCountry = Column(rec, 36, 2);
  s.ToIdent = Column(rec, 47, 5);
  s.ToCountry = Column(rec, 52, 2);
  s.SegText1 = Column(rec, 75, 5);
  s.SegText2 = Column(rec, 80, 5);
  return s;
}

AirwayLink MakeLink(const AirwaySegment& s, std::int32_t to_number) {
  return {to_number, s.Airway, s.Distance, s.SegText2, s.SegText1};
}

// False when the list is full: the link is not kept.
bool AddLink(std::vector<AirwayLink>& links, const AirwayLink& link) {
  if (links.size() >= kMaxLinksPerLevel) return false;
  links.push_back(link);
  return true;
}

}  // namespace

namespace {

void ReadAirwayRecords(DafifTables& t, BlockInput& input, Progress& ui, const bool* run_flag) {
  t.AirwaySegmentTable.clear();
  t.AirwaySegmentTable.reserve(input.left() / kRecordLength);
  std::size_t passed_over = 0;
  // The points' index is built on a side task while the first window is
  // gathered; its room is taken here.
  PointIndexRoom room = ReservePointIndex(t.IntersectionTable.size());
  const PointIndex& points = room.index;
  SideTask indexing;
  indexing.Start([&] { FillPointIndex(room, t.IntersectionTable); });
  // The points' positions and marks beside each other: the segments reach
  // the points in no order, and a whole entry in the cache for them is a
  // miss. The marks go to the table once reading ends.
  std::vector<LatLon> positions;
  positions.reserve(t.IntersectionTable.size());
  for (const IntersectionEntry& e : t.IntersectionTable) positions.push_back({e.Lat, e.Lon});
  std::vector<std::uint8_t> on_airway(t.IntersectionTable.size(), 0);
  // The segments are parsed and their points looked up over the cores, each
  // thread with its own last point; marks and table follow in file order.
  struct Found {
    AirwaySegment s;
    std::int32_t a = -1, b = -1;
  };
  auto window = MakeRecordWindow<Found>(
      [&, find = LastPointLookup{points}](std::string_view rec) mutable {
        Found f{ParseAirwayRecord(rec)};
        f.a = find(f.s.FromIdent, f.s.FromCountry);
        f.b = find(f.s.ToIdent, f.s.ToCountry);
        if (f.a >= 0 && f.b >= 0) {
          const LatLon& pa = positions[static_cast<std::size_t>(f.a)];
          const LatLon& pb = positions[static_cast<std::size_t>(f.b)];
          f.s.Distance = static_cast<float>(geo::GetGreatCircleDistance(pa.Lat, pa.Lon, pb.Lat, pb.Lon));
        }
        return f;
      },
      [&](Found& f) {
        // Each end is marked on its own: a point that is found joins the route
        // graph even when the other end of its segment is missing.
        if (f.a >= 0) on_airway[static_cast<std::size_t>(f.a)] = 1;
        if (f.b >= 0) on_airway[static_cast<std::size_t>(f.b)] = 1;
        if (f.a < 0 || f.b < 0) {
          ++passed_over;
          return;
        }
        t.AirwaySegmentTable.push_back(std::move(f.s));
      },
      [&] { indexing.Wait(); });
  ForEachType1Record(
      input, "airway.dat", "Reading Airway File...", ui, [&](std::string_view rec) { window.Add(rec); }, run_flag);
  window.Flush();
  for (std::size_t i = 0; i < on_airway.size(); ++i)
    if (on_airway[i]) t.IntersectionTable[i].OnAirway = true;
  ui.SetStatus("Total Number of Records: " + std::to_string(t.AirwaySegmentLast()) + "\rDone!");
  // Without intersection.dat every segment is passed over; that file's own
  // warning says why.
  if (passed_over > 0 && t.IntersectionFileRead) {
    ui.Warn("airway.dat: " + std::to_string(passed_over) +
            " airway segments passed over: a point of theirs is not in intersection.dat");
  }
}

}  // namespace

void ReadAirwayBytes(DafifTables& t, std::span<const std::uint8_t> bytes, Progress& ui, const bool* run_flag) {
  BlockInput input(bytes);
  ReadAirwayRecords(t, input, ui, run_flag);
}

void ReadDafifAwyFileWithOneWays(DafifTables& t, const ProgramFiles& files, Progress& ui, const bool* run_flag) {
  constexpr const char* kLeft =
      "the airway table is empty; fixes.kvt, dijinter.kvt, vicways.kvt and jetways.kvt are left as they are";
  BlockInput input(t.BlockStorage);
  t.AirwayFileRead =
      ReadWholeDafifFile(files, ui, "airway.dat", kLeft, input, [&] { ReadAirwayRecords(t, input, ui, run_flag); });
  if (!t.AirwayFileRead) t.AirwaySegmentTable.clear();
}

std::int32_t FindAirwayPoint(const DafifTables& t, std::string_view key) {
  return FindPointByKey(t.AirwayPointTable, key);
}

void UpdateLevel(AirwayPointEntry& p, std::string_view level) {
  if (level == "B") {
    p.Level = "B";
  } else if (level == "H") {
    if (p.Level == "L")
      p.Level = "B";
    else if (p.Level == "X")
      p.Level = "H";
  } else if (level == "L") {
    if (p.Level == "H")
      p.Level = "B";
    else if (p.Level == "X")
      p.Level = "L";
  }
}

void AssignAirways2Intersections(DafifTables& t, Progress& ui) {
  std::vector<bool> linked(t.AirwaySegmentTable.size(), true);
  std::vector<std::uint8_t> capped(t.AirwayPointTable.size(), 0);  // a byte each: set over the cores
  std::size_t passed_over = 0;
  const PointIndex points = BuildPointIndex(t.AirwayPointTable);
  // Each segment's ends are looked up over the cores, each chunk with its
  // own last point; the links follow in segment order.
  std::vector<std::pair<std::int32_t, std::int32_t>> ends(t.AirwaySegmentTable.size());
  ForEachChunk(ends.size(), kRecordsPerChunk, [&](std::size_t begin, std::size_t end) {
    LastPointLookup find{points};
    for (std::size_t i = begin; i < end; ++i) {
      AirwaySegment& s = t.AirwaySegmentTable[i];
      s.FromIdent = PadRight(Trim(s.FromIdent), 5);
      ends[i] = {find(s.FromIdent, s.FromCountry), find(s.ToIdent, s.ToCountry)};
    }
  });
  for (std::size_t i = 0; i < t.AirwaySegmentTable.size(); i += 1000)
    ui.SetStatus("Assigning airways to intersections....\rRecord: " + std::to_string(i));
  // The segments with both ends, and the room for each point's links, taken
  // here on the run's thread: memory a worker takes would stay in an
  // allocator arena of its own after the run.
  {
    std::vector<std::uint32_t> low(t.AirwayPointTable.size()), high(t.AirwayPointTable.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
      if (ends[i].first < 0 || ends[i].second < 0) {
        linked[i] = false;
        ++passed_over;
        continue;
      }
      const AirwaySegment& s = t.AirwaySegmentTable[i];
      const auto a = static_cast<std::size_t>(ends[i].first);
      if (s.Level == "L" || s.Level == "B") ++low[a];
      if (s.Level == "H" || s.Level == "B") ++high[a];
    }
    for (std::size_t p = 0; p < low.size(); ++p) {
      AirwayPointEntry& e = t.AirwayPointTable[p];
      if (low[p]) e.LowLinks.reserve(e.LowLinks.size() + std::min<std::size_t>(low[p], kMaxLinksPerLevel));
      if (high[p]) e.HighLinks.reserve(e.HighLinks.size() + std::min<std::size_t>(high[p], kMaxLinksPerLevel));
    }
  }
  // The links over the cores, each chunk for the points of its range: a
  // point's links in segment order, and its level from the levels of all
  // segments that touch it, whatever their order.
  ForEachChunk(t.AirwayPointTable.size(), kRecordsPerChunk, [&](std::size_t begin, std::size_t end) {
    auto owned = [&](std::int32_t p) {
      return static_cast<std::size_t>(p) >= begin && static_cast<std::size_t>(p) < end;
    };
    for (std::size_t i = 0; i < t.AirwaySegmentTable.size(); ++i) {
      const auto [a, b] = ends[i];
      // Found in the intersection table but not here: the identifier lost its
      // leading blanks, or intersection.dat is out of order.
      if (a < 0 || b < 0) continue;
      const bool own_a = owned(a), own_b = owned(b);
      if (!own_a && !own_b) continue;
      const AirwaySegment& s = t.AirwaySegmentTable[i];
      AirwayPointEntry& pa = t.AirwayPointTable[static_cast<std::size_t>(a)];
      AirwayPointEntry& pb = t.AirwayPointTable[static_cast<std::size_t>(b)];
      if (own_b) UpdateLevel(pb, s.Level);
      if (!own_a) continue;
      UpdateLevel(pa, s.Level);
      AirwayLink link = MakeLink(s, pb.Number);
      bool kept = true;
      if (s.Level == "L" || s.Level == "B") kept = AddLink(pa.LowLinks, link) && kept;
      if (s.Level == "H" || s.Level == "B") kept = AddLink(pa.HighLinks, link) && kept;
      if (!kept) capped[static_cast<std::size_t>(a)] = 1;
    }
  });

  if (passed_over > 0) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < t.AirwaySegmentTable.size(); ++i) {
      if (!linked[i]) continue;
      if (kept != i) t.AirwaySegmentTable[kept] = std::move(t.AirwaySegmentTable[i]);
      ++kept;
    }
    t.AirwaySegmentTable.resize(kept);
    ui.Warn("airway.dat: " + std::to_string(passed_over) +
            " airway segments passed over: a point of theirs is not among the airway points");
  }
  for (std::size_t p = 0; p < capped.size(); ++p) {
    if (!capped[p]) continue;
    const AirwayPointEntry& e = t.AirwayPointTable[p];
    ui.Warn("airway point " + PointKey(e.Ident, e.Country) + " has more than " + std::to_string(kMaxLinksPerLevel) +
            " links of one level; the first " + std::to_string(kMaxLinksPerLevel) + " are kept");
  }
  ui.SetStatus("Total number of records: " + std::to_string(t.AirwaySegmentLast() + 1));
}

}  // namespace kvt::dafif
