#include "dafif/dat/dafif_record.h"

#include "app/app_state.h"
#include "geo/numeric.h"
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

std::optional<std::vector<std::uint8_t>> ReadDafifInput(AppState& state, Ui& ui, std::string_view name,
                                                        std::string_view left_undone) {
  std::string path = state.DafifFile(name);
  std::optional<std::vector<std::uint8_t>> bytes;
  if (state.paths.FileExists(path)) bytes = state.paths.ReadAll(path);
  if (!bytes) ui.Warn("Cannot read " + path + ": " + std::string(left_undone));
  return bytes;
}

}  // namespace kvt::dafif
