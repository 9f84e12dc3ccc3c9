#pragma once
// Taxiway points (0x1A), taxiway paths (0x1C) and the taxiway names (0x1D)
// that follow the paths; accepted paths go straight into Taxi.kvt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;

// Replaces state.scenery.TaxiPoints, accepted airport or not.
void ReadTaxiPoints(BglReadContext& ctx, ByteCursor& body);

// `body` is the paths subrecord; `rec` is the airport record, which goes on
// after the names subrecord when one follows, else after the paths.
void ReadTaxiPaths(BglReadContext& ctx, ByteCursor& body, ByteCursor& rec);

// The names subrecord at `rec`'s position, if it is one; otherwise `rec`
// stays where it was.
std::optional<std::vector<std::string>> ReadTaxiNames(ByteCursor& rec);

}  // namespace kvt::scenery
