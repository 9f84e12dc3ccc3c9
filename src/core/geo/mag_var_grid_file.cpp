#include "geo/mag_var_grid_file.h"

#include <algorithm>
#include <cmath>

namespace kvt::geo {

namespace {
constexpr std::uint8_t kMagic[4] = {'M', 'V', 'D', '1'};
}

std::array<std::uint8_t, 8> MagVarHeader(const CalendarDate& date) {
  return {kMagic[0],
          kMagic[1],
          kMagic[2],
          kMagic[3],
          static_cast<std::uint8_t>(date.year & 0xFF),
          static_cast<std::uint8_t>((date.year >> 8) & 0xFF),
          static_cast<std::uint8_t>(date.month),
          static_cast<std::uint8_t>(date.day)};
}

std::optional<CalendarDate> MagVarHeaderDate(std::span<const std::uint8_t> file_bytes) {
  if (file_bytes.size() < 8 || !std::equal(kMagic, kMagic + 4, file_bytes.begin())) return std::nullopt;
  CalendarDate d{file_bytes[4] | (file_bytes[5] << 8), file_bytes[6], file_bytes[7]};
  if (!IsValidDate(d)) return std::nullopt;
  return d;
}

CalendarDate ModelFirstDay(const WmmModel& model) { return {static_cast<int>(std::floor(model.epoch)), 1, 1}; }

CalendarDate ModelLastDay(const WmmModel& model) { return {static_cast<int>(std::floor(model.epoch)) + 4, 12, 31}; }

std::vector<std::uint8_t> BuildMagVarGrid(const WmmModel& model, const CalendarDate& date) {
  std::vector<std::uint8_t> out;
  out.reserve(kMagVarGridBytes);
  auto header = MagVarHeader(date);
  out.insert(out.end(), header.begin(), header.end());
  const double year = DecimalYear(date);
  for (int lon = 0; lon < 360; ++lon) {
    for (int lat = -90; lat <= 90; ++lat) {
      double d = WmmDeclination(model, year, lat, lon, 0.0);
      if (!std::isfinite(d)) d = 0;
      // Nearest unit, halves to even; 180 degrees is 32767.2 units.
      double units = std::clamp(std::nearbyint(d * 182.04), -32767.0, 32767.0);
      auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(units));
      out.push_back(static_cast<std::uint8_t>(v & 0xFF));
      out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
  }
  return out;
}

}  // namespace kvt::geo
