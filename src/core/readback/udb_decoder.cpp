#include "readback/udb_decoder.h"

#include "readback/record_reader.h"
#include "userwp/user_waypoint.h"

namespace kvt::readback {

void DecodeUserWaypointDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  std::string_view magic = userwp::kUserWpMagic;
  auto head = in.Bytes(magic.size(), "user waypoint file magic");
  if (std::string_view(reinterpret_cast<const char*>(head.data()), head.size()) != magic)
    throw DecodeError(0, "not a user waypoint file: \"KVTUSERDB\" missing");
  // A shorter remainder at the end is not a record.
  while (in.left() >= userwp::kUserWaypointSize) {
    if (in.bytes()[in.pos()] == 0) {
      in.Skip(userwp::kUserWaypointSize);
      continue;
    }
    HandOver(out);
    Record r;
    r.kind = "waypoint";
    ReadFields(in, userwp::kUserWaypointLayout, "user waypoint record", r);
    r.key = TextAt(r, FieldIndex(userwp::kUserWaypointLayout, "Identifier"));
    out.records.push_back(std::move(r));
  }
}

}  // namespace kvt::readback
