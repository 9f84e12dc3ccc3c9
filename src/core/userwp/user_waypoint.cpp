#include "userwp/user_waypoint.h"

#include <algorithm>

namespace kvt::userwp {

namespace {
std::string TextField(ByteCursor& in, std::size_t width, const char* what) {
  auto b = in.Bytes(width, what);
  return std::string(b.begin(), b.end());
}
}  // namespace

UserWaypoint ReadUserWaypoint(ByteCursor& in) {
  UserWaypoint wp;
  wp.Identifier = TextField(in, 10, "user waypoint identifier");
  wp.Text = TextField(in, 40, "user waypoint text");
  auto data = in.Bytes(wp.Data.size(), "user waypoint data");
  std::copy(data.begin(), data.end(), wp.Data.begin());
  return wp;
}

void WriteUserWaypoint(RecordWriter& out, const UserWaypoint& wp) {
  out.Text(wp.Identifier, 10);
  out.Text(wp.Text, 40);
  out.Raw(std::string_view(reinterpret_cast<const char*>(wp.Data.data()), wp.Data.size()));
}

std::optional<std::vector<UserWaypoint>> ReadUserWaypointFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kUserWpMagic.size() || !std::equal(kUserWpMagic.begin(), kUserWpMagic.end(), bytes.begin()))
    return std::nullopt;
  ByteCursor in(bytes);
  in.Skip(kUserWpMagic.size(), "magic");
  std::vector<UserWaypoint> records;
  records.reserve(in.left() / kUserWaypointSize);
  while (in.left() >= kUserWaypointSize) {
    UserWaypoint wp = ReadUserWaypoint(in);
    if (!IsEmptySlot(wp)) records.push_back(std::move(wp));
  }
  return records;
}

std::vector<std::uint8_t> UserWaypointFileImage(const std::vector<UserWaypoint>& records) {
  RecordWriter out;
  out.Raw(kUserWpMagic);
  for (const auto& wp : records) WriteUserWaypoint(out, wp);
  return out.bytes();
}

}  // namespace kvt::userwp
