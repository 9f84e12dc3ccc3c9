#pragma once
// Polygon subrecord (0x37): one Poly.kvt record per vertex.
#include <cstddef>

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;
struct RecordHeader;

// `body` starts just after the subrecord header `sub`; the vertices are read
// even past the subrecord's declared end.
void ReadPolygon(BglReadContext& ctx, ByteCursor& body, const RecordHeader& sub, std::size_t parent_end);

}  // namespace kvt::scenery
