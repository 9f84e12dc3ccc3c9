#pragma once
// intersection.dat: the named points read into the intersection table, the
// lookup by key, and the split into airway points and fixes.
#include <cstdint>
#include <span>
#include <string_view>

#include "dafif/dafif_tables.h"
#include "io/program_files.h"

namespace kvt {
class Progress;
}

namespace kvt::dafif {

// Rebuilds IntersectionTable from intersection.dat, tying points to their
// navaids through FindNavaid (the navaid table must be read). A file that
// cannot be read leaves the table empty (with a warning). Every few thousand
// records the run gets a check point (ui.Yield); the read ends there once
// `run_flag` (the flag of the run's stage) was cleared.
void ReadDafifInterFile(DafifTables& tables, const ProgramFiles& files, Progress& ui, const bool* run_flag = nullptr);

// Fills the intersection table from the bytes of intersection.dat: records
// of type 1 up to the first record of another type.
void ReadIntersectionBytes(DafifTables& tables, std::span<const std::uint8_t> bytes, Progress& ui,
                           const bool* run_flag = nullptr);

// Index of the entry whose PointKey is `key`, or -1. A binary search that
// relies on intersection.dat being in ascending key order.
std::int32_t FindIntersection(const DafifTables& tables, std::string_view key);

// The airway point numbered `number` for an intersection or fix entry (its
// identifier, country, name, frequency, position and variation).
template <typename Entry>
AirwayPointEntry AirwayPointOf(const Entry& e, std::int32_t number) {
  AirwayPointEntry p;
  p.Number = number;
  p.Ident = e.Ident;
  p.Country = e.Country;
  p.Name = e.Name;
  p.NavFreq = e.NavFreq;
  p.MagVar = e.MagVar;
  p.Lat = e.Lat;
  p.Lon = e.Lon;
  return p;
}

// Splits the intersection table by OnAirway into AirwayPointTable (numbered
// from 1, Level "X", no links yet) and FixTable, each in table order.
void SeparateIntersectionFromFixes(DafifTables& tables, Progress& ui);

}  // namespace kvt::dafif
