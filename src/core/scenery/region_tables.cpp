#include "scenery/region_tables.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/region_records.h"
#include "scenery/stage_progress.h"

namespace kvt::scenery {

namespace {

// FieldImage(a, width) against FieldImage(b, width) by unsigned bytes,
// without making either: an unset text is NULs, a set one its bytes cut or
// padded with blanks.
int CompareImages(const OptText& a, const OptText& b, std::size_t width) {
  const std::string_view x = a ? std::string_view(*a).substr(0, width) : std::string_view();
  const std::string_view y = b ? std::string_view(*b).substr(0, width) : std::string_view();
  const std::size_t common = std::min(x.size(), y.size());
  if (int c = x.substr(0, common).compare(y.substr(0, common))) return c;
  const unsigned char fill_x = a ? ' ' : '\0', fill_y = b ? ' ' : '\0';
  for (std::size_t i = common; i < width; ++i) {
    const auto cx = i < x.size() ? static_cast<unsigned char>(x[i]) : fill_x;
    const auto cy = i < y.size() ? static_cast<unsigned char>(y[i]) : fill_y;
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  return 0;
}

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

// A hash of FieldImage(text, 40) that equal images share: the text cut to
// the width without its trailing blanks, an unset text as 40 NULs.
std::size_t ImageHash(const OptText& text) {
  static constexpr char kNuls[kNameWidth] = {};
  std::string_view image = text ? std::string_view(*text).substr(0, kNameWidth) : std::string_view(kNuls, kNameWidth);
  if (text) image = image.substr(0, image.find_last_not_of(' ') + 1);
  return std::hash<std::string_view>{}(image);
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

  // The distinct keys first: airports of one place share a key, so only
  // one airport of each is sorted. Keys are compared as the three images
  // side by side would be; equal keys are equal bytes, so this order is the
  // one any sort of the key texts gives.
  auto compare = [&](std::uint32_t x, std::uint32_t y) {
    const AirportEntry& a = airports[x];
    const AirportEntry& b = airports[y];
    if (int c = CompareImages(a.City, b.City, kNameWidth)) return c;
    if (int c = CompareImages(a.State, b.State, kNameWidth)) return c;
    return CompareImages(a.Country, b.Country, kNameWidth);
  };
  std::vector<std::uint32_t> distinct;
  std::unordered_map<std::size_t, std::vector<std::uint32_t>> by_hash;  // distinct keys' airports
  for (std::int32_t a = 0; a <= last; ++a) {
    ShowStageProgress(ui, last, a);
    const AirportEntry& airport = airports[static_cast<std::size_t>(a)];
    auto& same_hash =
        by_hash[ImageHash(airport.City) ^ (ImageHash(airport.State) * 31) ^ (ImageHash(airport.Country) * 1000003)];
    const auto position = static_cast<std::uint32_t>(a);
    if (std::any_of(same_hash.begin(), same_hash.end(), [&](std::uint32_t b) { return compare(position, b) == 0; }))
      continue;
    same_hash.push_back(position);
    distinct.push_back(position);
  }
  by_hash.clear();
  // The distinct keys' images side by side in one block, sorted as texts.
  std::string block;
  block.reserve(distinct.size() * kCityKeyWidth);
  for (std::uint32_t a : distinct) {
    AppendFieldImage(block, airports[a].City, kNameWidth);
    AppendFieldImage(block, airports[a].State, kNameWidth);
    AppendFieldImage(block, airports[a].Country, kNameWidth);
  }
  auto key = [&](std::size_t k) { return std::string_view(block).substr(k * kCityKeyWidth, kCityKeyWidth); };
  std::vector<std::size_t> order(distinct.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return key(x) < key(y); });

  RecordWriter out;
  WritePlaceTableHeader(out, {last});
  for (std::size_t k : order) {
    const AirportEntry& airport = airports[distinct[k]];
    WriteCityRecord(out, {airport.City, airport.State, airport.Country});
  }
  db.Write(out);
  ui.SetBarVisible(false);
}

}  // namespace kvt::scenery
