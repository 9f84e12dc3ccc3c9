#include "scenery/scenery_library.h"

#include <unordered_set>

#include "geo/numeric.h"
#include "io/field_input.h"
#include "io/path_layer.h"
#include "io/platform/native_text.h"
#include "io/progress.h"
#include "io/run_log.h"
#include "io/text.h"

namespace kvt::scenery {

namespace {

std::int16_t LayerNumber(std::string_view rest) { return geo::RoundToInt16(geo::NumericValue(rest)); }

// The word true or false in any case, or a number (0 false, other true).
bool ActiveValue(std::string_view rest) {
  std::string_view v = Trim(rest);
  if (EqualsIgnoreCase(v, "true")) return true;
  if (EqualsIgnoreCase(v, "false")) return false;
  return geo::NumericValue(v) != 0;
}

// A folder as the path layer resolves it, without regard to case: two
// spellings of one folder give one key.
std::string FolderKey(const PathLayer& paths, const std::string& folder) {
  return UpperCase(platform::Utf8FromPath(paths.Native(folder).lexically_normal()));
}

// A folder listed in several areas is read once, in its highest layer (the
// first the update reads); the lower slots are emptied.
void DropRepeatedFolders(const PathLayer& paths, AreaList& list) {
  std::unordered_set<std::string> seen;
  for (std::size_t slot = list.AreaFolders.size(); slot-- > 0;) {
    std::string& folder = list.AreaFolders[slot];
    if (folder.empty()) continue;
    if (!seen.insert(FolderKey(paths, folder)).second) {
      folder.clear();
      list.AreaTitles[slot].clear();
    }
  }
}

std::string Slashes(std::string s) {
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

}  // namespace

std::string AreaFolder(const std::string& fs_path, const std::string& folder) {
  bool drive = folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\';
  return (drive ? std::string() : fs_path) + Slashes(folder) + "/scenery/";
}

AreaList ReadSceneryCfg(const PathLayer& paths, const std::string& fs_path, RunLog& log, Progress& ui) {
  AreaList list;
  WriteLog(log, "===== start of scenery.cfg =====");
  WriteLog(log, "");
  std::string cfg = fs_path + "scenery.cfg";
  auto bytes = paths.ReadAll(cfg);
  if (!bytes) ui.Warn("Cannot read the scenery library " + cfg + ": no scenery area is read.");
  std::vector<std::string> fields = bytes ? ReadAllFields(*bytes) : std::vector<std::string>{};

  for (const std::string& f : fields) {
    WriteLog(log, f);
    if (StartsWithIgnoreCase(f, "LAYER=")) {
      std::int16_t layer = LayerNumber(std::string_view(f).substr(6));
      if (layer > list.AreaCount) list.AreaCount = layer;
    }
  }
  WriteLog(log, "===== end of scenery.cfg =====");
  WriteLog(log, "");
  WriteLog(log, "===== now all bgl files  =====");
  WriteLog(log, "");

  list.AreaFolders.assign(static_cast<std::size_t>(list.AreaCount), std::string());
  list.AreaTitles.assign(static_cast<std::size_t>(list.AreaCount), std::string());

  std::int16_t layer = 0;
  std::string folder, title;
  bool active = false;
  auto store = [&] {
    if (layer < 1) return;
    auto slot = static_cast<std::size_t>(layer - 1);
    list.AreaTitles[slot] = title;
    list.AreaFolders[slot] = AreaFolder(fs_path, folder);
  };
  for (const std::string& f : fields) {
    std::string_view v(f);
    if (StartsWithIgnoreCase(v, "LAYER="))
      layer = LayerNumber(v.substr(6));
    else if (StartsWithIgnoreCase(v, "LOCAL=") && v.size() > 6)
      folder = f.substr(6);
    else if (StartsWithIgnoreCase(v, "REMOTE=") && v.size() > 7)
      folder = f.substr(7);
    else if (StartsWithIgnoreCase(v, "ACTIVE="))
      active = ActiveValue(v.substr(7));
    else if (StartsWithIgnoreCase(v, "TITLE="))
      title = f.substr(6);
    else if (StartsWithIgnoreCase(v, "[AREA.") && layer != 0 && active && !folder.empty()) {
      store();
      folder.clear();
      title.clear();
    }
  }
  if (!folder.empty() && layer != 0 && active) store();
  DropRepeatedFolders(paths, list);
  return list;
}

}  // namespace kvt::scenery
