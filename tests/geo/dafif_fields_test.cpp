#include "geo/dafif_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kvt::geo {
namespace {

using namespace std::string_literals;

TEST(DafifFields, StripNullsDropsOnlyNuls) {
  EXPECT_EQ(StripNulls("ABC\0\0 "s), "ABC");
  EXPECT_EQ(StripNulls(" A\tB\0C "s), "A\tBC");
  EXPECT_EQ(StripNulls("\0 \0"s), "");
  EXPECT_EQ(StripNulls("\xE9t\xE9"), "\xE9t\xE9");
}

TEST(DafifFields, Coordinates) {
  struct Case {
    std::string field;
    bool longitude;
    float expected;
  };
  const float n47 = static_cast<float>(47 + 30 / 60.0 + 15 / 3600.0);
  const Case cases[] = {
      {"N47301520", false, n47},  // hundredths ignored
      {"S47301520", false, -n47},
      {"n47301520", false, n47},  // only an upper-case letter negates
      {"  N47301520  ", false, n47},
      {"N4730", false, 47.5f},  // missing seconds count 0
      {"NAB301520", false, static_cast<float>(0 + 30 / 60.0 + 15 / 3600.0)},
      {"N4 3 1520", false, static_cast<float>(4 + 3 / 60.0 + 15 / 3600.0)},  // blanks never end a part
      {"N+7301520", false, static_cast<float>(7 + 30 / 60.0 + 15 / 3600.0)},
      {"N-7301520", false, static_cast<float>(-7 + 30 / 60.0 + 15 / 3600.0)},
      {"N4.5301520", false, static_cast<float>(4 + 53 / 60.0 + 1 / 3600.0)},  // 4. rounds to 4, "53", "01"
      {"", false, 0},
      {"         ", false, 0},
      {"0", false, 0},
      {"W122180000", true, -122.3f},
      {"E000000000", true, 0},
      {"E0083015", true, static_cast<float>(8 + 30 / 60.0 + 15 / 3600.0)},
      {"w122180000", true, 122.3f},
      {"", true, 0},
      {"0", true, 0},
  };
  for (const auto& c : cases) {
    float got = c.longitude ? ParseDafifLon(c.field) : ParseDafifLat(c.field);
    EXPECT_EQ(got, c.expected) << '"' << c.field << '"';
  }
  EXPECT_NEAR(ParseDafifLat("N47301520"), 47.504167f, 1e-5);
  // The hemisphere letter negates whatever the digits give, zero included.
  EXPECT_TRUE(std::signbit(ParseDafifLat("S00000000")));
  EXPECT_FALSE(std::signbit(ParseDafifLat("N00000000")));
}

TEST(DafifFields, ImpliedDecimal) {
  struct Case {
    std::string field;
    float expected;
  };
  const Case cases[] = {
      {"00250", 2.5f}, {"12345", 123.45f}, {" 00250 ", 2.5f}, {"1234", 123.4f}, {"123", 123}, {"", 0},
      {"     ", 0},    {"0", 0},           {"5", 5},          {"12", 12},       {"0A250", 0}, {"00X50", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseImpliedDecimal(c.field), c.expected) << '"' << c.field << '"';
}

}  // namespace
}  // namespace kvt::geo
