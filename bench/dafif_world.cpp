#include "dafif_world.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace kvt::bench {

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

test::Point At(test::Point c, double bearing, double nm) {
  constexpr double kRad = 3.14159265358979323846 / 180;
  return {c.lat + nm * std::cos(bearing * kRad) / 60, c.lon + nm * std::sin(bearing * kRad) / 60 / std::cos(c.lat * kRad)};
}

test::Point Somewhere(Random& r) { return {r.Uniform(-60, 72), r.Uniform(-180, 180)}; }

std::string Country(Random& r) { return r.Letters(2); }

std::vector<test::NavaidSpec> Navaids(Random& r, std::size_t n) {
  // Type shares of a real cycle: NDB, VOR-DME, VORTAC, TACAN, VOR, DME, NDB-DME.
  const struct {
    char type;
    int per_mille;
  } kTypes[] = {{'5', 610}, {'4', 228}, {'2', 68}, {'3', 39}, {'1', 29}, {'9', 14}, {'7', 12}};
  std::vector<test::NavaidSpec> out;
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
    test::Point p = Somewhere(r);
    bool lf = type == '5' || type == '7';
    test::NavaidSpec s;
    s.ident = r.Letters(lf ? 2 : 3);
    s.type = type;
    s.country = Country(r);
    s.name = r.Letters(4 + r.Below(12)) + (lf ? " NDB" : " VOR");
    s.region = r.Letters(2);
    s.freq = lf ? test::NavaidFreq(190 + static_cast<double>(r.Below(1560)) * 0.5, 'K') : test::NavaidFreq(108 + static_cast<double>(r.Below(200)) * 0.05, 'M');
    s.lat = p.lat;
    s.lon = p.lon;
    s.elevation = std::to_string(r.Below(9000));
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<test::AirspaceSpec> Airspaces(Random& r, std::size_t n, std::size_t segments) {
  std::vector<test::AirspaceSpec> out;
  out.reserve(n);
  std::size_t left = segments;
  for (std::size_t i = 0; i < n; ++i) {
    test::AirspaceSpec a;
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
    test::Point c = Somewhere(r);
    double radius = 3 + r.Uniform(0, 20);
    if (share <= 1) {
      test::BoundarySpec circle;
      circle.shape = 'C';
      circle.centre = c;
      circle.radius = radius;
      a.segments.push_back(circle);
    } else {
      // A polygon about a centre; some sides are arcs about it, either way.
      double step = 360.0 / static_cast<double>(share);
      for (std::size_t k = 0; k < share; ++k) {
        double b1 = step * static_cast<double>(k), b2 = step * static_cast<double>(k + 1);
        test::BoundarySpec s;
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

std::vector<test::MsaSpec> Msas(Random& r, std::size_t n) {
  std::vector<test::MsaSpec> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    test::MsaSpec m;
    m.textA = r.Letters(4) + "01";
    m.textB = r.Letters(3);
    test::Point c = Somewhere(r);
    for (int k = 0; k < 4; ++k) {
      test::Point p = At(c, 90.0 * k, 25);
      m.lat[k] = p.lat;
      m.lon[k] = p.lon;
    }
    m.textC = std::to_string(1000 + r.Below(8000)) + " 25";
    out.push_back(m);
  }
  return out;
}

}  // namespace

test::DafifSet WorldDafifSet(const WorldSize& size) {
  Random r(20060112);
  test::DafifSet set;
  set.navaids = Navaids(r, size.navaids);
  set.airspaces = Airspaces(r, size.airspaces, size.boundarySegments);
  set.msas = Msas(r, size.msas);
  return set;
}

}  // namespace kvt::bench
