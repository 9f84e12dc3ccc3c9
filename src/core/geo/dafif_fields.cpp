#include "geo/dafif_fields.h"

#include "geo/numeric.h"
#include "io/text.h"

namespace kvt::geo {

std::string StripNulls(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (c != '\0') kept.push_back(c);
  return std::string(Trim(kept));
}

namespace {

// Characters from a 1-based position; past the end gives what is left.
std::string_view Mid(std::string_view s, std::size_t start, std::size_t count) {
  if (start > s.size()) return {};
  return s.substr(start - 1, count);
}

// A part of at most three characters as a whole number. Digits, blanks and
// tabs alone (as nearly every coordinate has them) are summed directly: the
// general parse gives the same whole number for them.
std::int16_t CoordinatePart(std::string_view part) {
  int v = 0;
  for (char c : part) {
    if (c == ' ' || c == '\t') continue;
    if (c < '0' || c > '9') return RoundToInt16(NumericValue(part));
    v = v * 10 + (c - '0');
  }
  return static_cast<std::int16_t>(v);
}

// Hemisphere letter, then degrees (deg_width digits), minutes and whole
// seconds; the hundredths of seconds are not used.
float ParseDafifCoordinate(std::string_view field, std::size_t deg_width, char negative_letter) {
  std::string_view t = Trim(field);
  if (t.empty() || t == "0") return 0.0f;
  std::int16_t degrees = CoordinatePart(Mid(t, 2, deg_width));
  std::int16_t minutes = CoordinatePart(Mid(t, 2 + deg_width, 2));
  std::int16_t seconds = CoordinatePart(Mid(t, 4 + deg_width, 2));
  auto value = static_cast<float>(degrees + minutes / 60.0 + seconds / 3600.0);
  if (t[0] == negative_letter) value = -value;
  return value;
}

}  // namespace

float ParseDafifLat(std::string_view field) { return ParseDafifCoordinate(field, 2, 'S'); }
float ParseDafifLon(std::string_view field) { return ParseDafifCoordinate(field, 3, 'W'); }

float ParseImpliedDecimal(std::string_view field) {
  std::string_view t = Trim(field);
  if (t.empty() || t == "0") return 0.0f;
  // Fields are five characters with two implied decimals; shorter ones
  // have no point to place and count as written.
  if (t.size() < 3) return static_cast<float>(NumericValue(t));
  std::string text(t.substr(0, 3));
  text += '.';
  text += t.substr(3);
  return static_cast<float>(NumericValue(text));
}

}  // namespace kvt::geo
