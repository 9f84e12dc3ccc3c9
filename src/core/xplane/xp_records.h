#pragma once
// What the readers take from the X-Plane files, before the tables of the
// DAFIF databases are built from it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dafif/padded_text.h"

namespace kvt::xplane {

// The row codes of the navaid file that become navaids.
enum class XpNavKind { Ndb, Vor, Dme };

struct XpNavaid {
  XpNavKind kind = XpNavKind::Vor;
  std::string ident;   // as read
  std::string region;  // ICAO region; empty in version 810
  std::string name;    // the rest of the line, as read
  double lat = 0, lon = 0;
  std::int32_t elevation = 0;  // feet
  double freq = 0;             // MHz for VOR and DME, kHz for NDB
};

// Held as the fixed-width fields of the tables: a world's quarter million
// fixes in a few bytes each.
struct XpFix {
  dafif::PaddedText<5> ident;   // the first 5 characters, as DAFIF's
  dafif::PaddedText<2> region;  // blanks in version 600
  bool terminal = false;        // belongs to an airport's terminal area
  float lat = 0, lon = 0;
  std::uint32_t name_at = 0;  // in XpFixList::names (version 1200); it ends where the next fix's begins
};

struct XpFixList {
  std::vector<XpFix> items;
  std::string names;  // the names of version 1200, one after another, in the order of the fixes

  std::size_t size() const { return items.size(); }
  const XpFix& operator[](std::size_t i) const { return items[i]; }
  std::string_view Name(std::size_t i) const {
    const std::size_t end = i + 1 < items.size() ? items[i + 1].name_at : names.size();
    return std::string_view(names).substr(items[i].name_at, end - items[i].name_at);
  }
  void clear() {
    items.clear();
    names.clear();
  }
};

// One end of an airway segment as the airway file names it.
struct XpAirwayEnd {
  dafif::PaddedText<5> ident;
  dafif::PaddedText<2> region;  // 1100: the point's region; 640: blanks
  std::uint8_t type = 0;        // 1100: 11 fix, 2 NDB, 3 VHF navaid; 640: 0
  float lat = 0, lon = 0;       // 640 only
};

struct XpAirwaySegment {
  XpAirwayEnd from, to;
  char direction = 'N';            // N both ways, F from -> to only, B to -> from only
  bool high = false;               // level 2
  std::int16_t base = 0, top = 0;  // flight levels
  std::string names;               // as given: "J13-J15" for the airways that share it
};

struct XpMsa {
  char center_type = ' ';
  std::string center;  // identifier of the centre point
  std::string region;
  std::string airport;
  int altitude = 0;  // feet, the highest of its sectors
  int radius = 0;    // nautical miles, the largest of its sectors
};

struct XpData {
  std::vector<XpNavaid> navaids;
  XpFixList fixes;
  std::vector<XpAirwaySegment> segments;
  std::vector<XpMsa> msas;
  bool msa_file = false;  // an MSA file was read
  // Names of the files read, relative to the folder, for the warnings.
  std::string nav_name, fix_name, awy_name, msa_name;
};

}  // namespace kvt::xplane
