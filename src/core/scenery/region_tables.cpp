#include "scenery/region_tables.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "geo/quick_sort.h"
#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/region_records.h"
#include "scenery/stage_progress.h"

namespace kvt::scenery {

namespace {

// Two trimmed keys in one, unambiguous whatever bytes they hold.
std::string PairKey(const std::string& a, const std::string& b) { return std::to_string(a.size()) + ':' + a + b; }

}  // namespace

void FillRegionTable(const SceneryTables& /*t*/, OutFile& db, Progress& /*ui*/) {
  RecordWriter out;
  WriteRegionRecord(out, {1, kWorldRegion});
  db.Write(out);
}

void FillCountryTable(const SceneryTables& t, OutFile& db, Progress& ui) {
  ui.SetStatus("   ...filling country table!  ");
  const auto& airports = t.AirportTable;
  const std::int32_t last = t.AirportLast();

  std::vector<const OptText*> countries;
  std::unordered_set<std::string> seen;
  for (std::int32_t a = 0; a <= last; ++a) {
    ShowStageProgress(ui, last, a);
    const OptText& country = airports[static_cast<std::size_t>(a)].Country;
    if (seen.insert(FieldKey(country, kNameWidth)).second) countries.push_back(&country);
  }

  ui.SetStatus("   ...writing results! ");
  RecordWriter out;
  WritePlaceTableHeader(out, {static_cast<std::int32_t>(countries.size()) - 1});
  for (const OptText* country : countries) WriteCountryRecord(out, {*country, kWorldRegion});
  db.Write(out);
}

void FillStateTable(const SceneryTables& t, OutFile& db, Progress& ui) {
  ui.SetStatus("   ...filling state table!   ");
  const auto& airports = t.AirportTable;
  const std::int32_t last = t.AirportLast();

  std::vector<const AirportEntry*> pairs;  // the airport that brought each pair
  std::unordered_set<std::string> seen;
  for (std::int32_t a = 0; a <= last; ++a) {
    ShowStageProgress(ui, last, a);
    const AirportEntry& airport = airports[static_cast<std::size_t>(a)];
    if (seen.insert(PairKey(FieldKey(airport.State, kNameWidth), FieldKey(airport.Country, kNameWidth))).second)
      pairs.push_back(&airport);
  }

  RecordWriter out;
  WritePlaceTableHeader(out, {static_cast<std::int32_t>(pairs.size()) - 1});
  for (const AirportEntry* p : pairs)
    if (Trim(FieldImage(p->State, kNameWidth)) != "0") WriteStateRecord(out, {p->State, p->Country});
  db.Write(out);
}

void FillCityTable(const SceneryTables& t, OutFile& db, Progress& ui) {
  ui.SetStatus("   ...writing city table ");
  const auto& airports = t.AirportTable;
  const std::int32_t last = t.AirportLast();

  std::vector<std::string> keys;
  keys.reserve(airports.size());
  for (std::int32_t a = 0; a <= last; ++a) {
    ShowStageProgress(ui, last, a);
    const AirportEntry& airport = airports[static_cast<std::size_t>(a)];
    keys.push_back(FieldImage(airport.City, kNameWidth) + FieldImage(airport.State, kNameWidth) +
                   FieldImage(airport.Country, kNameWidth));
  }
  geo::QuickSort(keys, 0, last);

  RecordWriter out;
  WritePlaceTableHeader(out, {last});
  const std::string* written = nullptr;
  for (const std::string& key : keys) {
    if (written && key == *written) continue;
    WriteCityRecord(
        out, {key.substr(0, kNameWidth), key.substr(kNameWidth, kNameWidth), key.substr(2 * kNameWidth, kNameWidth)});
    written = &key;
  }
  db.Write(out);
  ui.SetBarVisible(false);
}

}  // namespace kvt::scenery
