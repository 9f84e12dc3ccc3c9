#pragma once
// User waypoint files (*.udb): the magic "KVTUSERDB", then 62-byte records
// to the end of the file. A shorter remainder at the end is not a record.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/byte_buffer.h"
#include "io/byte_cursor.h"
#include "io/record_writer.h"

namespace kvt::userwp {

inline constexpr std::string_view kUserWpMagic = "KVTUSERDB";
inline constexpr std::size_t kUserWaypointSize = 62;

// One record, 62 bytes: identifier (10), text (40), further data (12). The
// tool never interprets them: they are copied as read.
struct UserWaypoint {
  std::string Identifier;  // 10 bytes, blank-padded by whoever wrote it
  std::string Text;        // 40 bytes
  std::array<std::uint8_t, 12> Data{};
};

UserWaypoint ReadUserWaypoint(ByteCursor& in);
void WriteUserWaypoint(RecordWriter& out, const UserWaypoint& wp);

// Records as their 62 bytes each, one after the other: the merge copies
// them as read and never needs their fields, so large files cost a copy.
struct UserWaypointRecords {
  ByteBuffer bytes;

  std::size_t size() const { return bytes.size() / kUserWaypointSize; }
  bool empty() const { return bytes.empty(); }
  // The record at that position, read into its fields.
  UserWaypoint operator[](std::size_t i) const;
};

// Turns the file image read onto the end of the records, from `from` on,
// into its non-empty records in file order, in place: they move down over
// the magic and the empty slots. False, with the image taken off again, when
// it does not start with the magic.
bool KeepRecordsOfImage(UserWaypointRecords& records, std::size_t from);
// Appends the non-empty records of a file image; false (nothing appended)
// without the magic.
bool AppendUserWaypointFile(UserWaypointRecords& records, std::span<const std::uint8_t> bytes);
// The non-empty records of a file image; nullopt without the magic.
std::optional<UserWaypointRecords> ReadUserWaypointFile(std::span<const std::uint8_t> bytes);

}  // namespace kvt::userwp
