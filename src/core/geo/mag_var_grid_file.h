#pragma once
// Writing magvar.swf from the magnetic model, in the layout MagVarGrid reads:
// an 8-byte header, then 360 columns of longitude 0..359 east, each with 181
// signed 16-bit little-endian values for latitudes -90..90, 182.04 units per
// degree, east variation positive. The header says which day the grid is
// for: "MVD1", the year as 16-bit little-endian, the month, the day.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geo/calendar_date.h"
#include "geo/wmm.h"

namespace kvt::geo {

inline constexpr std::size_t kMagVarGridBytes = 8 + 2 * 360 * 181;

std::array<std::uint8_t, 8> MagVarHeader(const CalendarDate& date);
// The date of a header written by MagVarHeader; nothing for any other
// header (grids from elsewhere are of unknown age).
std::optional<CalendarDate> MagVarHeaderDate(std::span<const std::uint8_t> file_bytes);

// First and last day the model is meant for: its epoch's year and the four after.
CalendarDate ModelFirstDay(const WmmModel& model);
CalendarDate ModelLastDay(const WmmModel& model);

// The grid for the date at sea level (height 0 above the ellipsoid).
std::vector<std::uint8_t> BuildMagVarGrid(const WmmModel& model, const CalendarDate& date);

}  // namespace kvt::geo
