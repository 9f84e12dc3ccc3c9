#pragma once
// Communication frequency subrecord (0x12) of an airport record.

namespace kvt {
class ByteCursor;
}

namespace kvt::scenery {

struct BglReadContext;

// `body` starts just after the subrecord header and ends with the subrecord.
void ReadCom(BglReadContext& ctx, ByteCursor& body);

}  // namespace kvt::scenery
