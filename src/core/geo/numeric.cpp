#include "geo/numeric.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kvt::geo {

double NumericValue(std::string_view text) {
  // Collect the number without its sign; blanks and tabs never end it.
  std::string digits;
  bool negative = false;
  bool seen_sign = false;
  bool seen_digit = false;
  bool seen_point = false;
  bool whole_digit = false;  // a non-zero digit before the point
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    if ((c == '+' || c == '-') && !seen_sign && digits.empty()) {
      seen_sign = true;
      negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      seen_digit = true;
      if (!seen_point && c != '0') whole_digit = true;
      digits.push_back(c);
    } else if (c == '.' && !seen_point) {
      seen_point = true;
      digits.push_back(c);
    } else {
      break;
    }
  }
  if (!seen_digit) return 0.0;
  // from_chars ignores the locale, which the window toolkit may have set.
  double value = 0.0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) value = whole_digit ? std::numeric_limits<double>::infinity() : 0.0;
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
