#pragma once
// The readers of the four X-Plane files. Each reads the text of one
// (inflated) file, in memory or as it is read; a line it cannot use is
// passed over with a warning, a file it cannot read at all is refused whole.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xplane/xp_records.h"
#include "xplane/xp_text.h"

namespace kvt {
class ReadCheckPoints;
}

namespace kvt::xplane {

struct XpReadEnd {
  std::string refusal;   // why nothing of the file can be used; empty when read
  bool stopped = false;  // a cancel came at a check point inside the file
  bool Read() const { return refusal.empty() && !stopped; }
};

// Versions 810, 1100, 1150 and 1200: NDBs (2), VORs (3) and DMEs (12, 13).
// The localizer, glideslope, marker and approach rows are not navaids of
// these databases and are passed over without a word; so are the DMEs of
// an ILS.
XpReadEnd ReadXpNavaids(XpInput text, std::vector<XpNavaid>& out, LineWarnings& warnings,
                        ReadCheckPoints& check_points);
// Versions 600, 1100, 1101 and 1200.
XpReadEnd ReadXpFixes(XpInput text, XpFixList& out, LineWarnings& warnings, ReadCheckPoints& check_points);
// The airways a segment's names field gives ("J13-J15": J13 and J15), each
// handed to `each` as a view into the field.
template <class Each>
void ForEachAirwayName(std::string_view names, Each each) {
  for (std::size_t at = 0; at <= names.size();) {
    std::size_t dash = names.find('-', at);
    if (dash == std::string_view::npos) dash = names.size();
    if (dash > at) each(names.substr(at, dash - at));
    at = dash + 1;
  }
}
// The same as texts.
std::vector<std::string> AirwayNames(std::string_view names);
// Version 640 (ends by position) and 1100 (ends by identifier, region and
// type; the 1101 files say "1100 Version").
XpReadEnd ReadXpAirways(XpInput text, std::vector<XpAirwaySegment>& out, LineWarnings& warnings,
                        ReadCheckPoints& check_points);
// Version 1150.
XpReadEnd ReadXpMsas(XpInput text, std::vector<XpMsa>& out, LineWarnings& warnings, ReadCheckPoints& check_points);

}  // namespace kvt::xplane
