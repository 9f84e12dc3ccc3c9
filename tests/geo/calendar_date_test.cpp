#include "geo/calendar_date.h"

#include <gtest/gtest.h>

namespace kvt::geo {
namespace {

TEST(CalendarDate, ParsesOnlyRealDays) {
  struct Case {
    const char* text;
    std::optional<CalendarDate> expected;
  };
  const Case cases[] = {
      {"2025-01-01", CalendarDate{2025, 1, 1}},
      {"2028-02-29", CalendarDate{2028, 2, 29}},  // leap year
      {"2029-12-31", CalendarDate{2029, 12, 31}},
      {"2027-02-29", std::nullopt},
      {"2100-02-29", std::nullopt},  // a century is no leap year
      {"2000-02-29", CalendarDate{2000, 2, 29}},
      {"2025-13-01", std::nullopt},
      {"2025-04-31", std::nullopt},
      {"2025-00-10", std::nullopt},
      {"2025-1-1", std::nullopt},
      {"2025/01/01", std::nullopt},
      {"+025-01-01", std::nullopt},
      {"2025-01-01x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIsoDate(c.text), c.expected) << c.text;
}

TEST(CalendarDate, DecimalYearCountsTheDaysBefore) {
  struct Case {
    CalendarDate date;
    double year;
  };
  const Case cases[] = {
      {{2025, 1, 1}, 2025.0},
      {{2025, 7, 2}, 2025 + 182 / 365.0},
      {{2028, 7, 2}, 2028 + 183 / 366.0},
      {{2029, 12, 31}, 2029 + 364 / 365.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(DecimalYear(c.date), c.year) << FormatIsoDate(c.date);
}

TEST(CalendarDate, FormatsAndToday) {
  EXPECT_EQ(FormatIsoDate({2026, 3, 9}), "2026-03-09");
  EXPECT_TRUE(IsValidDate(Today()));
}

}  // namespace
}  // namespace kvt::geo
