#pragma once
// What the readers take from the X-Plane files, before the tables of the
// DAFIF databases are built from it.
#include <cstdint>
#include <string>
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
  double lat = 0, lon = 0;
  std::string name;  // version 1200 only; empty otherwise
};

// One end of an airway segment as the airway file names it.
struct XpAirwayEnd {
  std::string ident;
  std::string region;  // 1100: the point's region; 640: empty
  int type = 0;        // 1100: 11 fix, 2 NDB, 3 VHF navaid; 640: 0
  double lat = 0, lon = 0;  // 640 only
};

struct XpAirwaySegment {
  XpAirwayEnd from, to;
  char direction = 'N';  // N both ways, F from -> to only, B to -> from only
  bool high = false;     // level 2
  int base = 0, top = 0; // flight levels
  std::vector<std::string> names;  // one segment can carry several airways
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
  std::vector<XpFix> fixes;
  std::vector<XpAirwaySegment> segments;
  std::vector<XpMsa> msas;
  bool msa_file = false;  // an MSA file was read
  // Names of the files read, relative to the folder, for the warnings.
  std::string nav_name, fix_name, awy_name, msa_name;
};

}  // namespace kvt::xplane
