#include "scenery/ils_assignment.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geo/angles.h"
#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/ils_doubles.h"
#include "scenery/key_index.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/airport_ils_records.h"
#include "scenery/list_counts.h"
#include "scenery/stage_progress.h"

namespace kvt::scenery {

namespace {

constexpr float kClaimRadiusNm = 20.0f;
// A rhumb line is never shorter than its difference of latitude, so a runway
// more than this many degrees north or south of an ILS cannot claim it
// (20 nm is a third of a degree; the rest is room for rounding).
constexpr float kLatitudeReachDeg = 1.0f;

// FieldKey(text, kIlsIdentWidth) of a short field, made from its bytes and
// packed in a number: its length in the low byte, its bytes above. A key has
// at most five bytes, so equal numbers are equal keys; the maps of the runway
// ends and the ILS by identifier so hash no strings.
std::uint64_t IdentKey(const ShortText<5>& text) {
  static_assert(kIlsIdentWidth < 8);
  if (!text) return kIlsIdentWidth;  // as many NUL bytes
  return IdentKeyOf(text.view());
}

std::size_t KeyLength(std::uint64_t key) { return static_cast<std::size_t>(key & 0xFF); }

// Items grouped by a key, each group in item order: all groups in one
// array and one look-up per item, instead of a vector per key.
class KeyGroups {
 public:
  static constexpr std::size_t kNone = KeyIndex::kNone;

  // Items must come in ascending order.
  void Add(std::uint64_t key, std::size_t item) {
    const std::size_t group = group_of_.FindOrAdd(key, keys_.size());
    if (group == keys_.size()) keys_.push_back(key);
    added_.push_back({group, item});
  }
  // After the last Add.
  void Finish() {
    starts_.assign(keys_.size() + 1, 0);
    for (const auto& [group, item] : added_) ++starts_[group + 1];
    for (std::size_t g = 0; g < keys_.size(); ++g) starts_[g + 1] += starts_[g];
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    items_.resize(added_.size());
    for (const auto& [group, item] : added_) items_[next[group]++] = item;
    added_ = {};
  }

  std::size_t size() const { return keys_.size(); }
  std::uint64_t Key(std::size_t group) const { return keys_[group]; }
  std::size_t Find(std::uint64_t key) const { return group_of_.Find(key); }
  std::span<const std::size_t> Items(std::size_t group) const {
    return {items_.data() + starts_[group], starts_[group + 1] - starts_[group]};
  }

 private:
  KeyIndex group_of_;
  std::vector<std::uint64_t> keys_;                         // by group, in order of first appearance
  std::vector<std::pair<std::size_t, std::size_t>> added_;  // group, item
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> items_;
};

// A runway end that names an ILS.
struct RunwayIlsEnd {
  std::int32_t Airport = 0;
  ShortText<5> RunwayEnd;
  float Lat = 0, Lon = 0;  // runway centre
};

// The runway ends in airport and runway order, and for each ILS identifier
// (trimmed, upper case) the positions of the ends that name it, in that order.
struct RunwayIlsEnds {
  std::vector<RunwayIlsEnd> ends;
  KeyGroups by_ident;

  void Add(std::int32_t airport, const ShortText<5>& ils, const ShortText<5>& end, const RunwayEntry& runway) {
    // A single character names no ILS (most ends name none at all).
    const std::uint64_t key = IdentKey(ils);
    if (KeyLength(key) < 2) return;
    by_ident.Add(key, ends.size());
    ends.push_back({airport, end, runway.Lat, runway.Lon});
  }
};

constexpr std::size_t kRunwaysAhead = 8;
constexpr std::size_t kCacheLine = 64;

inline void PrefetchRead(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

RunwayIlsEnds CollectRunwayIlsEnds(const SceneryTables& t) {
  RunwayIlsEnds list;
  for (std::size_t a = 0; a < t.AirportTable.size(); ++a) {
    // Each airport's runways stand in a block of their own: asked for a few
    // airports ahead, every line of it, they are at hand when the walk gets
    // there; the entry that holds the block's place is asked for before.
    if (a + 2 * kRunwaysAhead < t.AirportTable.size()) PrefetchRead(&t.AirportTable[a + 2 * kRunwaysAhead].Runways);
    if (a + kRunwaysAhead < t.AirportTable.size()) {
      const std::vector<RunwayEntry>& ahead = t.AirportTable[a + kRunwaysAhead].Runways;
      const auto* bytes = reinterpret_cast<const char*>(ahead.data());
      for (std::size_t at = 0; at < ahead.size() * sizeof(RunwayEntry); at += kCacheLine) PrefetchRead(bytes + at);
    }
    const AirportEntry& airport = t.AirportTable[a];
    auto airport_index = static_cast<std::int32_t>(a);
    for (std::size_t r = 0; r < UsedCount(airport.RunwayCount, airport.Runways.size()); ++r) {
      const RunwayEntry& runway = airport.Runways[r];
      list.Add(airport_index, runway.PrimaryIls, runway.PrimaryEnd, runway);
      list.Add(airport_index, runway.SecondaryIls, runway.SecondaryEnd, runway);
    }
  }
  list.by_ident.Finish();
  return list;
}

// The ILS or the runway ends of one identifier that stand at exactly one
// place: the distance between two places is computed once for all of them.
// The same file read many times gives many entries at few places.
struct Place {
  float lat = 0, lon = 0;
  std::vector<std::size_t> items;  // ascending
};

class PlaceGrouping {
 public:
  // Items must come in ascending order.
  void Add(float lat, float lon, std::size_t item) {
    const std::uint64_t bits =
        (std::uint64_t{std::bit_cast<std::uint32_t>(lat)} << 32) | std::bit_cast<std::uint32_t>(lon);
    auto [at, added] = index_.try_emplace(bits, places_.size());
    if (added) places_.push_back({lat, lon, {}});
    places_[at->second].items.push_back(item);
  }
  std::vector<Place> Take() {
    index_.clear();
    return std::move(places_);
  }

 private:
  std::vector<Place> places_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
};

bool OnEarth(float lat) { return std::fabs(lat) <= 90.0f; }  // false for NaN

bool Claims(const Place& ils, const Place& end) {
  // Latitudes further apart cannot be within reach; the distance is only
  // computed for the others.
  if (OnEarth(ils.lat) && OnEarth(end.lat) && std::fabs(ils.lat - end.lat) > kLatitudeReachDeg) return false;
  auto d = static_cast<float>(geo::GetRhumbDistance(ils.lat, ils.lon, end.lat, end.lon));
  return d < kClaimRadiusNm;
}

// An airport's copy of an ILS: ILS `ils`, claimed by end `end`, carrying
// `link`, the airport of the end that claimed that ILS just before.
struct Claim {
  std::size_t ils = 0;
  std::size_t end = 0;
  std::int32_t link = -1;
};

// The claims of one identifier. Every end of a place claims the first ILS
// of each spelling of the identifier within reach; a later ILS of the same
// spelling would only give the airport a repeated entry.
//
// Each answer is found by walking the candidates in the order that decides
// it and stopping at the first within reach: the same airport in many
// versions, each a little away from the others, costs a few distances per
// place instead of one per pair of places.
void ClaimsOfIdent(const SceneryTables& t, const RunwayIlsEnds& list, std::span<const std::size_t> ils_items,
                   std::span<const std::size_t> end_items, std::vector<std::int32_t>& last_claim,
                   std::vector<Claim>& claims) {
  if (ils_items.size() == 1) {
    // One ILS, as most identifiers have: each end within reach claims it,
    // its copy linked to the end before that did.
    const std::size_t i = ils_items.front();
    const Place ils{t.IlsTable[i].Lat, t.IlsTable[i].Lon, {}};
    std::int32_t before = -1;
    for (std::size_t e : end_items) {  // in end order
      if (!Claims(ils, {list.ends[e].Lat, list.ends[e].Lon, {}})) continue;
      claims.push_back({i, e, before});
      before = list.ends[e].Airport;
    }
    last_claim[i] = before;
    return;
  }
  PlaceGrouping grouping;
  for (std::size_t i : ils_items) grouping.Add(t.IlsTable[i].Lat, t.IlsTable[i].Lon, i);
  const std::vector<Place> ils_places = grouping.Take();
  for (std::size_t e : end_items) grouping.Add(list.ends[e].Lat, list.ends[e].Lon, e);
  const std::vector<Place> end_places = grouping.Take();

  // Each ILS ends linked to the airport of the last end within its reach.
  std::vector<std::size_t> by_last_end(end_places.size());
  for (std::size_t q = 0; q < end_places.size(); ++q) by_last_end[q] = q;
  std::sort(by_last_end.begin(), by_last_end.end(),
            [&](std::size_t a, std::size_t b) { return end_places[a].items.back() > end_places[b].items.back(); });
  for (const Place& p : ils_places) {
    std::int32_t last = -1;
    for (std::size_t q : by_last_end) {
      if (!Claims(p, end_places[q])) continue;
      last = list.ends[end_places[q].items.back()].Airport;
      break;
    }
    for (std::size_t i : p.items) last_claim[i] = last;
  }

  // For each spelling, the first ILS of that spelling at each place, in ILS order.
  struct First {
    std::size_t ils = 0;
    std::size_t place = 0;
  };
  std::vector<std::string> spellings;
  std::vector<std::vector<First>> firsts;  // by spelling
  for (std::size_t p = 0; p < ils_places.size(); ++p) {
    std::vector<bool> seen(spellings.size(), false);
    for (std::size_t i : ils_places[p].items) {
      std::string spelling = UpperCase(FieldImage(t.IlsTable[i].Ident, kIlsIdentWidth));
      auto at = static_cast<std::size_t>(std::find(spellings.begin(), spellings.end(), spelling) - spellings.begin());
      if (at == spellings.size()) {
        spellings.push_back(std::move(spelling));
        firsts.emplace_back();
        seen.push_back(false);
      }
      if (seen[at]) continue;
      seen[at] = true;
      firsts[at].push_back({i, p});
    }
  }
  for (auto& f : firsts) std::sort(f.begin(), f.end(), [](const First& a, const First& b) { return a.ils < b.ils; });

  // The ends within reach of each ILS place that some end claims, in end
  // order: the end before a claiming one gives the copy its link.
  std::vector<std::vector<std::size_t>> ends_in_reach(ils_places.size());
  std::vector<bool> listed(ils_places.size(), false);
  auto airport_before = [&](std::size_t p, std::size_t end) {
    std::vector<std::size_t>& reach = ends_in_reach[p];
    if (!listed[p]) {
      listed[p] = true;
      for (const Place& q : end_places)
        if (Claims(ils_places[p], q)) reach.insert(reach.end(), q.items.begin(), q.items.end());
      std::sort(reach.begin(), reach.end());
    }
    auto after = std::lower_bound(reach.begin(), reach.end(), end);
    return after == reach.begin() ? -1 : list.ends[*(after - 1)].Airport;
  };

  for (const Place& q : end_places) {
    for (const std::vector<First>& of_spelling : firsts) {
      auto first = std::find_if(of_spelling.begin(), of_spelling.end(),
                                [&](const First& f) { return Claims(ils_places[f.place], q); });
      if (first == of_spelling.end()) continue;
      for (std::size_t e : q.items) claims.push_back({first->ils, e, airport_before(first->place, e)});
    }
  }
}

// Gives each airport its claims in ILS and end order, leaving out those that
// repeat an entry of its list (same identifier ignoring case, same end).
void AttachClaims(SceneryTables& t, const RunwayIlsEnds& list, std::vector<Claim>& claims) {
  auto airport_of = [&](const Claim& c) { return list.ends[c.end].Airport; };
  std::sort(claims.begin(), claims.end(), [&](const Claim& a, const Claim& b) {
    return std::tuple(airport_of(a), a.ils, a.end) < std::tuple(airport_of(b), b.ils, b.end);
  });
  IlsDoubleSet seen;
  for (std::size_t c = 0; c < claims.size();) {
    AirportEntry& airport = t.AirportTable[static_cast<std::size_t>(airport_of(claims[c]))];
    airport.IlsList.resize(UsedCount(airport.IlsCount, airport.IlsList.size()));
    seen.clear();
    for (const IlsEntry& entry : airport.IlsList) seen.Insert(IlsDoubleKeyOf(entry.Ident, entry.RunwayEnd));
    const std::int32_t a = airport_of(claims[c]);
    for (; c < claims.size() && airport_of(claims[c]) == a; ++c) {
      const IlsEntry& ils = t.IlsTable[claims[c].ils];
      const RunwayIlsEnd& end = list.ends[claims[c].end];
      if (!seen.Insert(IlsDoubleKeyOf(ils.Ident, end.RunwayEnd))) continue;
      airport.IlsList.push_back(ils);
      airport.IlsList.back().RunwayEnd = end.RunwayEnd;
      airport.IlsList.back().Link = claims[c].link;
    }
    airport.IlsCount = static_cast<std::int32_t>(airport.IlsList.size());
  }
}

}  // namespace

void AssignIls2Airport(SceneryTables& t, OutFile& ils_db, Progress& ui) {
  ui.SetStatus("   ...assigning ILS to runways and airports!   ");
  const RunwayIlsEnds list = CollectRunwayIlsEnds(t);
  ui.SetBarVisible(true);

  const std::size_t ils_count = t.IlsTable.size();
  // The ILS by the group of runway ends that names them.
  KeyGroups ils_by_ends;
  for (std::size_t i = 0; i < ils_count; ++i) {
    const std::size_t ends = list.by_ident.Find(IdentKey(t.IlsTable[i].Ident));
    if (ends != KeyGroups::kNone) ils_by_ends.Add(ends, i);
  }
  ils_by_ends.Finish();
  std::vector<std::int32_t> last_claim(ils_count, -1);
  std::vector<Claim> claims;
  for (std::size_t g = 0; g < ils_by_ends.size(); ++g)
    ClaimsOfIdent(t, list, ils_by_ends.Items(g), list.by_ident.Items(ils_by_ends.Key(g)), last_claim, claims);
  ils_by_ends = {};
  AttachClaims(t, list, claims);

  for (std::size_t i = 0; i < ils_count; ++i) {
    ShowStageProgress(ui, static_cast<std::int64_t>(ils_count), static_cast<std::int64_t>(i));
    t.IlsTable[i].Link = last_claim[i];
  }

  // The image in one write, its size known beforehand.
  std::size_t unclaimed = 0;
  for (const IlsEntry& ils : t.IlsTable)
    if (ils.Link == -1) ++unclaimed;
  RecordWriter out;
  out.Reserve(unclaimed * kIlsRecordSize);
  for (const IlsEntry& ils : t.IlsTable)
    if (ils.Link == -1) WriteIlsRecord(out, ils);
  ils_db.Write(out);
}

}  // namespace kvt::scenery
