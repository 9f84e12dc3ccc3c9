#include <string_view>

#include "io/read_check_points.h"
#include "io/text.h"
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
  XpLine line;
  while (body.Next(line)) {
    if (!check_points.Next()) return {{}, true};
    XpFields f(line.text);
    long code = 0;
    if (!ParseInt(f[0], code)) {
      warnings.PassOver(line.number, "no row code");
      continue;
    }
    if (code == 2 || code == 3 || code == 12 || code == 13) {
      if (f.size() < name_at + 1) {
        warnings.PassOver(line.number, "too few fields for a navaid");
        continue;
      }
      XpNavaid n;
      n.kind = code == 2 ? XpNavKind::Ndb : (code == 3 ? XpNavKind::Vor : XpNavKind::Dme);
      long elevation = 0, freq = 0;
      if (!ParseLatLon(f[1], f[2], n.lat, n.lon)) {
        warnings.PassOver(line.number, "no valid position");
        continue;
      }
      if (!ParseInt(f[3], elevation) || elevation < -2000 || elevation > 40000) {
        warnings.PassOver(line.number, "no valid elevation");
        continue;
      }
      if (!ParseInt(f[4], freq) || freq <= 0 || freq > 1000000) {
        warnings.PassOver(line.number, "no valid frequency");
        continue;
      }
      n.ident = std::string(f[7]);
      if (regions) n.region = std::string(f[9]);
      n.name = std::string(f.Rest(name_at));
      if (n.kind == XpNavKind::Dme && IsIlsDme(n.name)) continue;
      n.elevation = static_cast<std::int32_t>(elevation);
      // VHF frequencies come in 10 kHz, NDB frequencies in kHz.
      n.freq = n.kind == XpNavKind::Ndb ? static_cast<double>(freq) : static_cast<double>(freq) / 100.0;
      out.push_back(std::move(n));
    } else if (!IsOtherKnownRow(code)) {
      warnings.PassOver(line.number, "unknown row code " + std::to_string(code));
    }
  }
  if (body.truncated()) return {"ends before its closing \"99\" line: it is truncated"};
  return {};
}

}  // namespace kvt::xplane
