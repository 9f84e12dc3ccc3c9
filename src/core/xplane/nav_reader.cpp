#include <string_view>

#include "io/read_check_points.h"
#include "io/text.h"
#include "xplane/xp_line_windows.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && EqualsIgnoreCase(s.substr(s.size() - suffix.size()), suffix);
}

bool IsIlsDme(std::string_view name) { return EndsWith(name, "DME-ILS") || EndsWith(name, "ILS-DME"); }

// Rows that are no navaid of the VOR and NDB databases: localizers (4, 5),
// glideslopes (6), markers (7-9), approach points and stations (14-16).
bool IsOtherKnownRow(long code) { return (code >= 4 && code <= 9) || (code >= 14 && code <= 16); }

// A line as the cores parse it: its texts views into the line, made texts
// of the navaid as it is taken.
struct ParsedNavaid {
  const char* fault = nullptr;  // why the line is passed over
  long code = 0;
  bool navaid_made = false;  // else a row that is no navaid of these databases
  XpNavKind kind = XpNavKind::Vor;
  double lat = 0, lon = 0;
  std::int32_t elevation = 0;
  double freq = 0;
  std::string_view ident, region, name;
};

// The one fault whose warning gives a number of the line: made as it is taken.
constexpr const char* kUnknownRow = "unknown row code";

}  // namespace

XpReadEnd ReadXpNavaids(XpInput text, std::vector<XpNavaid>& out, LineWarnings& warnings,
                        ReadCheckPoints& check_points) {
  out.clear();
  XpBody body(text, {810, 1100, 1150, 1200});
  if (!body.refusal().empty()) return {body.refusal()};
  const bool regions = body.version() >= 1100;
  // 810: code lat lon elevation frequency range extra ident name...
  // 1100 on: the same, then terminal region and ICAO region before the name.
  const std::size_t name_at = regions ? 10 : 8;
  out.reserve(body.size() / 80);
  auto parse = [regions, name_at](std::string_view line) {
    ParsedNavaid p;
    const XpFields f(line);
    if (!ParseInt(f[0], p.code)) {
      p.fault = "no row code";
      return p;
    }
    const long code = p.code;
    if (code != 2 && code != 3 && code != 12 && code != 13) {
      if (!IsOtherKnownRow(code)) p.fault = kUnknownRow;
      return p;
    }
    if (f.size() < name_at + 1) {
      p.fault = "too few fields for a navaid";
      return p;
    }
    p.kind = code == 2 ? XpNavKind::Ndb : (code == 3 ? XpNavKind::Vor : XpNavKind::Dme);
    long elevation = 0, freq = 0;
    if (!ParseLatLon(f[1], f[2], p.lat, p.lon)) {
      p.fault = "no valid position";
      return p;
    }
    if (!ParseInt(f[3], elevation) || elevation < -2000 || elevation > 40000) {
      p.fault = "no valid elevation";
      return p;
    }
    if (!ParseInt(f[4], freq) || freq <= 0 || freq > 1000000) {
      p.fault = "no valid frequency";
      return p;
    }
    p.ident = f[7];
    if (regions) p.region = f[9];
    p.name = f.Rest(name_at);
    if (p.kind == XpNavKind::Dme && IsIlsDme(p.name)) return p;
    p.elevation = static_cast<std::int32_t>(elevation);
    // VHF frequencies come in 10 kHz, NDB frequencies in kHz.
    p.freq = p.kind == XpNavKind::Ndb ? static_cast<double>(freq) : static_cast<double>(freq) / 100.0;
    p.navaid_made = true;
    return p;
  };
  const bool read = ForEachParsedLine<ParsedNavaid>(body, parse, [&](std::size_t number, ParsedNavaid& p) {
    if (!check_points.Next()) return false;
    if (p.fault == kUnknownRow) {
      warnings.PassOver(number, "unknown row code " + std::to_string(p.code));
    } else if (p.fault) {
      warnings.PassOver(number, p.fault);
    } else if (p.navaid_made) {
      XpNavaid& n = out.emplace_back();
      n.kind = p.kind;
      n.ident = p.ident;
      n.region = p.region;
      n.name = p.name;
      n.lat = p.lat;
      n.lon = p.lon;
      n.elevation = p.elevation;
      n.freq = p.freq;
    }
    return true;
  });
  if (!read) return {{}, true};
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
