#include <cstdint>

#include "io/read_check_points.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

XpReadEnd ReadXpFixes(XpInput text, XpFixList& out, LineWarnings& warnings, ReadCheckPoints& check_points) {
  out.clear();
  XpBody body(text, {600, 1100, 1101, 1200});
  if (!body.refusal().empty()) return {body.refusal()};
  // 600: lat lon ident. 1100: then terminal area ("ENRT" or an airport) and
  // region. 1101: then the waypoint type. 1200: then the name.
  const int v = body.version();
  const std::size_t wanted = v == 600 ? 3 : (v == 1100 ? 5 : 6);
  out.items.reserve(body.size() / 48);
  XpLine line;
  while (body.Next(line)) {
    if (!check_points.Next()) return {{}, true};
    XpFields f(line.text);
    if (f.size() < wanted) {
      warnings.PassOver(line.number, "too few fields for a fix");
      continue;
    }
    XpFix x;
    double lat = 0, lon = 0;
    if (!ParseLatLon(f[0], f[1], lat, lon)) {
      warnings.PassOver(line.number, "no valid position");
      continue;
    }
    x.lat = static_cast<float>(lat);
    x.lon = static_cast<float>(lon);
    x.ident = f[2];
    if (v >= 1100) {
      x.terminal = f[3] != "ENRT";
      x.region = f[4];
    }
    x.name_at = static_cast<std::uint32_t>(out.names.size());
    if (v >= 1200) {
      const std::string_view name = f.Rest(6).substr(0, 25);  // the tables keep 25
      if (out.names.size() + name.size() > UINT32_MAX) {
        warnings.PassOver(line.number, "more names than a file of fixes holds");
        continue;
      }
      out.names.append(name);
    }
    out.items.push_back(x);
  }
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
