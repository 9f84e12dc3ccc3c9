#pragma once
// The databases each update writes, named as a user sees them in the
// Database folder, and those of a folder read for comparison.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kvt::test {

inline const std::vector<std::string> kAirportDbs{"Taxi.kvt",   "Poly.kvt",  "Marker.kvt",  "Ils.kvt", "Airport.kvt",
                                                  "Region.kvt", "State.kvt", "Country.kvt", "City.kvt"};
inline const std::vector<std::string> kDafifDbs{"airspace.kvt", "msa.kvt", "dijinter.kvt", "fixes.kvt", "vicways.kvt",
                                                "jetways.kvt",  "vor.kvt", "ndb.kvt",      "sid.kvt",   "star.kvt"};
// The DAFIF databases put in place together.
inline const std::vector<std::vector<std::string>> kDafifGroups{
    {"dijinter.kvt", "fixes.kvt", "vicways.kvt", "jetways.kvt"}, {"vor.kvt", "ndb.kvt"}, {"sid.kvt", "star.kvt"}};

using Files = std::map<std::string, std::string>;

// Every file of the folder, by name.
inline Files FolderFiles(const std::filesystem::path& folder) {
  Files files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    files[e.path().filename().string()] = ReadFile(e.path());
  return files;
}

// The named files the folder holds, by name; a missing one is left out.
inline Files ReadDatabases(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  Files files;
  for (const auto& n : names)
    if (std::filesystem::exists(folder / n)) files[n] = ReadFile(folder / n);
  return files;
}

}  // namespace kvt::test
