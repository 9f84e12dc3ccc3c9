#pragma once
// Fields of the fixed-length DAFIF records and of scenery texts.
#include <string>
#include <string_view>

namespace kvt::geo {

// Drops NUL characters only, then trims blanks.
std::string StripNulls(std::string_view text);
float ParseDafifLat(std::string_view field);
float ParseDafifLon(std::string_view field);
float ParseImpliedDecimal(std::string_view field);

}  // namespace kvt::geo
