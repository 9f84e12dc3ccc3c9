#include "support/world_xplane.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kvt::test {

namespace {

// A fixed sequence: the same files on every run.
class Sequence {
 public:
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  double Between(double lo, double hi) { return lo + (hi - lo) * (Next() % 1000000) / 1000000.0; }

 private:
  std::uint64_t state_ = 20251218;
};

std::string Ident(std::uint32_t n, int letters) {
  std::string s(static_cast<std::size_t>(letters), 'A');
  for (int i = letters - 1; i >= 0; --i) {
    s[static_cast<std::size_t>(i)] = static_cast<char>('A' + n % 26);
    n /= 26;
  }
  return s;
}

const char* const kRegions[] = {"ED", "EG", "LF", "LI", "LE", "EH", "EB", "LS", "LO", "EP", "EK", "ES", "EN",
                                "EF", "LK", "LH", "LR", "LB", "LG", "LT", "UU", "UL", "K1", "K2", "K3", "K4",
                                "K5", "K6", "K7", "CY", "MM", "SB", "SA", "SC", "FA", "HE", "OE", "OI", "VI",
                                "VT", "ZB", "ZS", "RJ", "RK", "WS", "WI", "YB", "YM", "NZ", "PA"};
constexpr std::size_t kRegionCount = std::size(kRegions);

struct Point {
  std::string ident, region;
  int type;  // 11 fix, 2 NDB, 3 VHF
  double lat, lon;
};

}  // namespace

void WriteWorldXPlaneFolder(const std::filesystem::path& folder, int scale) {
  Sequence rnd;
  std::filesystem::create_directories(folder);
  const std::string header = " Version - data cycle 2513, build 20251203, generated world.\n";
  std::vector<Point> navaids, fixes;
  char line[256];

  // Navaids: VORs (half with a DME row beside them), NDBs, lone DMEs, and
  // localizer and glideslope rows that the update passes over.
  std::string nav = "I\n1200" + header;
  const int vors = 4000 * scale, ndbs = 9000 * scale, dmes = 1500 * scale, ils = 1500 * scale;
  for (int i = 0; i < vors + ndbs + dmes; ++i) {
    const bool vor = i < vors, ndb = !vor && i < vors + ndbs;
    Point p{Ident(static_cast<std::uint32_t>(i), 3), kRegions[rnd.Next() % kRegionCount], ndb ? 2 : 3,
            rnd.Between(-60, 75), rnd.Between(-180, 180)};
    const int freq = ndb ? 190 + static_cast<int>(rnd.Next() % 1500) : 10800 + 5 * static_cast<int>(rnd.Next() % 200);
    const char* kind = vor ? (i % 4 == 0 ? "VORTAC" : "VOR-DME") : (ndb ? "NDB" : "DME");
    std::snprintf(line, sizeof line, "%-2d %12.8f %13.8f %6d %5d %3d %11.3f %-4s ENRT %s NAVAID %d %s\n",
                  vor ? 3 : (ndb ? 2 : 13), p.lat, p.lon, static_cast<int>(rnd.Next() % 3000), freq, 130, 0.0,
                  p.ident.c_str(), p.region.c_str(), i, kind);
    nav += line;
    if (vor && i % 2 == 0) {
      std::snprintf(line, sizeof line, "12 %12.8f %13.8f %6d %5d %3d %11.3f %-4s ENRT %s NAVAID %d %s\n", p.lat, p.lon,
                    0, freq, 130, 0.0, p.ident.c_str(), p.region.c_str(), i, kind);
      nav += line;
    }
    navaids.push_back(p);
  }
  for (int i = 0; i < ils; ++i) {
    std::snprintf(line, sizeof line, "4  %12.8f %13.8f %6d %5d %3d %11.3f I%03d XXXX %s XXXX 09 ILS-cat-I\n",
                  rnd.Between(-60, 75), rnd.Between(-180, 180), 100, 11010, 18, 90.0, i % 1000,
                  kRegions[i % kRegionCount]);
    nav += line;
  }
  test::WriteFile(folder / "earth_nav.dat", nav + "99\n");
  nav.clear();

  // Fixes: five letters, a fifth of them in a terminal area.
  std::string fix = "I\n1200" + header;
  const int fix_count = 250000 * scale;
  for (int i = 0; i < fix_count; ++i) {
    Point p{Ident(static_cast<std::uint32_t>(i) * 7919u % 11881376u, 5), kRegions[rnd.Next() % kRegionCount], 11,
            rnd.Between(-60, 75), rnd.Between(-180, 180)};
    std::snprintf(line, sizeof line, "%12.8f %13.8f %s %s %s 2105430\n", p.lat, p.lon, p.ident.c_str(),
                  i % 5 == 0 ? "KXYZ" : "ENRT", p.region.c_str());
    fix += line;
    if (i % 5 != 0) fixes.push_back(p);
  }
  test::WriteFile(folder / "earth_fix.dat", fix + "99\n");
  fix.clear();

  // Airways of 20 segments, each point a fix or now and then a navaid.
  std::string awy = "I\n1100" + header;
  const int segments = 40000 * scale;
  auto pick = [&]() -> const Point& {
    if (rnd.Next() % 8 == 0) return navaids[rnd.Next() % navaids.size()];
    return fixes[rnd.Next() % fixes.size()];
  };
  const Point* from = &pick();
  for (int i = 0; i < segments; ++i) {
    if (i % 20 == 0) from = &pick();
    const Point& to = pick();
    const char dir = (i % 10 == 3) ? 'F' : ((i % 10 == 7) ? 'B' : 'N');
    const int level = i % 3 == 0 ? 2 : 1;
    std::snprintf(line, sizeof line, "%s %s %d %s %s %d %c %d %d %d %s%d\n", from->ident.c_str(), from->region.c_str(),
                  from->type, to.ident.c_str(), to.region.c_str(), to.type, dir, level, level == 2 ? 245 : 50,
                  level == 2 ? 460 : 245, level == 2 ? "UL" : "A", i / 20);
    awy += line;
    from = &to;
  }
  test::WriteFile(folder / "earth_awy.dat", awy + "99\n");
  awy.clear();

  std::string msa = "I\n1150" + header;
  for (int i = 0; i < 3000 * scale; ++i) {
    const Point& p = navaids[rnd.Next() % navaids.size()];
    std::snprintf(line, sizeof line, "N %s %s KXYZ A 000 045 25 180 038 25\n", p.ident.c_str(), p.region.c_str());
    msa += line;
  }
  test::WriteFile(folder / "earth_msa.dat", msa + "99\n");
}

}  // namespace kvt::test
