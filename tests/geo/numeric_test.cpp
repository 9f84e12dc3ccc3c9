#include "geo/numeric.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace kvt::geo {
namespace {

TEST(Numeric, NumericValueOfTexts) {
  struct Case {
    std::string text;
    double expected;
  };
  const Case cases[] = {
      {"", 0},     {"   ", 0},      {"abc", 0},           {"-", 0},       {"+", 0},        {".", 0},
      {"12", 12},  {"1 2", 12},     {" \t4\t 2 ", 42},    {"+3", 3},      {"-7", -7},      {" - 5", -5},
      {".5", 0.5}, {"-.25", -0.25}, {"1.2.3", 1.2},       {"12abc", 12},  {"1-2", 1},      {"--3", 0},
      {"+-3", 0},  {"1e3", 1},      {"0.1", 0.1},         {"00250", 250}, {"002.50", 2.5}, {"12 345.6 7", 12345.67},
      {"5.", 5},   {"N47", 0},      {"0113500M", 113500},
  };
  for (const auto& c : cases) EXPECT_EQ(NumericValue(c.text), c.expected) << '"' << c.text << '"';

  EXPECT_EQ(NumericValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumericValue("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumericValue("0." + std::string(400, '0') + "1"), 0.0);
}

// Short numbers take a path without from_chars; both must give the same
// double, last bit included, on either side of that path's limits.
TEST(Numeric, NumericValueAgreesWithFromChars) {
  std::mt19937 next(12345);
  for (int n = 0; n < 20000; ++n) {
    const std::size_t digits = 1 + next() % 24;
    std::string text;
    for (std::size_t i = 0; i < digits; ++i) text += static_cast<char>('0' + next() % 10);
    if (next() % 4 != 0) text.insert(next() % (digits + 1), ".");
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
    EXPECT_EQ(NumericValue(text), expected) << text;
    EXPECT_EQ(NumericValue("-" + text), -expected) << text;
  }
  const std::string edges[] = {"9007199254740992.5",  "9007199254740993.1",   "0.0000000000000000000001",
                               "9999999999999999999", "18446744073709551615", "0.1234567890123456789"};
  for (const std::string& text : edges) {
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
    EXPECT_EQ(NumericValue(text), expected) << text;
  }
}

TEST(Numeric, RoundingHalvesToEven) {
  struct Case {
    double value;
    double expected;
  };
  const Case cases[] = {{0.5, 0},
                        {1.5, 2},
                        {2.5, 2},
                        {3.5, 4},
                        {-0.5, 0},
                        {-1.5, -2},
                        {-2.5, -2},
                        {2.4999, 2},
                        {2.5000001, 3},
                        {-2.6, -3},
                        {7, 7},
                        {1e300, 1e300},
                        {4503599627370497.0, 4503599627370497.0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;

  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct IntCase {
    double value;
    std::int16_t expected16;
    std::int32_t expected32;
  };
  // Out of range saturates; NaN gives 0.
  const IntCase int_cases[] = {
      {2.5, 2, 2},
      {-3.5, -4, -4},
      {32767.4, 32767, 32767},
      {32767.5, 32767, 32768},
      {-32768.5, -32768, -32768},
      {40000, 32767, 40000},
      {-40000, -32768, -40000},
      {2147483647.5, 32767, 2147483647},
      {-2147483648.5, -32768, -2147483647 - 1},
      {1e300, 32767, 2147483647},
      {nan, 0, 0},
  };
  for (const auto& c : int_cases) {
    EXPECT_EQ(RoundToInt16(c.value), c.expected16) << c.value;
    EXPECT_EQ(RoundToInt32(c.value), c.expected32) << c.value;
  }
}

}  // namespace
}  // namespace kvt::geo
