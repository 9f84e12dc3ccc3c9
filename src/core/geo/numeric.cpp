#include "geo/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace kvt::geo {

namespace {

// The collected number, sign apart, through from_chars: any length.
double FromCollected(std::string_view text, bool& negative) {
  std::string digits;
  bool seen_sign = false;
  bool whole_digit = false;  // a non-zero digit before the point
  bool seen_point = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    if ((c == '+' || c == '-') && !seen_sign && digits.empty()) {
      seen_sign = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      if (!seen_point && c != '0') whole_digit = true;
      digits.push_back(c);
    } else if (c == '.' && !seen_point) {
      seen_point = true;
      digits.push_back(c);
    } else {
      break;
    }
  }
  // from_chars ignores the locale, which the window toolkit may have set.
  double value = 0.0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) value = whole_digit ? std::numeric_limits<double>::infinity() : 0.0;
  return value;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double NumericValue(std::string_view text) {
  // The number without its sign; blanks and tabs never end it.
  bool negative = false;
  bool seen_sign = false;
  bool seen_point = false;
  bool collected = false;  // a digit or the point taken
  std::size_t digit_count = 0, fraction_digits = 0;
  std::uint64_t mantissa = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    if ((c == '+' || c == '-') && !seen_sign && !collected) {
      seen_sign = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      collected = true;
      if (++digit_count <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (seen_point) ++fraction_digits;
    } else if (c == '.' && !seen_point) {
      collected = true;
      seen_point = true;
    } else {
      break;
    }
  }
  if (digit_count == 0) return 0.0;
  double value = 0.0;
  // Exact integers and one division of exact doubles are rounded once, as
  // from_chars rounds: the same value without the text.
  if (digit_count <= 19 && fraction_digits == 0) {
    value = static_cast<double>(mantissa);
  } else if (digit_count <= 19 && mantissa <= (std::uint64_t{1} << 53) && fraction_digits <= 22) {
    value = static_cast<double>(mantissa) / kPowersOfTen[fraction_digits];
  } else {
    value = FromCollected(text, negative);
  }
  return negative ? -value : value;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double down = std::floor(value);
  double frac = value - down;  // exact
  if (frac > 0.5) return down + 1.0;
  if (frac < 0.5) return down;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

namespace {

// Out of range saturates; NaN gives 0.
template <typename Int>
Int RoundSaturated(double value) {
  if (std::isnan(value)) return 0;
  double r = RoundHalfEven(value);
  constexpr auto lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr auto hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (r <= lo) return std::numeric_limits<Int>::min();
  if (r >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(r);
}

}  // namespace

std::int16_t RoundToInt16(double value) { return RoundSaturated<std::int16_t>(value); }
std::int32_t RoundToInt32(double value) { return RoundSaturated<std::int32_t>(value); }

}  // namespace kvt::geo
