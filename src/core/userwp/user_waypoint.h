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
#include "io/record_layout.h"
#include "io/record_writer.h"

namespace kvt::userwp {

inline constexpr std::string_view kUserWpMagic = "KVTUSERDB";
// One record: identifier, text, further data. The program never interprets
// them: they are copied as read.
inline constexpr auto kUserWaypointLayout =
    MakeLayout(field::Text("Identifier", 10), field::Text("Text", 40), field::Bytes("Data", 12));
inline constexpr std::size_t kUserWaypointSize = RecordSize(kUserWaypointLayout);
static_assert(kUserWaypointSize == 62);

struct UserWaypoint {
  std::string Identifier;  // blank-padded by whoever wrote it
  std::string Text;
  std::array<std::uint8_t, FieldWidth(kUserWaypointLayout, "Data")> Data{};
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
