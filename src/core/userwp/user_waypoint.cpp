#include "userwp/user_waypoint.h"

#include <algorithm>
#include <cstring>

namespace kvt::userwp {

namespace {
std::string TextField(ByteCursor& in, std::size_t width, const char* what) {
  auto b = in.Bytes(width, what);
  return std::string(b.begin(), b.end());
}
}  // namespace

UserWaypoint ReadUserWaypoint(ByteCursor& in) {
  UserWaypoint wp;
  wp.Identifier = TextField(in, FieldWidth(kUserWaypointLayout, "Identifier"), "user waypoint identifier");
  wp.Text = TextField(in, FieldWidth(kUserWaypointLayout, "Text"), "user waypoint text");
  auto data = in.Bytes(wp.Data.size(), "user waypoint data");
  std::copy(data.begin(), data.end(), wp.Data.begin());
  return wp;
}

void WriteUserWaypoint(RecordWriter& out, const UserWaypoint& wp) {
  WriteRecord<kUserWaypointLayout>(out, wp.Identifier, wp.Text, wp.Data);
}

UserWaypoint UserWaypointRecords::operator[](std::size_t i) const {
  ByteCursor in(std::span<const std::uint8_t>(bytes).subspan(i * kUserWaypointSize, kUserWaypointSize));
  return ReadUserWaypoint(in);
}

bool KeepRecordsOfImage(UserWaypointRecords& records, std::size_t from) {
  ByteBuffer& b = records.bytes;
  if (b.size() - from < kUserWpMagic.size() ||
      !std::equal(kUserWpMagic.begin(), kUserWpMagic.end(), b.begin() + from)) {
    b.resize(from);
    return false;
  }
  const std::size_t first = from + kUserWpMagic.size();
  const std::size_t end = first + (b.size() - first) / kUserWaypointSize * kUserWaypointSize;
  // Runs of non-empty records move in one step each; an identifier starting
  // with byte 0 is an empty slot. A shorter remainder is no record.
  std::size_t to = from;
  std::size_t run = first;
  auto move_run = [&](std::size_t until) {
    std::memmove(b.data() + to, b.data() + run, until - run);
    to += until - run;
  };
  for (std::size_t at = first; at < end; at += kUserWaypointSize) {
    if (b[at] != 0) continue;
    move_run(at);
    run = at + kUserWaypointSize;
  }
  move_run(end);
  b.resize(to);
  return true;
}

bool AppendUserWaypointFile(UserWaypointRecords& records, std::span<const std::uint8_t> bytes) {
  const std::size_t from = records.bytes.size();
  records.bytes.insert(records.bytes.end(), bytes.begin(), bytes.end());
  return KeepRecordsOfImage(records, from);
}

std::optional<UserWaypointRecords> ReadUserWaypointFile(std::span<const std::uint8_t> bytes) {
  UserWaypointRecords records;
  if (!AppendUserWaypointFile(records, bytes)) return std::nullopt;
  return records;
}

}  // namespace kvt::userwp
