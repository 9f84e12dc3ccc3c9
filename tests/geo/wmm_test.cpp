// The magnetic model against the published test values of WMM2025.
#include "geo/wmm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geo/wmm_coefficients.h"
#include "support/temp_folder.h"

namespace kvt::geo {
namespace {

const std::filesystem::path kWmmData = std::filesystem::path(KVT_REALDATA_DIR) / "wmm";

// Rows of numbers of a test value file; comment lines start with '#'.
std::vector<std::vector<double>> NumberRows(const std::filesystem::path& file) {
  std::vector<std::vector<double>> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<double> row;
    std::string w;
    while (words >> w) row.push_back(w == "NaN" ? NAN : std::stod(w));
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

double AngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(Wmm, BuiltInCoefficientsAreTheShippedModel) {
  const WmmModel& m = BuiltInWmm();
  EXPECT_EQ(m.name, "WMM-2025");
  EXPECT_EQ(m.epoch, 2025.0);
  EXPECT_EQ(m.max_degree, 12);
  EXPECT_EQ(m.g[1], -29351.8);  // n 1 m 0
  EXPECT_EQ(m.h[2], 4545.4);    // n 1 m 1
  EXPECT_EQ(m.h_dot[12 * 13 / 2 + 12], -0.1);
  if (!std::filesystem::exists(kWmmData / "WMM.COF")) GTEST_SKIP() << "no published coefficient file";
  std::ifstream in(kWmmData / "WMM.COF", std::ios::binary);
  std::string published((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(BuiltInWmmCoefficientText(), published);
}

TEST(Wmm, RefusesCoefficientTextsItCannotRead) {
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"header only", "    2025.0            WMM-2025        11/13/2024\n"},
      {"no epoch", "WMM-2025 2025.0\n  1  0  -29351.8 0.0 12.0 0.0\n"},
      {"short row", "2025.0 WMM-2025\n  1  0  -29351.8 0.0 12.0\n"},
      {"order above degree", "2025.0 WMM-2025\n  1  2  -29351.8 0.0 12.0 0.0\n"},
      {"degree 0", "2025.0 WMM-2025\n  0  0  1.0 0.0 0.0 0.0\n"},
      {"letters", "2025.0 WMM-2025\n  1  0  -29351.8x 0.0 12.0 0.0\n"},
      {"only the end marker", "2025.0 WMM-2025\n999999999999999999\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseWmmCoefficients(c.text).has_value()) << c.what;

  auto dipole = ParseWmmCoefficients("2020.0 TEST\r\n  1  0  -30000.0 0.0 10.0 0.0\r\n9999999999\r\n 2 0 5 5 5 5\r\n");
  ASSERT_TRUE(dipole.has_value()) << "CR LF lines; rows after the end marker are not read";
  EXPECT_EQ(dipole->max_degree, 1);
  EXPECT_EQ(dipole->g_dot[1], 10.0);
}

TEST(Wmm, DeclinationOfEveryPublishedTestPoint) {
  auto file = kWmmData / "WMM2025_FINAL_TEST_VALUES_HIGHPREC.txt";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no published test values";
  // year, height km, lat, lon, declination, ...
  auto rows = NumberRows(file);
  ASSERT_EQ(rows.size(), 100u);
  double worst = 0;
  for (const auto& r : rows) {
    double d = WmmDeclination(BuiltInWmm(), r[0], r[2], r[3], r[1]);
    double diff = std::abs(AngleDifference(d, r[4]));
    worst = std::max(worst, diff);
    EXPECT_LE(diff, 0.01) << r[0] << " " << r[1] << "km " << r[2] << "," << r[3] << ": " << d << " vs " << r[4];
  }
  RecordProperty("largest_difference_deg", std::to_string(worst));
}

TEST(Wmm, FieldOfTheReportTable) {
  auto file = kWmmData / "WMM2025_TEST_VALUE_TABLE_FOR_REPORT.txt";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no published test table";
  // year, height km, lat, lon, X, Y, Z, H, F, I, D, ...
  auto rows = NumberRows(file);
  ASSERT_EQ(rows.size(), 12u);
  for (const auto& r : rows) {
    MagneticField f = WmmField(BuiltInWmm(), r[0], r[2], r[3], r[1]);
    std::string where = std::to_string(r[0]) + " " + std::to_string(r[2]) + "," + std::to_string(r[3]);
    // The table gives 0.1 nT and 0.01 degrees.
    EXPECT_NEAR(f.x, r[4], 0.051) << where;
    EXPECT_NEAR(f.y, r[5], 0.051) << where;
    EXPECT_NEAR(f.z, r[6], 0.051) << where;
    EXPECT_LE(std::abs(AngleDifference(WmmDeclination(BuiltInWmm(), r[0], r[2], r[3], r[1]), r[10])), 0.01) << where;
  }
}

TEST(Wmm, PolesGiveFiniteValues) {
  for (double lat : {90.0, -90.0}) {
    for (double lon : {0.0, 45.0, 180.0, 359.0}) {
      MagneticField f = WmmField(BuiltInWmm(), 2027.0, lat, lon, 0.0);
      EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z)) << lat << "," << lon;
      // Next to the pole the field is nearly the same: no jump at the pole.
      MagneticField near = WmmField(BuiltInWmm(), 2027.0, lat > 0 ? 89.9999 : -89.9999, lon, 0.0);
      EXPECT_NEAR(f.x, near.x, 1.0);
      EXPECT_NEAR(f.y, near.y, 1.0);
      EXPECT_NEAR(f.z, near.z, 1.0);
    }
  }
}

}  // namespace
}  // namespace kvt::geo
