#include "dafif/dat/dafif_record.h"

#include "geo/mag_var.h"
#include "geo/numeric.h"
#include "io/byte_cursor.h"
#include "io/path_layer.h"
#include "io/ui.h"

namespace kvt::dafif {

std::string_view Column(std::string_view record, std::size_t first, std::size_t width) {
  std::size_t at = first - 1;
  if (first == 0 || at >= record.size()) return {};
  return record.substr(at, width);
}

std::int16_t FieldInt16(std::string_view field) { return geo::RoundToInt16(geo::NumericValue(field)); }
std::int32_t FieldInt32(std::string_view field) { return geo::RoundToInt32(geo::NumericValue(field)); }

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ForEachType1Record(std::span<const std::uint8_t> bytes, std::string_view file, std::string_view status, Ui& ui,
                        const std::function<void(std::string_view record)>& on_record) {
  const std::string kind(file.substr(0, file.find('.')));
  std::size_t count = 0;
  ByteCursor in(bytes);
  while (in.left() >= 2) {
    std::size_t start = in.pos();
    if (count % 1000 == 0) ui.SetStatus(std::string(status) + "\rRecord: " + std::to_string(count));
    if (geo::NumericValue(AsText(in.Bytes(2, (kind + " record type").c_str()))) != 1) break;
    if (in.left() < kRecordLength - 2) {
      ui.Warn(std::string(file) + " ends inside a record; its last " + std::to_string(bytes.size() - start) +
              " bytes are passed over");
      break;
    }
    in.Skip(kRecordLength - 2, (kind + " record").c_str());
    ++count;
    on_record(AsText(bytes.subspan(start, kRecordLength)));
  }
}

std::optional<std::vector<std::uint8_t>> ReadDafifInput(const ProgramFiles& files, Ui& ui, std::string_view name,
                                                        std::string_view left_undone) {
  std::string path = files.folder.DafifFile(name);
  std::optional<std::vector<std::uint8_t>> bytes;
  if (files.paths.FileExists(path)) bytes = files.paths.ReadAll(path);
  if (!bytes) ui.Warn("Cannot read " + path + ": " + std::string(left_undone));
  return bytes;
}

bool ReadMagVarGrid(geo::MagVarGrid& grid, const ProgramFiles& files, Ui& ui, std::string_view left_undone) {
  const std::string path = files.folder.File("magvar.swf");
  if (grid.Load(files.paths, path)) return true;
  ui.Warn("Cannot read " + path + ": " + std::string(left_undone));
  return false;
}

}  // namespace kvt::dafif
