#include "xplane/xp_tables.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/point_index.h"
#include "geo/angles.h"
#include "io/chunked_work.h"
#include "io/progress.h"
#include "io/text.h"
#include "xplane/xp_readers.h"

namespace kvt::xplane {

using dafif::AirwaySegment;
using dafif::DafifTables;
using dafif::IntersectionEntry;

namespace {

// Within this many degrees of latitude and longitude two records stand at
// one place: a DME with its VOR, an airway end of version 640 with its point.
constexpr double kSamePlace = 0.01;

// A point slot's tag: its rank among equal keys above its index.
constexpr std::uint32_t kIndexBits = 30, kIndexMask = (1u << kIndexBits) - 1;

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && EqualsIgnoreCase(s.substr(s.size() - suffix.size()), suffix);
}

bool SamePlace(double lat1, double lon1, double lat2, double lon2) {
  return std::fabs(lat1 - lat2) <= kSamePlace && std::fabs(lon1 - lon2) <= kSamePlace;
}

// A hint that `p` is read soon: its cache line is fetched meanwhile.
inline void Prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// The grid is looked up at whole degrees, rounded toward negative infinity.
float MagVarAt(const geo::MagVarGrid& grid, double lat, double lon) {
  return static_cast<float>(grid.GetMagVar(static_cast<int>(std::floor(lat)), static_cast<int>(std::floor(lon))));
}

std::string Key(std::string_view ident, std::string_view region) {
  std::string k(ident);
  k += '\x01';
  k += region;
  return k;
}

// Airway point types: 2 NDB, 3 VHF navaid (VOR, VORTAC, VOR-DME, TACAN, DME).
int AirwayTypeOf(const std::string& dafif_type) { return (dafif_type == "5" || dafif_type == "7") ? 2 : 3; }

std::size_t AirwayNameCount(std::string_view names) {
  std::size_t count = 0;
  ForEachAirwayName(names, [&](std::string_view) { ++count; });
  return count;
}

// Airway names looked up as they stand in the names field, without a copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// "FL050": as "FL%03d" gives it, without a format string for each segment.
dafif::PaddedText<5> FlightLevel(int level) {
  const int l = std::clamp(level, 0, 999);
  const char text[5] = {'F', 'L', static_cast<char>('0' + l / 100), static_cast<char>('0' + l / 10 % 10),
                        static_cast<char>('0' + l % 10)};
  return std::string_view(text, 5);
}

// The slots in key order, as std::sort gives it (the order is total: the
// tags differ): the first three bytes of the keys by one pass each that moves
// the slots in place, the runs left by std::sort. No storage beside them,
// and a quarter million keys sorted in far fewer steps.
using Buckets = std::array<std::size_t, 256>;

// Moves the slots into 256 buckets by that byte of their keys; the count of each.
Buckets PartitionSlots(XpPoints::Slot* first, XpPoints::Slot* last, int byte) {
  const int shift = 56 - 8 * byte;
  auto digit = [shift](const XpPoints::Slot& s) { return static_cast<std::size_t>((s.key >> shift) & 0xff); };
  std::array<std::size_t, 256> count{};
  for (const XpPoints::Slot* p = first; p != last; ++p) ++count[digit(*p)];
  std::array<XpPoints::Slot*, 256> head{}, end{};
  XpPoints::Slot* at = first;
  for (std::size_t b = 0; b < 256; ++b) {
    head[b] = at;
    at += count[b];
    end[b] = at;
  }
  for (std::size_t b = 0; b < 256; ++b) {
    while (head[b] != end[b]) {
      XpPoints::Slot v = *head[b];
      // Each slot taken out goes to its bucket, and what stood there on.
      for (std::size_t d = digit(v); d != b; d = digit(v)) std::swap(v, *head[d]++);
      *head[b]++ = v;
    }
  }
  return count;
}

void SortSlots(XpPoints::Slot* first, XpPoints::Slot* last, int byte) {
  constexpr int kRadixBytes = 3;
  if (last - first < 64 || byte == kRadixBytes) {
    std::sort(first, last);
    return;
  }
  const Buckets count = PartitionSlots(first, last, byte);
  XpPoints::Slot* at = first;
  for (std::size_t b = 0; b < 256; ++b) {
    SortSlots(at, at + count[b], byte + 1);
    at += count[b];
  }
}

// The same, the buckets of the first byte sorted side by side: each bucket
// by the chunk its first slot falls in, each apart from all others.
constexpr std::size_t kSlotsPerChunk = 16384;

void SortAllSlots(std::vector<XpPoints::Slot>& slots, ChunkPool& pool) {
  if (slots.size() < 2 * kSlotsPerChunk) {
    SortSlots(slots.data(), slots.data() + slots.size(), 0);
    return;
  }
  const Buckets count = PartitionSlots(slots.data(), slots.data() + slots.size(), 0);
  Buckets start{};
  for (std::size_t b = 1; b < 256; ++b) start[b] = start[b - 1] + count[b - 1];
  pool.ForEachChunk(slots.size(), kSlotsPerChunk, [&](std::size_t begin, std::size_t end) {
    for (std::size_t b = 0; b < 256; ++b) {
      if (count[b] > 0 && start[b] >= begin && start[b] < end)
        SortSlots(slots.data() + start[b], slots.data() + start[b] + count[b], 1);
    }
  });
}

}  // namespace

std::string DafifNavaidType(const XpNavaid& n, const XpNavaid* dme) {
  switch (n.kind) {
    case XpNavKind::Ndb:
      return (dme || EndsWith(n.name, "NDB-DME") || EndsWith(n.name, "NDB/DME")) ? "7" : "5";
    case XpNavKind::Vor:
      if (EndsWith(n.name, "VORTAC") || (dme && (EndsWith(dme->name, "VORTAC") || EndsWith(dme->name, "TACAN"))))
        return "2";
      if (dme || EndsWith(n.name, "VOR-DME") || EndsWith(n.name, "VOR/DME")) return "4";
      return "1";
    case XpNavKind::Dme:
      return EndsWith(n.name, "TACAN") ? "3" : "9";
  }
  return "9";
}

void FillNavaidTable(const std::vector<XpNavaid>& navaids, DafifTables& t, std::vector<std::size_t>& kept) {
  // A DME stands with the VOR (same frequency) or else the NDB of its
  // identifier and region at its place: one DAFIF navaid, not two.
  // The stations of a key in file order: its first and last, each linked
  // to the next, instead of a list of its own for each key.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> stations;  // first, last
  std::vector<std::size_t> next_station(navaids.size(), kNone);
  for (std::size_t i = 0; i < navaids.size(); ++i) {
    if (navaids[i].kind == XpNavKind::Dme) continue;
    auto [it, added] = stations.try_emplace(Key(navaids[i].ident, navaids[i].region), i, i);
    if (added) continue;
    next_station[it->second.second] = i;
    it->second.second = i;
  }
  std::vector<const XpNavaid*> dme_of(navaids.size(), nullptr);
  std::vector<bool> folded(navaids.size(), false);
  for (std::size_t i = 0; i < navaids.size(); ++i) {
    const XpNavaid& d = navaids[i];
    if (d.kind != XpNavKind::Dme) continue;
    auto it = stations.find(Key(d.ident, d.region));
    if (it == stations.end()) continue;
    std::optional<std::size_t> with;
    for (int pass = 0; pass < 2 && !with; ++pass) {
      for (std::size_t s = it->second.first; s != kNone; s = next_station[s]) {
        const XpNavaid& n = navaids[s];
        if (dme_of[s] || !SamePlace(n.lat, n.lon, d.lat, d.lon)) continue;
        const bool vor = n.kind == XpNavKind::Vor && std::fabs(n.freq - d.freq) < 0.005;
        if (pass == 0 ? vor : n.kind == XpNavKind::Ndb) {
          with = s;
          break;
        }
      }
    }
    if (!with) continue;
    dme_of[*with] = &d;
    folded[i] = true;
  }

  // FindNavaid wants the entries in ascending country and type: the order
  // is worked out first, so that each entry is built once, in its place.
  std::vector<std::pair<char, std::uint32_t>> order;  // type (one character), navaid
  order.reserve(navaids.size());
  for (std::size_t i = 0; i < navaids.size(); ++i) {
    if (!folded[i]) order.emplace_back(DafifNavaidType(navaids[i], dme_of[i])[0], static_cast<std::uint32_t>(i));
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  t.Navaids.clear();
  t.NavaidRegions.clear();
  kept.clear();
  t.Navaids.reserve(order.size());
  t.NavaidRegions.reserve(order.size());
  kept.reserve(order.size());
  for (auto& [type, i] : order) {
    const XpNavaid& n = navaids[i];
    dafif::NavaidEntry& e = t.Navaids.emplace_back();
    // The files give regions, not countries: every entry has the blank
    // country, and the region goes where DAFIF keeps its region code.
    e.Country = "  ";
    e.Ident = PadRight(std::string_view(n.ident).substr(0, 4), 4);
    e.Name = std::string(Trim(std::string_view(n.name).substr(0, 38)));
    e.Type = std::string(1, type);
    e.Freq = static_cast<float>(n.freq);
    e.Lat = static_cast<float>(n.lat);
    e.Lon = static_cast<float>(n.lon);
    e.MagVar = MagVarAt(t.MagVar, e.Lat, e.Lon);
    e.Elevation = n.elevation;
    t.NavaidRegions.push_back(PadRight(std::string_view(n.region).substr(0, 4), 4));
    kept.push_back(i);
  }
  dafif::RebuildNavaidIndex(t);
  t.NavaidFileRead = true;
}

void FillPointTables(XpData& data, const std::vector<std::size_t>& kept, DafifTables& t, XpPoints& points, Progress& ui,
                     ChunkPool* shared_pool) {
  ChunkPool own_pool;
  ChunkPool& pool = shared_pool ? *shared_pool : own_pool;
  const XpFixList& fixes = data.fixes;
  // Every point as its key and, below it, its rank among equal keys and its
  // index: navaid points (rank 0), then enroute fixes (1), then terminal
  // fixes (2), each in file order. Sorting these gives the table's order.
  using Slot = XpPoints::Slot;
  std::vector<Slot>& slots = points.slots;
  slots.clear();
  slots.reserve(fixes.size() + t.Navaids.size());  // the navaid points join later
  slots.resize(std::min<std::size_t>(fixes.size(), kIndexMask + 1));
  pool.ForEachChunk(slots.size(), kSlotsPerChunk, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const XpFix& x = fixes[i];
      slots[i] = {dafif::PackPointKey(x.ident, x.region),
                  (x.terminal ? 2u : 1u) << kIndexBits | static_cast<std::uint32_t>(i)};
    }
  });
  SortAllSlots(slots, pool);
  auto first_at_or_after = [&](std::uint64_t key) {
    return std::lower_bound(slots.begin(), slots.end(), key, [](const Slot& a, std::uint64_t k) { return a.key < k; });
  };
  auto fix_of = [&](const Slot& a) -> const XpFix& { return fixes[a.tag & kIndexMask]; };

  // The navaids by identifier, region and airway point type (2 NDB, 3 VHF):
  // their packed keys in order, the first navaid of a key before the others.
  // A navaid whose identifier or region is longer than an airway end holds
  // is the end of none.
  struct NavaidKey {
    std::uint64_t key;
    std::uint32_t type_and_index;  // type << 28 | index
    bool operator<(const NavaidKey& o) const { return key != o.key ? key < o.key : type_and_index < o.type_and_index; }
  };
  constexpr int kTypeShift = 28;
  std::vector<NavaidKey> navaid_keys;
  navaid_keys.reserve(t.Navaids.size());
  for (std::size_t i = 0; i < t.Navaids.size() && i < (std::size_t{1} << kTypeShift); ++i) {
    const XpNavaid& n = data.navaids[kept[i]];
    if (n.ident.size() > 5 || n.region.size() > 2) continue;
    const auto type = static_cast<std::uint32_t>(AirwayTypeOf(t.Navaids[i].Type));
    navaid_keys.push_back({dafif::PackPointKey(dafif::PaddedText<5>(n.ident), dafif::PaddedText<2>(n.region)),
                           type << kTypeShift | static_cast<std::uint32_t>(i)});
  }
  std::sort(navaid_keys.begin(), navaid_keys.end());
  // Version 640 names its ends by identifier and place.
  std::unordered_map<std::string, std::vector<std::size_t>> navaids_by_ident;
  for (const XpAirwaySegment& s : data.segments) {
    if (s.from.type != 0) continue;
    for (std::size_t i = 0; i < t.Navaids.size(); ++i) navaids_by_ident[data.navaids[kept[i]].ident].push_back(i);
    break;
  }
  std::vector<XpNavaid>().swap(data.navaids);  // nothing reads them after these maps

  // An end found, in four bytes: the slot of a fix of its key (from 0 on),
  // or navaid i as -2 - i; kNoEnd when not found.
  constexpr std::int32_t kNoEnd = -1;
  auto navaid_end = [](std::size_t i) { return -2 - static_cast<std::int32_t>(i); };
  // A segment mostly starts where the one before it ended: that point's
  // answer is kept instead of searched for again.
  struct LastKey {
    bool valid = false;
    std::uint64_t key = 0;
    std::int64_t found = -1;
  };
  auto resolve = [&](const XpAirwayEnd& e, LastKey& last_fix) -> std::int32_t {
    if (e.type == 11) {
      const std::uint64_t key = dafif::PackPointKey(e.ident, e.region);
      if (!last_fix.valid || last_fix.key != key) {
        auto it = first_at_or_after(key);
        last_fix = {true, key, it != slots.end() && it->key == key ? it - slots.begin() : -1};
      }
      return last_fix.found >= 0 ? static_cast<std::int32_t>(last_fix.found) : kNoEnd;
    }
    if (e.type != 0) {
      const NavaidKey sought{dafif::PackPointKey(e.ident, e.region), std::uint32_t{e.type} << kTypeShift};
      auto it = std::lower_bound(navaid_keys.begin(), navaid_keys.end(), sought);
      const bool found = it != navaid_keys.end() && it->key == sought.key &&
                         (it->type_and_index >> kTypeShift) == (sought.type_and_index >> kTypeShift);
      return found ? navaid_end(it->type_and_index & ((1u << kTypeShift) - 1)) : kNoEnd;
    }
    const std::string ident(Trim(e.ident.view()));
    // The point of that identifier nearest to the given place.
    std::int32_t best = kNoEnd;
    double best_off = 0;
    auto consider = [&](double lat, double lon, std::int32_t end) {
      if (!SamePlace(lat, lon, e.lat, e.lon)) return;
      const double off = std::fabs(lat - e.lat) + std::fabs(lon - e.lon);
      if (best == kNoEnd || off < best_off) best = end, best_off = off;
    };
    for (auto it = first_at_or_after(dafif::PackPointKey(e.ident, std::string_view("\0\0", 2)));
         it != slots.end() && fix_of(*it).ident == e.ident; ++it)
      consider(fix_of(*it).lat, fix_of(*it).lon, static_cast<std::int32_t>(it - slots.begin()));
    if (auto it = navaids_by_ident.find(ident); it != navaids_by_ident.end()) {
      for (std::size_t i : it->second) consider(t.Navaids[i].Lat, t.Navaids[i].Lon, navaid_end(i));
    }
    return best;
  };

  // Each end is found on its own (the maps and slots are only read): the
  // segments in consecutive chunks, each chunk with the last key of its own.
  std::vector<std::int32_t> from(data.segments.size()), to(data.segments.size());
  constexpr std::size_t kSegmentsPerChunk = 4096;
  pool.ForEachChunk(data.segments.size(), kSegmentsPerChunk, [&](std::size_t begin, std::size_t end) {
    LastKey last_fix;
    for (std::size_t i = begin; i < end; ++i) {
      from[i] = resolve(data.segments[i].from, last_fix);
      to[i] = resolve(data.segments[i].to, last_fix);
    }
  });
  std::vector<bool> navaid_point(t.Navaids.size(), false);
  for (std::size_t i = 0; i < data.segments.size(); ++i) {
    for (std::int32_t p : {from[i], to[i]}) {
      if (p <= -2) navaid_point[static_cast<std::size_t>(-2 - p)] = true;
    }
  }

  // A navaid an airway leads to is a point as DAFIF's points at navaids
  // are: its frequency tied to it.
  // Each such navaid's key made once, for its slot and its segments' ends.
  std::vector<std::uint64_t> navaid_key(t.Navaids.size());
  const std::size_t fix_slots = slots.size();
  for (std::size_t i = 0; i < navaid_point.size(); ++i) {
    if (!navaid_point[i]) continue;
    navaid_key[i] = dafif::PackPointKey(dafif::PaddedText<5>(Trim(t.Navaids[i].Ident)),
                                        dafif::PaddedText<2>(Trim(t.NavaidRegions[i])));
    if (i <= kIndexMask) slots.push_back({navaid_key[i], static_cast<std::uint32_t>(i)});
  }
  const auto navaid_slots = slots.begin() + static_cast<std::ptrdiff_t>(fix_slots);
  std::sort(navaid_slots, slots.end());

  // The segments, each end found by its key as the DAFIF readers find
  // them: a key's first slot is its point. The navaid points are merged in
  // after: a key's place among all points is its place among the fixes and
  // among the few navaid points added up, without a search of them all.
  struct Point {
    dafif::PaddedText<5> Ident;
    dafif::PaddedText<2> Country;
    float Lat = 0, Lon = 0;
  };
  auto point_at = [&](const Slot& a) {
    const std::size_t i = a.tag & kIndexMask;
    if ((a.tag >> kIndexBits) == 0)
      return Point{Trim(t.Navaids[i].Ident), Trim(t.NavaidRegions[i]), t.Navaids[i].Lat, t.Navaids[i].Lon};
    return Point{fixes[i].ident, fixes[i].region, fixes[i].lat, fixes[i].lon};
  };
  auto below = [](const Slot& a, std::uint64_t k) { return a.key < k; };
  // The last key's answer, kept by each chunk of segments for its own.
  struct LastPoint {
    LastKey key;
    const Slot* slot = nullptr;
  };
  auto point_of = [&](std::int32_t end, const Slot*& slot, LastPoint& last) -> std::int32_t {
    LastKey& last_point = last.key;
    const Slot*& last_slot = last.slot;
    if (end == kNoEnd) return -1;
    const std::uint64_t key =
        end >= 0 ? slots[static_cast<std::size_t>(end)].key : navaid_key[static_cast<std::size_t>(-2 - end)];
    if (!last_point.valid || last_point.key != key) {
      auto fix = slots.begin();
      if (end >= 0) {
        // The first fix of the key: a fix found by place may have others of its key before it.
        fix += end;
        while (fix != slots.begin() && (fix - 1)->key == key) --fix;
      } else {
        fix = std::lower_bound(slots.begin(), navaid_slots, key, below);
      }
      const auto navaid = std::lower_bound(navaid_slots, slots.end(), key, below);
      last_slot = navaid != slots.end() && navaid->key == key ? &*navaid
                  : fix != navaid_slots && fix->key == key    ? &*fix
                                                              : nullptr;
      last_point = {true, key, last_slot ? (fix - slots.begin()) + (navaid - navaid_slots) : -1};
    }
    slot = last_slot;
    return static_cast<std::int32_t>(last_point.found);
  };
  std::vector<bool>& on_airway = points.on_airway;
  on_airway.assign(slots.size(), false);
  t.AirwaySegmentTable.clear();
  // As many entries as are made: two for a segment both ways, one for a
  // one-way segment, per airway that shares it.
  std::size_t entries = 0;
  for (std::size_t i = 0; i < data.segments.size(); ++i) {
    if (from[i] != kNoEnd && to[i] != kNoEnd)
      entries += AirwayNameCount(data.segments[i].names) * (data.segments[i].direction == 'N' ? 2 : 1);
  }
  t.AirwaySegmentTable.reserve(entries);
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> sequence;  // segments so far per airway
  std::size_t passed_over = 0;
  std::string example;
  // Each segment's points and length are found on its own (the slots are
  // only read until the merge below), a round of segments at a time in
  // consecutive chunks, each chunk with the last key of its own; then the
  // round's entries are made in segment order from the points found, with
  // no look into the slots and fixes of their own.
  constexpr std::size_t kSegmentsPerRound = 8192, kRoundChunk = 1024;
  std::vector<std::int32_t> point_a(kSegmentsPerRound), point_b(kSegmentsPerRound);
  std::vector<float> distances(kSegmentsPerRound);
  std::vector<std::array<Point, 2>> ends_found(kSegmentsPerRound);  // both points, for the entries
  const auto find_points = [&](std::size_t first, std::size_t begin, std::size_t end) {
    LastPoint last;
    // The ends' slots and fixes stand anywhere in megabytes of them: each is
    // asked for some segments ahead, the fix once its slot is at hand.
    constexpr std::size_t kSlotAhead = 16, kFixAhead = 8;
    for (std::size_t i = begin; i < end; ++i) {
      if (i + kSlotAhead < end) {
        for (std::int32_t e : {from[i + kSlotAhead], to[i + kSlotAhead]})
          if (e >= 0) Prefetch(&slots[static_cast<std::size_t>(e)]);
      }
      if (i + kFixAhead < end) {
        for (std::int32_t e : {from[i + kFixAhead], to[i + kFixAhead]})
          if (e >= 0) Prefetch(&fixes.items[slots[static_cast<std::size_t>(e)].tag & kIndexMask]);
      }
      const Slot* slot_a = nullptr;
      const Slot* slot_b = nullptr;
      point_a[i - first] = point_of(from[i], slot_a, last);
      point_b[i - first] = point_of(to[i], slot_b, last);
      if (slot_a && slot_b) {
        const Point pa = point_at(*slot_a);
        const Point pb = point_at(*slot_b);
        distances[i - first] = static_cast<float>(geo::GetGreatCircleDistance(pa.Lat, pa.Lon, pb.Lat, pb.Lon));
        ends_found[i - first] = {pa, pb};
      }
    }
  };
  std::size_t round_end = 0;
  // Consecutive segments mostly belong to one airway: its count is kept at hand.
  std::string_view last_name;
  int* last_count = nullptr;
  for (std::size_t i = 0; i < data.segments.size(); ++i) {
    if (i == round_end) {
      const std::size_t first = i;
      round_end = std::min(data.segments.size(), first + kSegmentsPerRound);
      pool.ForEachChunk(round_end - first, kRoundChunk,
                        [&](std::size_t begin, std::size_t end) { find_points(first, first + begin, first + end); });
    }
    const XpAirwaySegment& s = data.segments[i];
    const std::int32_t a = point_a[i % kSegmentsPerRound];
    const std::int32_t b = point_b[i % kSegmentsPerRound];
    if (a >= 0) on_airway[static_cast<std::size_t>(a)] = true;
    if (b >= 0) on_airway[static_cast<std::size_t>(b)] = true;
    if (a < 0 || b < 0) {
      if (example.empty()) example = std::string(Trim((a < 0 ? s.from.ident : s.to.ident).view())) + " of " + s.names;
      ++passed_over;
      continue;
    }
    // Named references, not a structured binding: the lambda below takes them.
    const Point& pa = ends_found[i % kSegmentsPerRound][0];
    const Point& pb = ends_found[i % kSegmentsPerRound][1];
    const float distance = distances[i % kSegmentsPerRound];
    const dafif::PaddedText<5> base = FlightLevel(s.base), top = FlightLevel(s.top);
    ForEachAirwayName(s.names, [&](std::string_view name) {
      if (!last_count || name != last_name) {
        auto it = sequence.find(name);
        if (it == sequence.end()) it = sequence.emplace(std::string(name), 0).first;
        last_name = it->first;  // a map's keys stay where they are
        last_count = &it->second;
      }
      const int n = ++*last_count;
      AirwaySegment& seg = t.AirwaySegmentTable.emplace_back();
      seg.Airway = name;
      seg.Level = s.high ? "H" : "L";
      seg.SegText1 = base;
      seg.SegText2 = top;
      seg.Distance = distance;
      const bool backward = s.direction == 'B';
      const Point& first = backward ? pb : pa;
      const Point& second = backward ? pa : pb;
      seg.FromIdent = first.Ident;
      seg.FromCountry = first.Country;
      seg.ToIdent = second.Ident;
      seg.ToCountry = second.Country;
      if (s.direction == 'N') {
        // Both ways: drawn once; the way back is a link of the route graph
        // only (a sequence from 5000 on is not drawn).
        seg.ArrowFlag = "Y";
        seg.ArrowCode = " ";
        seg.Sequence = static_cast<std::int16_t>(std::min(n, 4999));
        // Its room was reserved: the copy does not move the table under it.
        AirwaySegment& back = t.AirwaySegmentTable.emplace_back(seg);
        std::swap(back.FromIdent, back.ToIdent);
        std::swap(back.FromCountry, back.ToCountry);
        back.Sequence = static_cast<std::int16_t>(5000 + std::min(n, 27000));
      } else {
        // One way, drawn from its first point with the arrow after the name.
        seg.ArrowFlag = "N";
        seg.ArrowCode = "E";
        seg.Sequence = static_cast<std::int16_t>(std::min(n, 4999));
      }
    });
  }
  std::inplace_merge(slots.begin(), navaid_slots, slots.end());
  points.fixes = std::move(data.fixes);  // taken over
  data.fixes = XpFixList();
  t.IntersectionFileRead = true;
  t.AirwayFileRead = true;
  if (passed_over > 0) {
    ui.Warn(data.awy_name + ": " + std::to_string(passed_over) +
            " airway segments passed over: a point of theirs is not in the navaid or fix file (" + example +
            (passed_over > 1 ? ", and more)" : ")"));
  }
}

bool IsXpAirwayPoint(const XpPoints& points, std::size_t slot) {
  const std::vector<XpPoints::Slot>& slots = points.slots;
  return points.on_airway[slot] && (slot == 0 || slots[slot].key != slots[slot - 1].key);
}

dafif::FixEntry XpPointEntry(const XpPoints& points, const DafifTables& t, std::uint32_t tag) {
  const std::size_t i = tag & kIndexMask;
  dafif::FixEntry e;
  if ((tag >> kIndexBits) == 0) {
    // A navaid point: its frequency tied to it, as DAFIF's points at navaids.
    const dafif::NavaidEntry& n = t.Navaids[i];
    e.Ident = Trim(n.Ident);
    e.Country = Trim(t.NavaidRegions[i]);
    e.Name = n.Name;
    e.NavFreq = n.Freq;
    e.Lat = n.Lat;
    e.Lon = n.Lon;
    e.MagVar = n.MagVar;
    return e;
  }
  const XpFixList& fixes = points.fixes;
  const XpFix& x = fixes[i];
  e.Ident = x.ident;
  e.Country = x.region;
  const std::string_view name = fixes.Name(i);
  e.Name = !name.empty() ? Trim(name) : x.ident.view();
  e.Lat = x.lat;
  e.Lon = x.lon;
  e.MagVar = MagVarAt(t.MagVar, e.Lat, e.Lon);
  return e;
}

void SeparateXpPoints(XpPoints& points, DafifTables& t, Progress& ui, ChunkPool* shared_pool) {
  ChunkPool own_pool;
  ChunkPool& pool = shared_pool ? *shared_pool : own_pool;
  const std::size_t n = points.slots.size();
  // The slots in blocks: each block's airway points counted, then both
  // tables filled side by side, each block in the places the counts before
  // it leave it.
  constexpr std::size_t kBlock = 16384;
  const std::size_t blocks = (n + kBlock - 1) / kBlock;
  std::vector<std::size_t> airway_before(blocks + 1, 0);
  pool.ForEachChunk(blocks, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t b = begin; b < end; ++b) {
      std::size_t count = 0;
      for (std::size_t i = b * kBlock; i < std::min(n, (b + 1) * kBlock); ++i) count += IsXpAirwayPoint(points, i);
      airway_before[b + 1] = count;
    }
  });
  for (std::size_t b = 0; b < blocks; ++b) airway_before[b + 1] += airway_before[b];
  const std::size_t on_airway = airway_before[blocks];
  t.AirwayPointTable.clear();
  t.FixTable.clear();
  t.AirwayPointTable.resize(on_airway);
  points.fix_tags.clear();
  points.fix_tags.resize(n - on_airway);
  pool.ForEachChunk(blocks, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t b = begin; b < end; ++b) {
      std::size_t airway = airway_before[b], fix = b * kBlock - airway_before[b];
      for (std::size_t i = b * kBlock; i < std::min(n, (b + 1) * kBlock); ++i) {
        if (!IsXpAirwayPoint(points, i)) {
          points.fix_tags[fix++] = points.slots[i].tag;
          continue;
        }
        t.AirwayPointTable[airway] =
            dafif::AirwayPointOf(XpPointEntry(points, t, points.slots[i].tag), static_cast<std::int32_t>(airway) + 1);
        ++airway;
      }
    }
  });
  for (std::size_t i = 0; i < n; i += 1000) ui.SetStatus("Reading intersections... \rRecord: " + std::to_string(i));
  // From here on only the fixes' order is wanted, not the keys.
  std::vector<XpPoints::Slot>().swap(points.slots);
  std::vector<bool>().swap(points.on_airway);
  ui.SetStatus("Intersections: " + std::to_string(t.AirwayPointLast()) +
               "     Fixes: " + std::to_string(static_cast<std::int64_t>(points.fix_tags.size()) - 1));
}

void FillMsaTable(const XpData& data, const DafifTables& t, std::vector<dafif::MsaEntry>& out, Progress& ui) {
  out.clear();
  // The navaids by identifier and region, each four characters in the
  // table: the eight packed in order, the first navaid of a key before the
  // others. A centre or region of more than four is no navaid's.
  auto pack = [](std::string_view ident4, std::string_view region4) {
    std::uint64_t v = 0;
    for (std::string_view part : {ident4, region4})
      for (std::size_t c = 0; c < 4; ++c) v = v << 8 | static_cast<unsigned char>(c < part.size() ? part[c] : ' ');
    return v;
  };
  std::vector<std::pair<std::uint64_t, std::size_t>> navaid_keys;
  navaid_keys.reserve(t.Navaids.size());
  for (std::size_t i = 0; i < t.Navaids.size(); ++i)
    navaid_keys.emplace_back(pack(t.Navaids[i].Ident, t.NavaidRegions[i]), i);
  std::sort(navaid_keys.begin(), navaid_keys.end());
  // The fixes the MSAs are centred on, the first of each key: one pass over
  // the fixes instead of sorting them all for a few thousand look-ups.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  auto centre_key = [](const XpMsa& m) {
    return dafif::PackPointKey(dafif::PaddedText<5>(m.center), dafif::PaddedText<2>(m.region));
  };
  std::unordered_map<std::uint64_t, std::size_t> fix_at;
  // A bit per hash of the centres' keys: most fixes are passed by one test.
  auto bit_of = [](std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 48); };
  std::bitset<std::size_t{1} << 16> maybe;
  for (const XpMsa& m : data.msas) {
    fix_at.emplace(centre_key(m), kNone);
    maybe.set(bit_of(centre_key(m)));
  }
  for (std::size_t i = 0; i < data.fixes.size() && !fix_at.empty(); ++i) {
    const std::uint64_t key = dafif::PackPointKey(data.fixes[i].ident, data.fixes[i].region);
    if (!maybe.test(bit_of(key))) continue;
    auto it = fix_at.find(key);
    if (it != fix_at.end() && it->second == kNone) it->second = i;
  }
  std::unordered_map<std::string, int> per_airport;
  std::size_t passed_over = 0;
  for (const XpMsa& m : data.msas) {
    std::optional<std::pair<double, double>> at;
    auto navaid = [&] {
      if (m.center.size() > 4 || m.region.size() > 4) return;
      const std::uint64_t key = pack(m.center, m.region);
      auto it = std::lower_bound(navaid_keys.begin(), navaid_keys.end(), std::pair{key, std::size_t{0}});
      if (it != navaid_keys.end() && it->first == key) at = {t.Navaids[it->second].Lat, t.Navaids[it->second].Lon};
    };
    auto fix = [&] {
      const std::size_t i = fix_at.at(centre_key(m));
      if (i != kNone) at = {data.fixes[i].lat, data.fixes[i].lon};
    };
    if (m.center_type == 'N') {
      navaid();
      if (!at) fix();
    } else {
      fix();
      if (!at) navaid();
    }
    if (!at) {
      ++passed_over;
      continue;
    }
    const int n = std::min(++per_airport[m.airport], 99);
    dafif::MsaEntry e;
    char number[12], text_c[24];
    std::snprintf(number, sizeof number, "%02d", n);
    e.TextA = PadRight(m.airport.substr(0, std::min<std::size_t>(m.airport.size(), 4)), 4) + number;
    e.TextB = PadRight(m.center.substr(0, std::min<std::size_t>(m.center.size(), 5)), 5);
    for (int i = 0; i < 4; ++i) {
      auto [lat, lon] = geo::ProjectPosition(at->first, at->second, 90.0 * i, m.radius);
      e.Points[i] = {lat, lon};
    }
    std::snprintf(text_c, sizeof text_c, "%04d %02d", std::clamp(m.altitude / 10, 0, 9999),
                  std::clamp(m.radius, 0, 99));
    e.TextC = text_c;
    out.push_back(std::move(e));
  }
  if (passed_over > 0) {
    ui.Warn(data.msa_name + ": " + std::to_string(passed_over) +
            " MSAs passed over: their centre is not a navaid or fix of these files");
  }
}

}  // namespace kvt::xplane
