#include "scenery/region_tables.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/region_records.h"
#include "scenery/stage_progress.h"

namespace kvt::scenery {

namespace {

constexpr std::size_t kCityKeyWidth = 3 * kNameWidth;

// FieldImage(text, width) appended to `out`.
void AppendFieldImage(std::string& out, const OptText& text, std::size_t width) {
  if (!text) {
    out.append(width, '\0');
    return;
  }
  const std::size_t n = std::min(text->size(), width);
  out.append(*text, 0, n);
  out.append(width - n, ' ');
}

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

  // The keys (city, state and country images) side by side in one block,
  // sorted through their positions: equal keys are equal bytes, so this
  // order is the one any sort of the texts gives.
  const auto count = static_cast<std::size_t>(last + 1);
  std::string block;
  block.reserve(count * kCityKeyWidth);
  std::vector<std::uint32_t> order(count);
  for (std::int32_t a = 0; a <= last; ++a) {
    ShowStageProgress(ui, last, a);
    const AirportEntry& airport = airports[static_cast<std::size_t>(a)];
    AppendFieldImage(block, airport.City, kNameWidth);
    AppendFieldImage(block, airport.State, kNameWidth);
    AppendFieldImage(block, airport.Country, kNameWidth);
    order[static_cast<std::size_t>(a)] = static_cast<std::uint32_t>(a);
  }
  auto key = [&](std::uint32_t a) { return std::string_view(block).substr(a * kCityKeyWidth, kCityKeyWidth); };
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });

  RecordWriter out;
  WritePlaceTableHeader(out, {last});
  std::string_view written;
  for (std::uint32_t a : order) {
    const std::string_view k = key(a);
    if (!written.empty() && k == written) continue;
    WriteCityRecord(out, {std::string(k.substr(0, kNameWidth)), std::string(k.substr(kNameWidth, kNameWidth)),
                          std::string(k.substr(2 * kNameWidth, kNameWidth))});
    written = k;
  }
  db.Write(out);
  ui.SetBarVisible(false);
}

}  // namespace kvt::scenery
