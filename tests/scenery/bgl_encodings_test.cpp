#include "scenery/bgl/bgl_encodings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/bgl_builder.h"

namespace kvt::scenery {
namespace {

TEST(BglEncodings, PackedLatitudeAndLongitude) {
  struct Case {
    std::int32_t raw;
    double lat, lon;
  };
  const Case cases[] = {
      {0, 90.0, -180.0},          {268435456, 0.0, -60.0},
      {402653184, -45.0, 0.0},    {536870912, -90.0, 60.0},
      {805306368, -180.0, 180.0}, {-1, 90.0 + 180.0 / 536870912.0, -180.0 - 360.0 / 805306368.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(DecodeLat(c.raw), c.lat) << c.raw;
    EXPECT_DOUBLE_EQ(DecodeLon(c.raw), c.lon) << c.raw;
  }
}

TEST(BglEncodings, Identifiers) {
  struct Case {
    std::uint32_t raw;
    bool shifted;
    const char* text;
  };
  const std::uint32_t zzzzz = 37u * (38u * 38u * 38u * 38u + 38u * 38u * 38u + 38u * 38u + 38u + 1u);
  const Case cases[] = {
      {157977, false, "0VD9"},                      // digits 0, 2, 33, 15, 11 from the top
      {5055264, true, "0VD9"},                      // the same, shifted
      {5055264 + 31, true, "0VD9"},                 // the low 5 bits are dropped
      {12u * 38 * 38 + 1u * 38 + 13, false, "AB"},  // a digit 1 inside leaves no gap
      {0, false, ""},
      {0, true, ""},
      {zzzzz << 5, true, "ZZZZZ"},  // bit 31 set: must read unsigned
      {(12u * 38 * 38 * 38 * 38 + 32u * 38 * 38 * 38 + 29u * 38 * 38 + 12u * 38 + 21u) << 5, true, "AURAJ"},
      {38u * 38 * 38 * 38 * 38 + 12, false, "A"},  // a sixth digit is not part of the text
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeIdent(c.raw, c.shifted), c.text) << c.raw;
}

TEST(BglEncodings, IdentifiersRoundTripThroughTheBuilder) {
  for (const char* text : {"KSEA", "EGLL", "Z9", "YSSY", "W00", "ZZZZZ", "UUEE", "00AB1"}) {
    EXPECT_EQ(DecodeIdent(test::EncodeIdent(text, true), true), text);
    EXPECT_EQ(DecodeIdent(test::EncodeIdent(text, false), false), text);
  }
}

TEST(BglEncodings, Feet) {
  struct Rounded {
    std::int32_t millimetres;
    std::int32_t feet;
  };
  const Rounded rounded[] = {
      {125600, 410},                             // 125 m (rounded down first) x 3.2809 = 410.11
      {4100, 13},                                // 4 x 3.2809 = 13.12
      {999, 0},      {0, 0},          {-1, -3},  // -1 m: metres are rounded down, not toward zero
      {-1000, -3},   {1000000, 3281},            // 3280.9
  };
  for (const auto& c : rounded) EXPECT_EQ(FeetRounded(c.millimetres), c.feet) << c.millimetres;

  struct Floored {
    double metres;
    std::optional<std::int32_t> feet;
  };
  const Floored floored[] = {
      {125.6, 412},    // 412.08
      {3000.0, 9842},  // 9842.7
      {45.0, 147},     // 147.64
      {0.0, 0},       {-0.1, -1}, {1e10, std::nullopt}, {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : floored) EXPECT_EQ(FeetFloored(c.metres), c.feet) << c.metres;
}

TEST(BglEncodings, FrequencyThroughItsFirstSixDigits) {
  struct Case {
    std::int32_t hertz;
    float mhz;
  };
  const Case cases[] = {
      {118100000, 118.1f},
      {110300000, 110.3f},
      {127600000, 127.6f},
      {118125000, 118.125f},
      {118127500, 118.127f},  // the seventh digit is cut, not rounded
      {1181000, 118.1f},      // fewer digits read the same way
      {12345, 12.345f},
      {0, 0.0f},
      // a minus sign is one of the six characters
      {-118300000, -11.83f},
      {-5, -0.005f},
      {-2147483647 - 1, -21.474f},
      {2147483647, 214.748f},
  };
  for (const auto& c : cases) EXPECT_EQ(FrequencyMHz(c.hertz), c.mhz) << c.hertz;
}

TEST(BglEncodings, SubrecordTextDropsNulsWhereverTheyStand) {
  const std::uint8_t bytes[] = {'A', 0, 'B', ' ', 0, 'C', 0, 0};
  EXPECT_EQ(SubrecordText(bytes), "AB C");
  EXPECT_EQ(SubrecordText({}), "");
}

}  // namespace
}  // namespace kvt::scenery
