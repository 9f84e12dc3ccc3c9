#include "dafif/dat/dafif_input.h"

#include <string>

#include "geo/mag_var.h"
#include "io/block_input.h"
#include "io/path_layer.h"
#include "io/progress.h"

namespace kvt::dafif {

bool OpenDafifInput(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                    BlockInput& input) {
  const std::string path = files.folder.DafifFile(name);
  if (files.paths.FileExists(path) && input.Open(files.paths, path)) return true;
  ui.Warn("Cannot read " + path + ": " + std::string(left_undone));
  return false;
}

bool ReadBrokenOff(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                   const BlockInput& input) {
  if (!input.failed()) return false;
  ui.Warn("Cannot read " + files.folder.DafifFile(name) + ": " + std::string(left_undone));
  return true;
}

bool ReadMagVarGrid(geo::MagVarGrid& grid, const ProgramFiles& files, Progress& ui, std::string_view left_undone) {
  const std::string path = files.folder.File("magvar.swf");
  if (grid.Load(files.paths, path)) return true;
  ui.Warn("Cannot read " + path + ": " + std::string(left_undone));
  return false;
}

}  // namespace kvt::dafif
