#pragma once
// Which scenery area supplies an airport: the first add-on area, in reading
// order (highest layer first), that holds its identifier.
#include <cstdint>
#include <string_view>

namespace kvt::scenery {

struct SceneryTables;

// The verdict on an airport record with this identifier read in `area`.
// Registers the identifier for an add-on area that supplies it first, and
// lists an identifier one add-on area supplies again as a double airport.
bool AcceptByLayering(SceneryTables& t, std::string_view current_icao, std::int32_t area, bool is_stock_area);

}  // namespace kvt::scenery
