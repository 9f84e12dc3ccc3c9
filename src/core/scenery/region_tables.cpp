#include "scenery/region_tables.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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

// Bytes `from` to `from + 7` of FieldImage(text, 40) as a number that
// orders as they do.
std::uint64_t ImageBytes8(const OptText& text, std::size_t from) {
  std::uint64_t v = 0;
  for (std::size_t i = from; i < from + 8; ++i) {
    unsigned char c = 0;
    if (text) c = i < text->size() ? static_cast<unsigned char>((*text)[i]) : ' ';
    v = v << 8 | c;
  }
  return v;
}

// A hash of FieldImage(text, 40) that equal images share: the text cut to
// the width without its trailing blanks, an unset text as 40 NULs.
std::size_t ImageHash(const OptText& text) {
  static constexpr char kNuls[kNameWidth] = {};
  std::string_view image = text ? std::string_view(*text).substr(0, kNameWidth) : std::string_view(kNuls, kNameWidth);
  if (text) image = image.substr(0, image.find_last_not_of(' ') + 1);
  return std::hash<std::string_view>{}(image);
}

std::size_t KeyHash(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the upper-cased bytes
  for (char c : s) h = (h ^ static_cast<unsigned char>(AsciiUpper(c))) * 1099511628211ull;
  return static_cast<std::size_t>(h);
}

struct PlaceKeyHash {
  std::size_t operator()(std::string_view s) const { return KeyHash(s); }
  std::size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
    return KeyHash(p.first) * 31 ^ KeyHash(p.second);
  }
};

struct PlaceKeyEqual {
  bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
  bool operator()(const std::pair<std::string_view, std::string_view>& a,
                  const std::pair<std::string_view, std::string_view>& b) const {
    return EqualsIgnoreCase(a.first, b.first) && EqualsIgnoreCase(a.second, b.second);
  }
};

// The bar over a stage that goes through every airport entry.
void ShowStage(Progress& ui, std::int32_t last) {
  for (std::int32_t a = 0; a <= last; ++a) ShowStageProgress(ui, last, a);
}

}  // namespace

void FillRegionTable(const SceneryTables& /*t*/, OutFile& db, Progress& /*ui*/) {
  RecordWriter out;
  WriteRegionRecord(out, {1, kWorldRegion});
  db.Write(out);
}

RecordWriter CountryTableImage(const SceneryTables& t) {
  const auto& airports = t.AirportTable;
  const std::int32_t last = t.AirportLast();

  std::vector<const OptText*> countries;
  std::unordered_set<std::string_view, PlaceKeyHash, PlaceKeyEqual> seen;
  for (std::int32_t a = 0; a <= last; ++a) {
    const OptText& country = airports[static_cast<std::size_t>(a)].Country;
    if (seen.insert(NameKeySource(country)).second) countries.push_back(&country);
  }

  RecordWriter out;
  WritePlaceTableHeader(out, {static_cast<std::int32_t>(countries.size()) - 1});
  for (const OptText* country : countries) WriteCountryRecord(out, {*country, kWorldRegion});
  return out;
}

RecordWriter StateTableImage(const SceneryTables& t) {
  const auto& airports = t.AirportTable;
  const std::int32_t last = t.AirportLast();

  std::vector<const AirportEntry*> pairs;  // the airport that brought each pair
  std::unordered_set<std::pair<std::string_view, std::string_view>, PlaceKeyHash, PlaceKeyEqual> seen;
  for (std::int32_t a = 0; a <= last; ++a) {
    const AirportEntry& airport = airports[static_cast<std::size_t>(a)];
    if (seen.emplace(NameKeySource(airport.State), NameKeySource(airport.Country)).second) pairs.push_back(&airport);
  }

  RecordWriter out;
  WritePlaceTableHeader(out, {static_cast<std::int32_t>(pairs.size()) - 1});
  for (const AirportEntry* p : pairs)
    if (Trim(FieldImage(p->State, kNameWidth)) != "0") WriteStateRecord(out, {p->State, p->Country});
  return out;
}

std::vector<std::uint32_t> CityTableOrder(const SceneryTables& t) {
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
  // The first airport of each key, found through the key's hash; another
  // key of the same hash (there should be none) is kept beside it.
  std::vector<std::uint32_t> distinct;
  std::unordered_map<std::size_t, std::uint32_t> first_of_hash;
  std::unordered_multimap<std::size_t, std::uint32_t> more_of_hash;
  first_of_hash.reserve(static_cast<std::size_t>(last + 1));
  for (std::int32_t a = 0; a <= last; ++a) {
    const AirportEntry& airport = airports[static_cast<std::size_t>(a)];
    const std::size_t hash =
        ImageHash(airport.City) ^ (ImageHash(airport.State) * 31) ^ (ImageHash(airport.Country) * 1000003);
    const auto position = static_cast<std::uint32_t>(a);
    auto [at, added] = first_of_hash.try_emplace(hash, position);
    if (!added) {
      if (compare(position, at->second) == 0) continue;
      auto [from, to] = more_of_hash.equal_range(hash);
      if (std::any_of(from, to, [&](const auto& other) { return compare(position, other.second) == 0; })) continue;
      more_of_hash.emplace(hash, position);
    }
    distinct.push_back(position);
  }
  first_of_hash = {};
  more_of_hash = {};
  // The first 16 bytes of each city image beside its airport decide most
  // comparisons; the others compare the airports' fields.
  struct KeyOrder {
    std::uint64_t head = 0, next = 0;
    std::uint32_t airport = 0;
  };
  std::vector<KeyOrder> order;
  order.reserve(distinct.size());
  for (std::uint32_t a : distinct)
    order.push_back({ImageBytes8(airports[a].City, 0), ImageBytes8(airports[a].City, 8), a});
  distinct = {};
  std::sort(order.begin(), order.end(), [&](const KeyOrder& x, const KeyOrder& y) {
    if (x.head != y.head) return x.head < y.head;
    if (x.next != y.next) return x.next < y.next;
    return compare(x.airport, y.airport) < 0;
  });

  std::vector<std::uint32_t> cities;
  cities.reserve(order.size());
  for (const KeyOrder& o : order) cities.push_back(o.airport);
  return cities;
}

void WriteCountryTable(const SceneryTables& t, const RecordWriter& image, OutFile& db, Progress& ui) {
  ui.SetStatus("   ...filling country table!  ");
  ShowStage(ui, t.AirportLast());
  ui.SetStatus("   ...writing results! ");
  db.Write(image);
}

void WriteStateTable(const SceneryTables& t, const RecordWriter& image, OutFile& db, Progress& ui) {
  ui.SetStatus("   ...filling state table!   ");
  ShowStage(ui, t.AirportLast());
  db.Write(image);
}

void WriteCityTable(const SceneryTables& t, const std::vector<std::uint32_t>& cities, OutFile& db, Progress& ui) {
  ui.SetStatus("   ...writing city table ");
  ShowStage(ui, t.AirportLast());
  // Written in parts: a buffer the size of the table would be fresh memory.
  constexpr std::size_t kPart = 64 * 1024;
  RecordWriter out;
  out.Reserve(kPart + kCityRecordSize);
  WritePlaceTableHeader(out, {t.AirportLast()});
  for (std::uint32_t a : cities) {
    const AirportEntry& airport = t.AirportTable[a];
    WriteCityRecord(out, {airport.City, airport.State, airport.Country});
    if (out.size() >= kPart) {
      db.Write(out);
      out.clear();
    }
  }
  db.Write(out);
  ui.SetBarVisible(false);
}

void FillCountryTable(const SceneryTables& t, OutFile& db, Progress& ui) {
  WriteCountryTable(t, CountryTableImage(t), db, ui);
}

void FillStateTable(const SceneryTables& t, OutFile& db, Progress& ui) {
  WriteStateTable(t, StateTableImage(t), db, ui);
}

void FillCityTable(const SceneryTables& t, OutFile& db, Progress& ui) { WriteCityTable(t, CityTableOrder(t), db, ui); }

}  // namespace kvt::scenery
