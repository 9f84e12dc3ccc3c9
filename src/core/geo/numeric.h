#pragma once
// Numeric value of a text and the rounding of reals to integers.
#include <cstdint>
#include <string_view>

namespace kvt::geo {

// Blanks and tabs are skipped wherever they stand; an optional sign, digits
// and one decimal point are taken up to the first other character; a text
// without leading digits is 0. A minus sign on zero gives -0; digits beyond
// the range of a double give infinity.
double NumericValue(std::string_view text);

// Nearest integer, halves to even. The integer forms saturate at the ends
// of their range and give 0 for NaN.
double RoundHalfEven(double value);
std::int16_t RoundToInt16(double value);  // halves to even, then 16 bits
std::int32_t RoundToInt32(double value);  // halves to even, then 32 bits

}  // namespace kvt::geo
