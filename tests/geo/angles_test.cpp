#include "geo/angles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kvt::geo {
namespace {

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(Angles, ModPositiveCourseAngleAndNormalize) {
  EXPECT_EQ(ModPositive(-kTwoPi, kTwoPi), kTwoPi);  // an exact negative multiple gives x
  EXPECT_EQ(ModPositive(0, 5), 0);
  EXPECT_DOUBLE_EQ(ModPositive(7, kTwoPi), 7 - kTwoPi);
  EXPECT_DOUBLE_EQ(ModPositive(-1, kTwoPi), kTwoPi - 1);

  EXPECT_EQ(GetCourseAngle(1, 0), kPi / 2);
  EXPECT_EQ(GetCourseAngle(0, 0), kThreePi / 2);
  EXPECT_EQ(GetCourseAngle(-1, 0), kThreePi / 2);
  EXPECT_EQ(GetCourseAngle(0, 1), kTwoPi);  // due north before folding
  EXPECT_DOUBLE_EQ(GetCourseAngle(1, 1), std::atan(1.0));
  EXPECT_DOUBLE_EQ(GetCourseAngle(1, -1), std::atan(-1.0) + kPi);
  EXPECT_DOUBLE_EQ(GetCourseAngle(-1, 1), std::atan(-1.0) + kTwoPi);

  EXPECT_EQ(Normalize360(360), 360);
  EXPECT_EQ(Normalize360(725), 365);  // one turn only
  EXPECT_EQ(Normalize360(-10), 350);
  EXPECT_EQ(Normalize360(-400), -40);
  EXPECT_EQ(MinValue(2, 1), 1);
  EXPECT_EQ(MinValue(1, 2), 1);
}

TEST(Angles, ArcCos) {
  EXPECT_EQ(ArcCos(1.0000001), 0);
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_EQ(ArcCos(0), 1.5707963);
  EXPECT_DOUBLE_EQ(ArcCos(0.5), std::atan(std::sqrt(1 - 0.25) / 0.5));
  EXPECT_DOUBLE_EQ(ArcCos(-0.5), std::atan(std::sqrt(1 - 0.25) / -0.5) + kPi);
  // Where x squared rounds to 1 the root is 0; the angle must still be pi.
  EXPECT_EQ(ArcCos(-1), kPi);
  EXPECT_EQ(ArcCos(-1.5), kPi);
  EXPECT_EQ(ArcCos(-0.99999999), kPi);
}

// Expected courses and distances come from a separate model of the same
// arithmetic (32-bit holds, double trigonometry); courses are compared bit
// for bit because the databases store them.
TEST(Angles, RhumbCourseAndDistances) {
  struct Case {
    double lat1, lon1, lat2, lon2;
    std::uint32_t course_bits;
    double rhumb_nm, great_circle_nm;
  };
  const Case cases[] = {
      {50, 10, 50, 10, 0x41F40F69, 0.0007134909269132443, 0.0},  // same point: 30.5
      {50, 10, 51, 10, 0x39B3707C, 59.99986608935608, 59.999334615252224},
      {50, 10, 49, 10, 0x4333FFE9, 60.000070995034676, 59.999334615252224},
      {0, 0, 0, 180, 0x42B40000, 10799.999665142812, 10799.999665142812},  // tie: east, 90
      {47.5, 8.25, 51.1, -0.2, 0x4397963E, 394.7509947202881, 394.54529503218777},
      {-33.9, 151.2, -37.8, 144.9, 0x43689E70, 385.42980978775995, 385.36336912147533},
      {40.6, -73.8, 51.5, -0.45, 0x429BB775, 3109.402486648298, 2991.2778463344143},
      {10, 179.5, 11, -179.5, 0x42321065, 84.14506119603156, 84.14732796510104},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2);
    EXPECT_EQ(Bits(GetRhumbCourse(c.lat1, c.lon1, c.lat2, c.lon2)), c.course_bits);
    EXPECT_NEAR(GetRhumbDistance(c.lat1, c.lon1, c.lat2, c.lon2), c.rhumb_nm, 1e-9);
    EXPECT_NEAR(GetGreatCircleDistance(c.lat1, c.lon1, c.lat2, c.lon2), c.great_circle_nm, 1e-9);
  }
  // Due north and south: the nudged longitude puts the course just east.
  EXPECT_NEAR(GetRhumbCourse(0, 0, 1, 0), 0.0006, 0.0001);
  EXPECT_NEAR(GetRhumbCourse(1, 0, 0, 0), 179.9994, 0.0001);
  EXPECT_NEAR(GetRhumbDistance(0, 0, 0, 1), 60.0, 1e-5);  // along the equator
  // From the south pole the course is nearly north and the distance sound.
  EXPECT_NEAR(GetRhumbCourse(-90, 0, 10, 20), 1.1589284, 1e-6);
  EXPECT_NEAR(GetRhumbDistance(-90, 0, 10, 20), 6001.2275, 1e-3);
}

TEST(Angles, GreatCircleDistanceComesInCoarseSteps) {
  struct Case {
    double miles_north;
    double expected;
  };
  const Case cases[] = {{0.5, 0},
                        {0.58, 0},
                        {0.6, 0.8392936595279731},
                        {0.85, 0.8392936595279731},
                        {2.0, 2.0558412850124217},
                        {60, 59.999334615252224}};
  for (const auto& c : cases)
    EXPECT_NEAR(GetGreatCircleDistance(50, 10, 50 + c.miles_north / 60, 10), c.expected, 1e-9) << c.miles_north;
}

TEST(Angles, FaultsGiveCourseZeroAndNoDistance) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(GetRhumbCourse(100, 0, 10, 10), 0.0f);  // beyond the pole: log of a negative
  EXPECT_EQ(GetRhumbCourse(nan, 0, 10, 10), 0.0f);
  EXPECT_EQ(GetRhumbCourse(0, inf, 10, 10), 0.0f);
  EXPECT_EQ(GetRhumbCourse(0, 1e39, 10, 10), 0.0f);  // too large for a 32-bit float
  EXPECT_TRUE(std::isnan(GetRhumbDistance(100, 0, 10, 10)));
  EXPECT_FALSE(GetRhumbDistance(100, 0, 10, 10) < 20);
}

TEST(Angles, ProjectPosition) {
  struct Case {
    double lat, lon, course, distance;
    std::uint32_t lat_bits, lon_bits;
  };
  const Case cases[] = {
      {50, 10, 90, 60, 0x42480007, 0x4138E423},  // about 50.0000267, 11.5557
      {47.5, 8.25, 123, 25.5, 0x423D12FC, 0x410C6C48},
      {-33.9, 151.2, 270, 100, 0xC20799BC, 0x43153128},
      {60, 0, 45, 3.7, 0x42702CA7, 0x3DB2B73C},
  };
  for (const auto& c : cases) {
    auto [lat2, lon2] = ProjectPosition(c.lat, c.lon, c.course, c.distance);
    EXPECT_EQ(Bits(lat2), c.lat_bits) << c.lat << "," << c.lon << " " << c.course;
    EXPECT_EQ(Bits(lon2), c.lon_bits) << c.lat << "," << c.lon << " " << c.course;
  }
  auto [lat, lon] = ProjectPosition(50, 10, 90, 60);
  EXPECT_NEAR(lat, 50.0000267, 1e-6);
  EXPECT_NEAR(lon, 11.5557, 1e-4);

  // A failing step leaves its output at 0 and the next step goes on.
  auto [lat_nan, lon_after] = ProjectPosition(std::numeric_limits<double>::quiet_NaN(), 10, 90, 60);
  EXPECT_EQ(lat_nan, 0.0f);
  EXPECT_NEAR(lon_after, 11.0f, 1e-5);
  auto [lat_big, lon_big] = ProjectPosition(50, 10, 90, 1e300);  // beyond 32-bit floats
  EXPECT_EQ(lat_big, 0.0f);
  EXPECT_EQ(lon_big, 0.0f);
}

}  // namespace
}  // namespace kvt::geo
