#include <algorithm>

#include "io/read_check_points.h"
#include "xplane/xp_line_windows.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

std::vector<std::string> AirwayNames(std::string_view text) {
  std::vector<std::string> names;
  ForEachAirwayName(text, [&](std::string_view name) { names.emplace_back(name); });
  return names;
}

namespace {

// A line as the cores parse it: its names a view into the line, made a
// text of the segment as it is taken.
struct ParsedSegment {
  const char* fault = nullptr;  // why the line is passed over
  XpAirwaySegment segment;
  std::string_view names;
};

bool ParseLevels(const XpFields& f, std::size_t at, ParsedSegment& p, const char*& why) {
  XpAirwaySegment& s = p.segment;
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
  p.names = f[at + 3];
  // No name between the dashes.
  if (p.names.find_first_not_of('-') == std::string_view::npos) {
    why = "no airway name";
    return false;
  }
  return true;
}

// 640: ident lat lon ident lat lon level base top names
bool Parse640(const XpFields& f, ParsedSegment& p, const char*& why) {
  XpAirwaySegment& s = p.segment;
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
  return ParseLevels(f, 6, p, why);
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
bool Parse1100(const XpFields& f, ParsedSegment& p, const char*& why) {
  XpAirwaySegment& s = p.segment;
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
  return ParseLevels(f, 7, p, why);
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
  auto parse = [by_position](std::string_view line) {
    ParsedSegment p;
    const XpFields f(line);
    const char* why = nullptr;
    if (!(by_position ? Parse640(f, p, why) : Parse1100(f, p, why))) p.fault = why;
    return p;
  };
  const bool read = ForEachParsedLine<ParsedSegment>(body, parse, [&](std::size_t number, ParsedSegment& p) {
    if (!check_points.Next()) return false;
    if (p.fault) {
      warnings.PassOver(number, p.fault);
      return true;
    }
    out.push_back(p.segment);
    out.back().names = p.names;
    return true;
  });
  if (!read) return {{}, true};
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
