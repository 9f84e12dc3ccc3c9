#pragma once
// Runway subrecord (0x04) of an airport record.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;
struct RecordHeader;

// `body` starts just after the subrecord header `sub`; its fixed part is read
// even past the subrecord's declared end.
void ReadRunway(BglReadContext& ctx, ByteCursor& body, const RecordHeader& sub, std::size_t parent_end);

// "04", "22R", "118C": the number with at least two digits, then L, R or C
// for designator 1, 2 or 3.
std::string RunwayEndDesignator(std::uint8_t number, std::uint8_t designator);

}  // namespace kvt::scenery
