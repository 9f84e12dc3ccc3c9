#pragma once
// Tables of the DAFIF update. Each converter rebuilds the tables it fills;
// they live until the next run replaces them.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "geo/mag_var.h"

namespace kvt::dafif {

using OptText = std::optional<std::string>;

struct LatLon {
  float Lat = 0, Lon = 0;
};

// One record of navaid.dat.
struct NavaidEntry {
  std::string Country;  // 2, as read
  std::string Ident;    // 4, trimmed and blank-padded
  std::string Name;     // trimmed, at most 38
  std::string Type;     // 1, as read
  float MagVar = 0;
  float Freq = 0;
  float Lat = 0, Lon = 0;
  std::int32_t Elevation = 0;
};

// FindNavaid keeps the first-match order of a walk through the run of
// entries that share a country and type, without walking it.
struct NavaidIndex {
  // First and one-past-last index of the run of equal keys holding entry i.
  std::vector<std::int32_t> RunFirst, RunEnd;
  // key + trimmed identifier -> ascending positions.
  std::unordered_map<std::string, std::vector<std::int32_t>> ByKeyIdent;
  void clear() {
    RunFirst.clear();
    RunEnd.clear();
    ByKeyIdent.clear();
  }
};

// One type 01 record of msa.dat.
struct MsaEntry {
  std::string TextA;  // 6
  std::string TextB;  // 5
  LatLon Points[4];
  std::string TextC;  // 7
};

// Header of one airspace (type 1 and 2 records of airspace.dat). A text that
// no record assigned stays unset and is written as NUL bytes.
struct AirspaceHeader {
  std::int16_t Number = 0;
  OptText Ident;  // 7
  OptText TextA;  // 4
  OptText TextB;  // 38
  OptText TextC;  // 38
  OptText TextD;  // 6
  OptText TextF;  // 6
  OptText TextE;  // 1
  OptText TextG;  // 1
  OptText TextH;  // 10
  OptText TextI;  // 9
  LatLon Label;
  std::int16_t PointCount = 0;  // points written, minus one
};

struct DafifTables {
  // Magnetic variation grid, read by the stages that attach variations.
  geo::MagVarGrid MagVar;

  // navaid.dat, in file order; NavaidLast = size - 1.
  std::vector<NavaidEntry> Navaids;
  std::vector<std::string> NavaidRegions;  // 4, as read, parallel to Navaids
  NavaidIndex NavaidLookup;
  // False when navaid.dat could not be read: the table is empty for want of
  // a file, and nothing is written from it.
  bool NavaidFileRead = false;
  std::int32_t NavaidLast() const { return static_cast<std::int32_t>(Navaids.size()) - 1; }

  std::vector<MsaEntry> MsaTable;  // MSA count = size

  std::vector<AirspaceHeader> AirspaceTable;
  std::vector<LatLon> AirspacePoints;  // outline of the airspace in progress
};

}  // namespace kvt::dafif
