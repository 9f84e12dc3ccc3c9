#pragma once
// Calendar dates as the magnetic model and the variation grid use them.
#include <optional>
#include <string>
#include <string_view>

namespace kvt::geo {

struct CalendarDate {
  int year = 0, month = 0, day = 0;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

bool IsValidDate(const CalendarDate& d);
// "YYYY-MM-DD" of a real day; nothing otherwise.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(const CalendarDate& d);
// The year plus the fraction of it before the day, as the model counts time.
double DecimalYear(const CalendarDate& d);
// The local date of the machine.
CalendarDate Today();

}  // namespace kvt::geo
