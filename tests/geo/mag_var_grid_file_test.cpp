#include "geo/mag_var_grid_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "geo/mag_var.h"
#include "geo/wmm_coefficients.h"

namespace kvt::geo {
namespace {

TEST(MagVarGridFile, HeaderCarriesTheDate) {
  auto header = MagVarHeader({2027, 6, 15});
  EXPECT_EQ(header, (std::array<std::uint8_t, 8>{'M', 'V', 'D', '1', 0xEB, 0x07, 6, 15}));
  EXPECT_EQ(MagVarHeaderDate(header), (CalendarDate{2027, 6, 15}));

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case unknown[] = {
      {"another program's header", {'K', 'V', 'T', 'M', 'A', 'G', 'V', '1'}},
      {"zeros", std::vector<std::uint8_t>(8, 0)},
      {"short", {'M', 'V', 'D', '1', 0xEB, 0x07, 6}},
      {"no such day", {'M', 'V', 'D', '1', 0xEB, 0x07, 2, 30}},
  };
  for (const auto& c : unknown) EXPECT_FALSE(MagVarHeaderDate(c.bytes).has_value()) << c.what;
}

TEST(MagVarGridFile, ModelYears) {
  EXPECT_EQ(ModelFirstDay(BuiltInWmm()), (CalendarDate{2025, 1, 1}));
  EXPECT_EQ(ModelLastDay(BuiltInWmm()), (CalendarDate{2029, 12, 31}));
}

TEST(MagVarGridFile, LookupReadsTheModelsDeclination) {
  const CalendarDate date{2026, 1, 1};
  std::vector<std::uint8_t> bytes = BuildMagVarGrid(BuiltInWmm(), date);
  ASSERT_EQ(bytes.size(), kMagVarGridBytes);
  EXPECT_EQ(MagVarHeaderDate(bytes), date);
  MagVarGrid grid;
  grid.LoadBytes(bytes);
  const double year = DecimalYear(date);
  // Whole-degree points, west longitudes and both poles; one unit is 1/182.04 degree.
  struct Case {
    int lat, lon;
  };
  const Case cases[] = {{47, 8}, {-34, -71}, {0, 0}, {64, -22}, {-90, 0}, {90, 359}, {89, -100}, {-60, 140}};
  for (const auto& c : cases) {
    double expected = WmmDeclination(BuiltInWmm(), year, c.lat, c.lon < 0 ? c.lon + 360 : c.lon, 0.0);
    EXPECT_NEAR(grid.GetMagVar(c.lat, c.lon), expected, 0.5 / 182.04 + 1e-9) << c.lat << "," << c.lon;
  }
  // Every value is within +-180 degrees: none is the stray minimum of a bad conversion.
  for (std::size_t at = 8; at < bytes.size(); at += 2) {
    auto v = static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
    EXPECT_NE(v, INT16_MIN) << at;
  }
}

}  // namespace
}  // namespace kvt::geo
