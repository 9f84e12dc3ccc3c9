#pragma once
// Polygon subrecord (0x37): one Poly.kvt record per vertex.

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;

// `body` starts just after the subrecord header and ends with the subrecord.
void ReadPolygon(BglReadContext& ctx, ByteCursor& body);

}  // namespace kvt::scenery
