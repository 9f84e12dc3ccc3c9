#include "scenery/ils_assignment.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "geo/angles.h"
#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/ils_doubles.h"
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

// A runway end that names an ILS.
struct RunwayIlsEnd {
  std::int32_t Airport = 0;
  OptText RunwayEnd;
  float Lat = 0, Lon = 0;  // runway centre
};

// The runway ends in airport and runway order, and for each ILS identifier
// (trimmed, upper case) the positions of the ends that name it, in that order.
struct RunwayIlsEnds {
  std::vector<RunwayIlsEnd> ends;
  std::unordered_map<std::string, std::vector<std::size_t>> by_ident;

  void Add(std::int32_t airport, const OptText& ils, const OptText& end, const RunwayEntry& runway) {
    std::string key = FieldKey(ils, kIlsIdentWidth);
    if (key.size() < 2) return;  // a single character names no ILS
    by_ident[key].push_back(ends.size());
    ends.push_back({airport, end, runway.Lat, runway.Lon});
  }
};

RunwayIlsEnds CollectRunwayIlsEnds(const SceneryTables& t) {
  RunwayIlsEnds list;
  for (std::size_t a = 0; a < t.AirportTable.size(); ++a) {
    const AirportEntry& airport = t.AirportTable[a];
    auto airport_index = static_cast<std::int32_t>(a);
    for (std::size_t r = 0; r < UsedCount(airport.RunwayCount, airport.Runways.size()); ++r) {
      const RunwayEntry& runway = airport.Runways[r];
      list.Add(airport_index, runway.PrimaryIls, runway.PrimaryEnd, runway);
      list.Add(airport_index, runway.SecondaryIls, runway.SecondaryEnd, runway);
    }
  }
  return list;
}

// The ILS or the runway ends of one identifier that stand at exactly one
// place: the distance between two places is computed once for all of them.
// The same file read many times gives many entries at few places.
struct Place {
  float Lat = 0, Lon = 0;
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
  auto d = static_cast<float>(geo::GetRhumbDistance(ils.Lat, ils.Lon, end.Lat, end.Lon));
  return d < kClaimRadiusNm;
}

// For each ILS place, the end places close enough to claim it.
std::vector<std::vector<std::size_t>> ClaimingPlaces(const std::vector<Place>& ils, const std::vector<Place>& ends) {
  std::vector<std::size_t> by_lat;  // the ends on earth, by latitude
  std::vector<std::size_t> others;  // checked against every ILS
  for (std::size_t q = 0; q < ends.size(); ++q) (OnEarth(ends[q].Lat) ? by_lat : others).push_back(q);
  std::sort(by_lat.begin(), by_lat.end(), [&](std::size_t a, std::size_t b) { return ends[a].Lat < ends[b].Lat; });

  std::vector<std::vector<std::size_t>> near(ils.size());
  for (std::size_t p = 0; p < ils.size(); ++p) {
    auto check = [&](std::size_t q) {
      if (Claims(ils[p], ends[q])) near[p].push_back(q);
    };
    for (std::size_t q : others) check(q);
    if (!OnEarth(ils[p].Lat)) {
      for (std::size_t q : by_lat) check(q);
      continue;
    }
    auto from = std::lower_bound(by_lat.begin(), by_lat.end(), ils[p].Lat - kLatitudeReachDeg,
                                 [&](std::size_t q, float lat) { return ends[q].Lat < lat; });
    for (auto q = from; q != by_lat.end() && ends[*q].Lat <= ils[p].Lat + kLatitudeReachDeg; ++q) check(*q);
  }
  return near;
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
void ClaimsOfIdent(const SceneryTables& t, const RunwayIlsEnds& list, const std::vector<std::size_t>& ils_items,
                   const std::vector<std::size_t>& end_items, std::vector<std::int32_t>& last_claim,
                   std::vector<Claim>& claims) {
  PlaceGrouping grouping;
  for (std::size_t i : ils_items) grouping.Add(t.IlsTable[i].Lat, t.IlsTable[i].Lon, i);
  const std::vector<Place> ils_places = grouping.Take();
  for (std::size_t e : end_items) grouping.Add(list.ends[e].Lat, list.ends[e].Lon, e);
  const std::vector<Place> end_places = grouping.Take();

  const auto near = ClaimingPlaces(ils_places, end_places);
  // The last end before `end` (all ends when none is given) that claims an
  // ILS of place p; -1 when there is none.
  auto airport_before = [&](std::size_t p, std::size_t end) {
    std::int64_t last = -1;
    for (std::size_t q : near[p]) {
      const auto& items = end_places[q].items;
      auto after = std::lower_bound(items.begin(), items.end(), end);
      if (after != items.begin()) last = std::max(last, static_cast<std::int64_t>(*(after - 1)));
    }
    return last < 0 ? -1 : list.ends[static_cast<std::size_t>(last)].Airport;
  };

  struct First {
    std::string spelling;  // the identifier's field, upper case
    std::size_t ils = 0;
    std::size_t place = 0;
  };
  std::vector<std::vector<First>> firsts_at_end(end_places.size());
  for (std::size_t p = 0; p < ils_places.size(); ++p) {
    const std::int32_t last = airport_before(p, list.ends.size());
    std::vector<First> firsts;
    for (std::size_t i : ils_places[p].items) {
      last_claim[i] = last;
      std::string spelling = UpperCase(FieldImage(t.IlsTable[i].Ident, kIlsIdentWidth));
      auto same = std::find_if(firsts.begin(), firsts.end(), [&](const First& f) { return f.spelling == spelling; });
      if (same == firsts.end()) firsts.push_back({std::move(spelling), i, p});
    }
    for (std::size_t q : near[p]) {
      for (const First& f : firsts) {
        auto& at_end = firsts_at_end[q];
        auto same =
            std::find_if(at_end.begin(), at_end.end(), [&](const First& g) { return g.spelling == f.spelling; });
        if (same == at_end.end())
          at_end.push_back(f);
        else if (f.ils < same->ils)
          *same = f;
      }
    }
  }
  for (std::size_t q = 0; q < end_places.size(); ++q)
    for (std::size_t e : end_places[q].items)
      for (const First& f : firsts_at_end[q]) claims.push_back({f.ils, e, airport_before(f.place, e)});
}

// Gives each airport its claims in ILS and end order, leaving out those that
// repeat an entry of its list (same identifier ignoring case, same end).
void AttachClaims(SceneryTables& t, const RunwayIlsEnds& list, std::vector<Claim>& claims) {
  auto airport_of = [&](const Claim& c) { return list.ends[c.end].Airport; };
  std::sort(claims.begin(), claims.end(), [&](const Claim& a, const Claim& b) {
    return std::tuple(airport_of(a), a.ils, a.end) < std::tuple(airport_of(b), b.ils, b.end);
  });
  std::unordered_set<std::string> seen;
  for (std::size_t c = 0; c < claims.size();) {
    AirportEntry& airport = t.AirportTable[static_cast<std::size_t>(airport_of(claims[c]))];
    airport.IlsList.resize(UsedCount(airport.IlsCount, airport.IlsList.size()));
    seen.clear();
    for (const IlsEntry& entry : airport.IlsList) seen.insert(IlsDoubleKey(entry.Ident, entry.RunwayEnd));
    const std::int32_t a = airport_of(claims[c]);
    for (; c < claims.size() && airport_of(claims[c]) == a; ++c) {
      const IlsEntry& ils = t.IlsTable[claims[c].ils];
      const RunwayIlsEnd& end = list.ends[claims[c].end];
      if (!seen.insert(IlsDoubleKey(ils.Ident, end.RunwayEnd)).second) continue;
      airport.IlsList.push_back(ils);
      airport.IlsList.back().RunwayEnd = end.RunwayEnd;
      airport.IlsList.back().Link = claims[c].link;
    }
    airport.IlsCount = static_cast<std::int32_t>(airport.IlsList.size());
  }
}

}  // namespace

void AssignIls2Airport(SceneryTables& t, OutFile& ils_db, Ui& ui) {
  ui.SetStatus("   ...assigning ILS to runways and airports!   ");
  const RunwayIlsEnds list = CollectRunwayIlsEnds(t);
  ui.SetBarVisible(true);

  const std::size_t ils_count = t.IlsTable.size();
  std::unordered_map<std::string, std::vector<std::size_t>> ils_by_ident;
  for (std::size_t i = 0; i < ils_count; ++i) {
    std::string key = FieldKey(t.IlsTable[i].Ident, kIlsIdentWidth);
    if (list.by_ident.contains(key)) ils_by_ident[std::move(key)].push_back(i);
  }
  std::vector<std::int32_t> last_claim(ils_count, -1);
  std::vector<Claim> claims;
  for (const auto& [key, ils_items] : ils_by_ident)
    ClaimsOfIdent(t, list, ils_items, list.by_ident.at(key), last_claim, claims);
  ils_by_ident.clear();
  AttachClaims(t, list, claims);

  for (std::size_t i = 0; i < ils_count; ++i) {
    ShowStageProgress(ui, static_cast<std::int64_t>(ils_count), static_cast<std::int64_t>(i));
    t.IlsTable[i].Link = last_claim[i];
  }

  RecordWriter out;
  for (const IlsEntry& ils : t.IlsTable)
    if (ils.Link == -1) WriteIlsRecord(out, ils);
  ils_db.Write(out);
}

}  // namespace kvt::scenery
