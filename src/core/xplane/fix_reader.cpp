#include "io/read_check_points.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

XpReadEnd ReadXpFixes(std::span<const std::uint8_t> text, std::vector<XpFix>& out, LineWarnings& warnings,
                      ReadCheckPoints& check_points) {
  out.clear();
  XpBody body(text, {600, 1100, 1101, 1200});
  if (!body.refusal().empty()) return {body.refusal()};
  // 600: lat lon ident. 1100: then terminal area ("ENRT" or an airport) and
  // region. 1101: then the waypoint type. 1200: then the name.
  const int v = body.version();
  const std::size_t wanted = v == 600 ? 3 : (v == 1100 ? 5 : 6);
  out.reserve(body.size() / 40);
  XpLine line;
  while (body.Next(line)) {
    if (!check_points.Next()) return {{}, true};
    XpFields f(line.text);
    if (f.size() < wanted) {
      warnings.PassOver(line.number, "too few fields for a fix");
      continue;
    }
    XpFix x;
    if (!ParseLatLon(f[0], f[1], x.lat, x.lon)) {
      warnings.PassOver(line.number, "no valid position");
      continue;
    }
    x.ident = f[2];
    if (v >= 1100) {
      x.terminal = f[3] != "ENRT";
      x.region = f[4];
    }
    if (v >= 1200) x.name = std::string(f.Rest(6));
    out.push_back(std::move(x));
  }
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
