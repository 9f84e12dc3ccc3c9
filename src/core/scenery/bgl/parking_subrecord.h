#pragma once
// Taxiway parking subrecord (0x1B): parking spots of the airport entry.

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;

// `body` starts just after the subrecord header; the spots are read as the
// count says, also past the subrecord's declared end.
void ReadParkings(BglReadContext& ctx, ByteCursor& body);

}  // namespace kvt::scenery
