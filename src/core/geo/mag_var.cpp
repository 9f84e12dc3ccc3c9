#include "geo/mag_var.h"

#include "io/path_layer.h"

namespace kvt::geo {

bool MagVarGrid::Load(const PathLayer& paths, std::string_view file_text) {
  auto bytes = paths.ReadAll(file_text);
  bytes_ = bytes.value_or(std::vector<std::uint8_t>{});
  return bytes || !paths.FileExists(file_text);
}

double MagVarGrid::GetMagVar(int lat, int lon) const {
  if (lon < 0) lon += 360;
  // The offset is a 32-bit value; one that does not fit gives no value.
  std::int64_t offset = 8 + 2 * (181 * static_cast<std::int64_t>(lon) + lat + 90);
  if (offset < 0 || offset > INT32_MAX) return 0.0;
  auto at = static_cast<std::size_t>(offset);
  if (bytes_.size() < 2 || at > bytes_.size() - 2) return 0.0;
  auto value = static_cast<std::int16_t>(bytes_[at] | (bytes_[at + 1] << 8));
  return value / 182.04;
}

}  // namespace kvt::geo
