#include <cstdint>

#include "io/read_check_points.h"
#include "xplane/xp_line_windows.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

namespace {

// A line as the cores parse it; its name a view into the line.
struct ParsedFix {
  const char* fault = nullptr;  // why the line is passed over
  XpFix fix;
  std::string_view name;
};

}  // namespace

XpReadEnd ReadXpFixes(XpInput text, XpFixList& out, LineWarnings& warnings, ReadCheckPoints& check_points) {
  out.clear();
  XpBody body(text, {600, 1100, 1101, 1200});
  if (!body.refusal().empty()) return {body.refusal()};
  // 600: lat lon ident. 1100: then terminal area ("ENRT" or an airport) and
  // region. 1101: then the waypoint type. 1200: then the name.
  const int v = body.version();
  const std::size_t wanted = v == 600 ? 3 : (v == 1100 ? 5 : 6);
  out.items.reserve(body.size() / 48);
  auto parse = [v, wanted](std::string_view line) {
    ParsedFix p;
    XpFields f(line);
    if (f.size() < wanted) {
      p.fault = "too few fields for a fix";
      return p;
    }
    double lat = 0, lon = 0;
    if (!ParseLatLon(f[0], f[1], lat, lon)) {
      p.fault = "no valid position";
      return p;
    }
    XpFix& x = p.fix;
    x.lat = static_cast<float>(lat);
    x.lon = static_cast<float>(lon);
    x.ident = f[2];
    if (v >= 1100) {
      x.terminal = f[3] != "ENRT";
      x.region = f[4];
    }
    if (v >= 1200) p.name = f.Rest(6).substr(0, 25);  // the tables keep 25
    return p;
  };
  const bool read = ForEachParsedLine<ParsedFix>(body, parse, [&](std::size_t number, ParsedFix& p) {
    if (!check_points.Next()) return false;
    if (p.fault) {
      warnings.PassOver(number, p.fault);
      return true;
    }
    p.fix.name_at = static_cast<std::uint32_t>(out.names.size());
    if (out.names.size() + p.name.size() > UINT32_MAX) {
      warnings.PassOver(number, "more names than a file of fixes holds");
      return true;
    }
    out.names.append(p.name);
    out.items.push_back(p.fix);
    return true;
  });
  if (!read) return {{}, true};
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
