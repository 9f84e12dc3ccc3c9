#include "dafif/dat/dafif_input.h"

#include <system_error>

#include "geo/mag_var.h"
#include "io/block_input.h"
#include "io/path_layer.h"
#include "io/progress.h"

namespace kvt::dafif {

namespace {

// Size and time of change, taken before the read: a change while it reads
// leaves a stamp that the next read does not match.
bool Stamp(const std::filesystem::path& native, std::uintmax_t& size, std::filesystem::file_time_type& changed) {
  std::error_code ec;
  size = std::filesystem::file_size(native, ec);
  if (ec) return false;
  changed = std::filesystem::last_write_time(native, ec);
  return !ec;
}

}  // namespace

bool ReadDafifInput(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                    DafifInput& input) {
  const std::string path = files.folder.DafifFile(name);
  bool read = false;
  if (files.paths.FileExists(path)) {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed{};
    const bool stamped = Stamp(files.paths.Native(path), size, changed);
    if (stamped && input.path == path && input.size == size && input.changed == changed && input.bytes.size() == size)
      return true;
    input.path.clear();
    read = files.paths.ReadInto(path, input.bytes);
    if (read && stamped) {
      input.path = path;
      input.size = size;
      input.changed = changed;
    }
  }
  if (!read) {
    input.path.clear();
    input.bytes.clear();
    ui.Warn("Cannot read " + path + ": " + std::string(left_undone));
  }
  return read;
}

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
