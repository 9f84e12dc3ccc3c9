#pragma once
// Value encodings of compiled scenery files, shared by every record decoder.
// Pure functions: no state, no input reading.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "geo/numeric.h"

namespace kvt::scenery {

// Feet per metre as the map program has always used it (not 3.28084).
inline constexpr double kFeetPerMetre = 3.2809;

// Packed latitude: 0 is the north pole, 2^29 the south pole.
inline double DecodeLat(std::int32_t raw) { return 90.0 - static_cast<double>(raw) * 180.0 / 536870912.0; }

// Packed longitude: 0 is -180, 3 * 2^28 is +180.
inline double DecodeLon(std::int32_t raw) { return static_cast<double>(raw) * 360.0 / 805306368.0 - 180.0; }

// Five base-38 digits, lowest first; the shifted form carries 5 more bits
// below them. Read unsigned: a shifted identifier starting with U to Z has
// bit 31 set. Digits 0 and 1 give no character, wherever they stand.
// The characters into `out`, their count returned: no string for the many
// identifiers that go straight into a short field.
inline std::size_t DecodeIdentInto(std::uint32_t raw, bool shifted, char (&out)[5]) {
  std::uint32_t v = shifted ? raw >> 5 : raw;
  if (v == 0) return 0;  // most runway ends name no ILS
  std::uint32_t digits[5];
  for (auto& d : digits) {
    d = v % 38;
    v /= 38;
  }
  std::size_t n = 0;
  for (int k = 4; k >= 0; --k) {
    std::uint32_t d = digits[k];
    if (d >= 2 && d <= 11)
      out[n++] = static_cast<char>('0' + (d - 2));
    else if (d >= 12)
      out[n++] = static_cast<char>('A' + (d - 12));
  }
  return n;
}

inline std::string DecodeIdent(std::uint32_t raw, bool shifted) {
  char text[5];
  return std::string(text, DecodeIdentInto(raw, shifted, text));
}

// Whole metres (rounded down) in feet, rounded halves to even: airport, ILS
// and marker elevations.
inline std::int32_t FeetRounded(std::int32_t millimetres) {
  std::int64_t metres = millimetres / 1000;
  if (millimetres % 1000 < 0) --metres;
  return geo::RoundToInt32(static_cast<double>(metres) * kFeetPerMetre);
}

// Feet rounded down: runway elevation, length and width. Empty when the
// value does not fit 32 bits (or is not a number).
inline std::optional<std::int32_t> FeetFloored(double metres) {
  double feet = std::floor(metres * kFeetPerMetre);
  if (!(feet >= -2147483648.0 && feet <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(feet);
}

// Hertz to megahertz through the decimal text: its first six characters,
// read as a number, divided by 1000.
// A minus sign takes one of the six; the digits are counted, not printed.
inline float FrequencyMHz(std::int32_t hertz) {
  const bool negative = hertz < 0;
  std::int64_t value = negative ? -static_cast<std::int64_t>(hertz) : hertz;
  const int kept = negative ? 5 : 6;
  int digits = 1;
  for (std::int64_t v = value; v >= 10; v /= 10) ++digits;
  for (; digits > kept; --digits) value /= 10;
  return static_cast<float>(static_cast<double>(negative ? -value : value) / 1000.0);
}

// A name subrecord's bytes: every byte that is not NUL, one character each,
// in `room`, which a reader keeps from name to name.
inline std::string_view SubrecordTextIn(std::span<const std::uint8_t> bytes, std::string& room) {
  room.resize(bytes.size());
  std::size_t n = 0;
  for (std::uint8_t b : bytes)
    if (b != 0) room[n++] = static_cast<char>(b);
  room.resize(n);
  return room;
}

inline std::string SubrecordText(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  SubrecordTextIn(bytes, text);
  return text;
}

}  // namespace kvt::scenery
