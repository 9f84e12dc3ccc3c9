#pragma once
// Taxiway points (0x1A), taxiway paths (0x1C) and the taxiway names (0x1D)
// that follow the paths; accepted paths go straight into Taxi.kvt.
#include <cstdint>
#include <vector>

#include "scenery/short_text.h"

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;

// Replaces the tables' TaxiPoints, accepted airport or not.
void ReadTaxiPoints(BglReadContext& ctx, ByteCursor& body);

// `body` starts just after the paths subrecord's header; it is left after
// the names subrecord when one follows, else after the paths.
void ReadTaxiPaths(BglReadContext& ctx, ByteCursor& body);

// The names subrecord at the cursor's position, if it is one, into `names`
// (NULs left out, trimmed); otherwise false, and the cursor stays where it was.
bool ReadTaxiNames(BglReadContext& ctx, ByteCursor& c, std::vector<ShortText<8>>& names);

}  // namespace kvt::scenery
