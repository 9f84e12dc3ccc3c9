#include <algorithm>
#include <string_view>

#include "io/read_check_points.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {
namespace {

bool Bearing(long b) { return b >= 0 && b <= 360; }

bool SectorBearing(std::string_view text, long value) {
  if (text.size() == 6) return Bearing(value / 1000) && Bearing(value % 1000);
  return Bearing(value);
}

}  // namespace

XpReadEnd ReadXpMsas(XpInput text, std::vector<XpMsa>& out, LineWarnings& warnings, ReadCheckPoints& check_points) {
  out.clear();
  XpBody body(text, {1150});
  if (!body.refusal().empty()) return {body.refusal()};
  // centre type, centre, region, airport, MSA code, then per sector its
  // bearing, altitude in hundreds of feet and radius in nautical miles. The
  // bearing is not kept, so both of its published forms are taken: one
  // bearing, or start and end as six digits ("180180"). A sector of zeros
  // closes the list, as a letter does.
  constexpr std::size_t kSectors = 5;
  XpLine line;
  while (body.Next(line)) {
    if (!check_points.Next()) return {{}, true};
    XpFields f(line.text);
    if (f.size() < kSectors + 3 || f[0].size() != 1) {
      warnings.PassOver(line.number, "too few fields for an MSA");
      continue;
    }
    XpMsa m;
    m.center_type = f[0][0];
    m.center = std::string(f[1]);
    m.region = std::string(f[2]);
    m.airport = std::string(f[3]);
    bool any = false, bad = false;
    for (std::size_t at = kSectors; at + 2 < f.size(); at += 3) {
      long bearing = 0, altitude = 0, radius = 0;
      if (!ParseInt(f[at], bearing)) break;  // a closing flag, not a sector
      if (!ParseInt(f[at + 1], altitude) || !ParseInt(f[at + 2], radius)) {
        bad = true;
        break;
      }
      if (bearing == 0 && altitude == 0 && radius == 0) break;
      if (!SectorBearing(f[at], bearing) || altitude <= 0 || altitude > 999 || radius <= 0 || radius > 99) {
        bad = true;
        break;
      }
      m.altitude = std::max(m.altitude, static_cast<int>(altitude) * 100);
      m.radius = std::max(m.radius, static_cast<int>(radius));
      any = true;
    }
    if (bad || !any) {
      warnings.PassOver(line.number, "no valid sector (bearing, altitude, radius)");
      continue;
    }
    out.push_back(std::move(m));
  }
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
