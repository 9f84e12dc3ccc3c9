#pragma once
// Taxiway parking subrecord (0x1B): parking spots of the airport entry.

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;

// `body` starts just after the subrecord header and ends with the subrecord.
void ReadParkings(BglReadContext& ctx, ByteCursor& body);

}  // namespace kvt::scenery
