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

// An identifier starting with byte 0 marks an empty slot.
inline bool IsEmptySlot(const UserWaypoint& wp) { return wp.Identifier.empty() || wp.Identifier[0] == '\0'; }

// The non-empty records of a file image, in file order; nullopt when the
// image does not start with the magic.
std::optional<std::vector<UserWaypoint>> ReadUserWaypointFile(std::span<const std::uint8_t> bytes);

// The magic followed by the records.
std::vector<std::uint8_t> UserWaypointFileImage(const std::vector<UserWaypoint>& records);

}  // namespace kvt::userwp
