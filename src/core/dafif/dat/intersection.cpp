#include "dafif/dat/intersection.h"

#include <cmath>
#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/navaid.h"
#include "dafif/dat/record_window.h"
#include "dafif/point_key.h"
#include "geo/dafif_fields.h"
#include "geo/numeric.h"
#include "io/block_input.h"
#include "io/progress.h"
#include "io/text.h"

namespace kvt::dafif {

namespace {

// The grid is looked up at whole degrees, rounded toward negative infinity.
double MagVarAt(const geo::MagVarGrid& grid, float lat, float lon) {
  auto floor_degree = [](float v) {
    double f = std::floor(static_cast<double>(v));
    return (std::isfinite(f) && std::fabs(f) <= 100000) ? static_cast<int>(f) : 0;
  };
  return grid.GetMagVar(floor_degree(lat), floor_degree(lon));
}

IntersectionEntry ParseIntersectionRecord(const DafifTables& t, std::string_view rec) {
  IntersectionEntry e;
  e.Ident = Column(rec, 8, 5);
  e.Country = Column(rec, 16, 2);
  e.Name = Trim(Column(rec, 24, 25));
  e.PointType = Column(rec, 49, 1);
  e.Lat = geo::ParseDafifLat(Column(rec, 62, 9));
  e.Lon = geo::ParseDafifLon(Column(rec, 71, 10));
  e.MagVar = static_cast<float>(MagVarAt(t.MagVar, e.Lat, e.Lon));
  if (Column(rec, 20, 1) == "Y") {
    std::string key = std::string(Column(rec, 123, 2)) + std::string(Column(rec, 122, 1));
    std::int32_t n = FindNavaid(t, key, Trim(Column(rec, 118, 4)), "", false);
    if (n >= 0) e.NavFreq = t.Navaids[static_cast<std::size_t>(n)].Freq;
  }
  return e;
}

}  // namespace

namespace {

void ReadIntersectionRecords(DafifTables& t, BlockInput& input, Progress& ui, const bool* run_flag) {
  t.IntersectionTable.clear();
  t.IntersectionTable.reserve(input.left() / kRecordLength);
  auto window =
      MakeRecordWindow<IntersectionEntry>([&](std::string_view rec) { return ParseIntersectionRecord(t, rec); },
                                          [&](IntersectionEntry& e) { t.IntersectionTable.push_back(e); });
  ForEachType1Record(
      input, "intersection.dat", "Reading Intersection File...", ui, [&](std::string_view rec) { window.Add(rec); },
      run_flag);
  window.Flush();
  ui.SetStatus("Total Number of Records: " + std::to_string(t.IntersectionLast()) + "\rDone!");
}

}  // namespace

void ReadIntersectionBytes(DafifTables& t, std::span<const std::uint8_t> bytes, Progress& ui, const bool* run_flag) {
  BlockInput input(bytes);
  ReadIntersectionRecords(t, input, ui, run_flag);
}

void ReadDafifInterFile(DafifTables& t, const ProgramFiles& files, Progress& ui, const bool* run_flag) {
  constexpr const char* kLeft = "the intersection table is empty; the databases built from it are left as they are";
  BlockInput input(t.BlockStorage);
  t.IntersectionFileRead =
      ReadMagVarGrid(t.MagVar, files, ui, kLeft) && OpenDafifInput(files, ui, "intersection.dat", kLeft, input);
  ReadIntersectionRecords(t, input, ui, run_flag);
  if (ReadBrokenOff(files, ui, "intersection.dat", kLeft, input)) {
    t.IntersectionFileRead = false;
    t.IntersectionTable.clear();
  }
}

std::int32_t FindIntersection(const DafifTables& t, std::string_view key) {
  return FindPointByKey(t.IntersectionTable, key);
}

void SeparateIntersectionFromFixes(DafifTables& t, Progress& ui) {
  t.AirwayPointTable.clear();
  t.FixTable.clear();
  std::size_t on_airway = 0;
  for (const IntersectionEntry& e : t.IntersectionTable) on_airway += e.OnAirway;
  t.AirwayPointTable.reserve(on_airway);
  t.FixTable.reserve(t.IntersectionTable.size() - on_airway);
  for (std::size_t i = 0; i < t.IntersectionTable.size(); ++i) {
    if (i % 1000 == 0) ui.SetStatus("Reading intersections... \rRecord: " + std::to_string(i));
    const IntersectionEntry& e = t.IntersectionTable[i];
    if (e.OnAirway) {
      t.AirwayPointTable.push_back(AirwayPointOf(e, static_cast<std::int32_t>(t.AirwayPointTable.size()) + 1));
    } else {
      t.FixTable.push_back({e.Country, e.Ident, e.Name, e.NavFreq, e.Lat, e.Lon, e.MagVar});
    }
  }
  ui.SetStatus("Intersections: " + std::to_string(t.AirwayPointLast()) + "     Fixes: " + std::to_string(t.FixLast()));
}

}  // namespace kvt::dafif
