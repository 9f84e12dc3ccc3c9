#include <algorithm>

#include "io/read_check_points.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

std::vector<std::string> AirwayNames(std::string_view text) {
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t dash = text.find('-', at);
    if (dash == std::string_view::npos) dash = text.size();
    if (dash > at) names.emplace_back(text.substr(at, dash - at));
    at = dash + 1;
  }
  return names;
}

namespace {

bool ParseLevels(const XpFields& f, std::size_t at, XpAirwaySegment& s, std::string& why) {
  long level = 0, base = 0, top = 0;
  if (!ParseInt(f[at], level) || (level != 1 && level != 2)) {
    why = "level is not 1 (low) or 2 (high)";
    return false;
  }
  if (!ParseInt(f[at + 1], base) || !ParseInt(f[at + 2], top) || base < 0 || top < 0 || base > 999 || top > 999) {
    why = "no valid base and top flight levels";
    return false;
  }
  s.high = level == 2;
  s.base = static_cast<std::int16_t>(base);
  s.top = static_cast<std::int16_t>(top);
  s.names = std::string(f[at + 3]);
  if (AirwayNames(s.names).empty()) {
    why = "no airway name";
    return false;
  }
  return true;
}

// 640: ident lat lon ident lat lon level base top names
bool Parse640(const XpFields& f, XpAirwaySegment& s, std::string& why) {
  if (f.size() < 10) {
    why = "too few fields for an airway segment";
    return false;
  }
  s.from.ident = f[0];
  s.to.ident = f[3];
  double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
  if (!ParseLatLon(f[1], f[2], lat1, lon1) || !ParseLatLon(f[4], f[5], lat2, lon2)) {
    why = "no valid position";
    return false;
  }
  s.from.lat = static_cast<float>(lat1);
  s.from.lon = static_cast<float>(lon1);
  s.to.lat = static_cast<float>(lat2);
  s.to.lon = static_cast<float>(lon2);
  return ParseLevels(f, 6, s, why);
}

bool ParseEnd(std::string_view ident, std::string_view region, std::string_view type, XpAirwayEnd& end) {
  long t = 0;
  if (!ParseInt(type, t) || (t != 11 && t != 2 && t != 3)) return false;
  end.ident = ident;
  end.region = region;
  end.type = static_cast<std::uint8_t>(t);
  return true;
}

// 1100: ident region type ident region type direction level base top names
bool Parse1100(const XpFields& f, XpAirwaySegment& s, std::string& why) {
  if (f.size() < 11) {
    why = "too few fields for an airway segment";
    return false;
  }
  if (!ParseEnd(f[0], f[1], f[2], s.from) || !ParseEnd(f[3], f[4], f[5], s.to)) {
    why = "a point type is not 11 (fix), 2 (NDB) or 3 (VHF navaid)";
    return false;
  }
  if (f[6].size() != 1 || (f[6][0] != 'N' && f[6][0] != 'F' && f[6][0] != 'B')) {
    why = "direction is not N, F or B";
    return false;
  }
  s.direction = f[6][0];
  return ParseLevels(f, 7, s, why);
}

}  // namespace

XpReadEnd ReadXpAirways(XpInput text, std::vector<XpAirwaySegment>& out, LineWarnings& warnings,
                        ReadCheckPoints& check_points) {
  out.clear();
  XpBody body(text, {640, 1100, 1101});
  if (!body.refusal().empty()) return {body.refusal()};
  const bool by_position = body.version() == 640;
  // One segment a line: no growth of the table beside its own copy. A file
  // read as it is parsed is sized by its bytes, at 24 a line: its lines
  // take some 40, and the pages never filled cost nothing.
  out.reserve(text.source
                  ? body.size() / 24
                  : static_cast<std::size_t>(std::count(text.bytes.begin(), text.bytes.end(), std::uint8_t{'\n'})));
  XpLine line;
  std::string why;
  while (body.Next(line)) {
    if (!check_points.Next()) return {{}, true};
    XpFields f(line.text);
    XpAirwaySegment s;
    if (!(by_position ? Parse640(f, s, why) : Parse1100(f, s, why))) {
      warnings.PassOver(line.number, why);
      continue;
    }
    out.push_back(std::move(s));
  }
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
