#include "support/world_dafif.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace kvt::test {

namespace {

// Small deterministic generator, the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : s_(seed) {}
  std::uint32_t Next() {
    s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(s_ >> 33);
  }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 2147483648.0); }
  std::size_t Below(std::size_t n) { return Next() % n; }
  std::string Letters(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('A' + Below(26));
    return s;
  }

 private:
  std::uint64_t s_;
};

Point At(Point c, double bearing, double nm) {
  constexpr double kRad = 3.14159265358979323846 / 180;
  return {c.lat + nm * std::cos(bearing * kRad) / 60,
          c.lon + nm * std::sin(bearing * kRad) / 60 / std::cos(c.lat * kRad)};
}

Point Somewhere(Random& r) { return {r.Uniform(-60, 72), r.Uniform(-180, 180)}; }

std::string Country(Random& r) { return r.Letters(2); }

std::vector<NavaidSpec> Navaids(Random& r, std::size_t n) {
  // Type shares of a real cycle: NDB, VOR-DME, VORTAC, TACAN, VOR, DME, NDB-DME.
  const struct {
    char type;
    int per_mille;
  } kTypes[] = {{'5', 610}, {'4', 228}, {'2', 68}, {'3', 39}, {'1', 29}, {'9', 14}, {'7', 12}};
  std::vector<NavaidSpec> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    int pick = static_cast<int>(r.Below(1000));
    char type = '5';
    for (const auto& t : kTypes) {
      if (pick < t.per_mille) {
        type = t.type;
        break;
      }
      pick -= t.per_mille;
    }
    Point p = Somewhere(r);
    bool lf = type == '5' || type == '7';
    NavaidSpec s;
    s.ident = r.Letters(lf ? 2 : 3);
    s.type = type;
    s.country = Country(r);
    s.name = r.Letters(4 + r.Below(12)) + (lf ? " NDB" : " VOR");
    s.region = r.Letters(2);
    s.freq = lf ? NavaidFreq(190 + static_cast<double>(r.Below(1560)) * 0.5, 'K')
                : NavaidFreq(108 + static_cast<double>(r.Below(200)) * 0.05, 'M');
    s.lat = p.lat;
    s.lon = p.lon;
    s.elevation = std::to_string(r.Below(9000));
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<AirspaceSpec> Airspaces(Random& r, std::size_t n, std::size_t segments) {
  std::vector<AirspaceSpec> out;
  out.reserve(n);
  std::size_t left = segments;
  for (std::size_t i = 0; i < n; ++i) {
    AirspaceSpec a;
    a.ident = Country(r) + std::to_string(10000 + i);
    a.textA = r.Letters(4);
    a.number = static_cast<int>(r.Below(100));
    a.textB = r.Letters(8) + " CTR";
    a.textC = r.Letters(8) + " TOWER";
    a.textD = "118.100 M";
    a.textE = "D";
    a.textF = "SFC";
    a.textG = "M";
    a.textH = "ML004000";
    a.textI = "AMSL";
    std::size_t share = left / (n - i);
    Point c = Somewhere(r);
    double radius = 3 + r.Uniform(0, 20);
    if (share <= 1) {
      BoundarySpec circle;
      circle.shape = 'C';
      circle.centre = c;
      circle.radius = radius;
      a.segments.push_back(circle);
    } else {
      // A polygon about a centre; some sides are arcs about it, either way.
      double step = 360.0 / static_cast<double>(share);
      for (std::size_t k = 0; k < share; ++k) {
        double b1 = step * static_cast<double>(k), b2 = step * static_cast<double>(k + 1);
        BoundarySpec s;
        std::size_t kind = r.Below(20);
        s.shape = kind < 3 ? 'R' : kind < 5 ? 'L' : kind < 12 ? 'G' : 'H';
        s.first = At(c, b1, radius);
        s.second = At(c, b2, radius);
        if (s.shape == 'R' || s.shape == 'L') {
          s.centre = c;
          s.radius = radius;
          if (s.shape == 'L') std::swap(s.first, s.second);
        }
        a.segments.push_back(s);
      }
    }
    left -= a.segments.size();
    out.push_back(std::move(a));
  }
  return out;
}

std::vector<MsaSpec> Msas(Random& r, std::size_t n) {
  std::vector<MsaSpec> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    MsaSpec m;
    m.textA = r.Letters(4) + "01";
    m.textB = r.Letters(3);
    Point c = Somewhere(r);
    for (int k = 0; k < 4; ++k) {
      Point p = At(c, 90.0 * k, 25);
      m.lat[k] = p.lat;
      m.lon[k] = p.lon;
    }
    m.textC = std::to_string(1000 + r.Below(8000)) + " 25";
    out.push_back(m);
  }
  return out;
}

// Airways as chains of points a few dozen miles apart, most listed both ways
// as DAFIF does (the way back flagged and numbered from 9990 down, so it is
// linked but not drawn), some one way only. A point of a chain is now and
// then one of an earlier chain: the junctions of the network. The points
// that no airway uses fill the intersections up to their count; a few are
// tied to a navaid.
void AirwaysAndIntersections(Random& r, const WorldSize& size, const std::vector<NavaidSpec>& navaids, DafifSet& set) {
  std::vector<IntersectionSpec>& points = set.intersections;
  points.reserve(size.intersections);
  auto new_point = [&](Point at) {
    IntersectionSpec p;
    p.ident = r.Letters(5);
    p.country = Country(r);
    p.name = p.ident;
    p.pointType = r.Below(4) == 0 ? 'W' : 'R';
    p.lat = at.lat;
    p.lon = at.lon;
    if (!navaids.empty() && r.Below(20) == 0) {
      const NavaidSpec& n = navaids[r.Below(navaids.size())];
      p.navIdent = n.ident;
      p.navType = n.type;
      p.navCountry = n.country;
    }
    points.push_back(p);
    return points.size() - 1;
  };

  // Level shares of a real cycle: high, low, both.
  const char kLevels[] = {'H', 'H', 'H', 'L', 'L', 'L', 'B', 'B'};
  std::vector<std::size_t> on_airways;
  std::size_t airway = 0;
  while (set.airways.size() < size.airwaySegments) {
    std::string name = std::string(1, "ABGRJVWUQ"[r.Below(9)]) + std::to_string(1 + airway++ % 999);
    char level = kLevels[r.Below(8)];
    bool one_way = r.Below(10) == 0;
    std::size_t legs = 3 + r.Below(size.airwayLegs);
    std::vector<std::size_t> chain;
    Point at = Somewhere(r);
    double bearing = r.Uniform(0, 360);
    for (std::size_t k = 0; k <= legs; ++k) {
      if (k > 0 && !on_airways.empty() && r.Below(6) == 0) {
        chain.push_back(on_airways[r.Below(on_airways.size())]);
      } else {
        chain.push_back(new_point(at));
        on_airways.push_back(chain.back());
      }
      bearing += r.Uniform(-25, 25);
      at = At(at, bearing, r.Uniform(20, 80));
      if (std::fabs(at.lat) > 80) at.lat = r.Uniform(-60, 72);
      if (std::fabs(at.lon) > 180) at.lon = r.Uniform(-180, 180);
    }
    auto segment = [&](std::size_t from, std::size_t to, int sequence, char code, char flag) {
      AirwaySegmentSpec s;
      s.airway = name;
      s.sequence = sequence;
      s.arrowCode = code;
      s.arrowFlag = flag;
      s.level = level;
      s.fromIdent = points[from].ident;
      s.fromCountry = points[from].country;
      s.toIdent = points[to].ident;
      s.toCountry = points[to].country;
      s.segText1 = level == 'L' ? "05000" : "FL245";
      s.segText2 = level == 'L' ? "FL195" : "FL460";
      set.airways.push_back(s);
    };
    for (std::size_t k = 0; k < legs; ++k) {
      segment(chain[k], chain[k + 1], static_cast<int>(10 * (k + 1)), 'E', one_way ? 'N' : 'Y');
    }
    if (!one_way) {
      for (std::size_t k = legs; k > 0; --k)
        segment(chain[k], chain[k - 1], static_cast<int>(10000 - 10 * k), 'W', 'Y');
    }
  }
  while (points.size() < size.intersections) new_point(Somewhere(r));
}

// Terminal procedures at airports named after the region of a navaid near
// them: STARs and SIDs built of transitions and common routes as DAFIF gives
// them, and approaches, which the update passes over. Fixes are the home
// navaid, other navaids (of another region: looked up as points), points
// of the intersection file and now and then a point it lacks. The other
// airport.dat records fill the file up to its size, before and after the
// procedure legs.
void Procedures(Random& r, const WorldSize& size, DafifSet& set) {
  const std::vector<NavaidSpec>& navaids = set.navaids;
  const std::vector<IntersectionSpec>& points = set.intersections;
  std::vector<ProcedureLegSpec>& legs = set.legs;
  legs.reserve(size.procedureLegs + 64);
  while (legs.size() < size.procedureLegs) {
    const NavaidSpec& home = navaids[r.Below(navaids.size())];
    std::string icao = home.region.substr(0, 2) + r.Letters(2);
    auto fix = [&](ProcedureLegSpec& l) {
      std::size_t pick = r.Below(100);
      const NavaidSpec* n = pick < 20 ? &home : pick < 30 ? &navaids[r.Below(navaids.size())] : nullptr;
      if (n) {
        bool lf = n->type == '5' || n->type == '7';
        l.fixIdent = n->ident;
        l.fixCountry = n->country;
        l.descCode = lf ? "N   " : "VE  ";
        l.navType = n->type;
      } else if (pick < 92) {
        const IntersectionSpec& p = points[r.Below(points.size())];
        l.fixIdent = p.ident;
        l.fixCountry = p.country;
        l.descCode = "E  R";
      } else if (pick < 97) {
        l.fixIdent = r.Letters(5);
        l.fixCountry = Country(r);
        l.descCode = "E  R";
      } else {
        l.descCode = "G   ";
      }
    };
    std::size_t procedures = 2 + r.Below(size.procedures);
    for (std::size_t p = 0; p < procedures; ++p) {
      std::size_t kind = r.Below(100);
      char proc_type = kind < 25 ? '1' : kind < 55 ? '2' : '3';
      std::string name = r.Letters(3 + r.Below(3)) + std::to_string(1 + r.Below(9)) + r.Letters(1);
      if (r.Below(10) == 0) name += " RNAV";
      auto piece = [&](char route_type, const std::string& transition, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
          ProcedureLegSpec l;
          l.icao = icao;
          l.procType = proc_type;
          l.procName = name;
          l.routeType = route_type;
          l.transition = transition;
          l.sequence = static_cast<int>(10 * (k + 1));
          fix(l);
          legs.push_back(std::move(l));
        }
      };
      auto runway = [&] { return "RW" + std::to_string(1 + r.Below(36)) + (r.Below(3) == 0 ? "L" : ""); };
      if (proc_type == '1') {  // STAR: enroute 1, common 2, runway 3
        for (std::size_t k = 1 + r.Below(4); k > 0; --k) piece('1', r.Letters(5), 2 + r.Below(4));
        piece('2', "", 2 + r.Below(5));
        for (std::size_t k = r.Below(4); k > 0; --k) piece('3', r.Below(5) == 0 ? "ALL" : runway(), 1 + r.Below(3));
      } else if (proc_type == '2') {  // SID: runway 1, common 2, enroute 3
        for (std::size_t k = 1 + r.Below(3); k > 0; --k) piece('1', runway(), 1 + r.Below(4));
        if (r.Below(2) == 0) piece('2', "ALL", 1 + r.Below(5));
        for (std::size_t k = r.Below(4); k > 0; --k) piece('3', r.Letters(5), 2 + r.Below(3));
      } else {
        piece(static_cast<char>('4' + r.Below(3)), "", 4 + r.Below(8));
      }
    }
  }
  // The other records: airports, runways and the rest before the legs,
  // the types after them.
  std::size_t others = size.airportRecords > legs.size() ? size.airportRecords - legs.size() : 0;
  set.airportRecords.reserve(others);
  for (std::size_t i = 0; i < others; ++i) {
    int type = i < others * 85 / 100 ? 1 + static_cast<int>(r.Below(11)) : 13 + static_cast<int>(r.Below(10));
    char t[3] = {static_cast<char>('0' + type / 10), static_cast<char>('0' + type % 10), 0};
    set.airportRecords.push_back(AirportRecord(t, r.Letters(4)));
  }
}

}  // namespace

WorldSize ScaledWorld(double scale) {
  WorldSize s;
  for (std::size_t* n : {&s.navaids, &s.airspaces, &s.boundarySegments, &s.msas, &s.intersections, &s.airwaySegments,
                         &s.airportRecords, &s.procedureLegs})
    *n = static_cast<std::size_t>(static_cast<double>(*n) * scale);
  return s;
}

WorldSize RealShapedWorld(double scale) {
  WorldSize s = ScaledWorld(scale);
  s.airwayLegs = 120;
  s.procedures = 40;
  return s;
}

DafifSet WorldDafifSet(const WorldSize& size) {
  Random r(20060112);
  DafifSet set;
  set.navaids = Navaids(r, size.navaids);
  set.airspaces = Airspaces(r, size.airspaces, size.boundarySegments);
  set.msas = Msas(r, size.msas);
  Random airways(20060113);
  AirwaysAndIntersections(airways, size, set.navaids, set);
  Random procedures(20060114);
  Procedures(procedures, size, set);
  return set;
}

}  // namespace kvt::test
