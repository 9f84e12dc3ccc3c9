#pragma once
// The scenery library scenery.cfg: one slot per layer, highest read first.
#include <cstdint>
#include <string>
#include <vector>

namespace kvt {
class PathLayer;
struct RunLog;
class Progress;
}  // namespace kvt

namespace kvt::scenery {

struct AreaList {
  std::int16_t AreaCount = 0;            // highest layer found
  std::vector<std::string> AreaFolders;  // slot k: layer k + 1, ends in "/scenery/"
  std::vector<std::string> AreaTitles;
};

// Reads `fs_path` + "scenery.cfg" (the simulator folder, ending in "/") and
// writes the library into the run log. A missing file leaves the list empty
// (with a warning).
AreaList ReadSceneryCfg(const PathLayer& paths, const std::string& fs_path, RunLog& log, Progress& ui);

// The folder of an area as the library names it, relative to FSPath or
// with a drive letter; backslashes become "/".
std::string AreaFolder(const std::string& fs_path, const std::string& folder);

}  // namespace kvt::scenery
