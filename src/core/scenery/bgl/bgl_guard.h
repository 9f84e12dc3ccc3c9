#pragma once
// Record framing of compiled scenery files and the one guard every walk uses:
// a record or subrecord whose size would not move the read position past its
// own header, or would reach beyond its parent, ends the reading of the file.
#include <cstdint>
#include <string>

#include "io/byte_cursor.h"

namespace kvt::scenery {

struct BglReadContext;

// A fault inside a file that is not a read past its end: sizes that do not
// add up, values that do not fit their field.
class BglFault : public InputFault {
 public:
  using InputFault::InputFault;
};

// The 6-byte header that starts every record and subrecord: id, then the
// size of the whole record including the header.
struct RecordHeader {
  std::uint16_t id = 0;
  std::uint32_t size = 0;
  std::size_t start = 0;  // file offset of the id
  std::size_t end() const { return start + size; }
};

inline constexpr std::size_t kRecordHeaderSize = 6;

RecordHeader ReadRecordHeader(ByteCursor& c, const char* what);

// The guard: the record must hold at least min_size bytes (never less than
// its header, so moving on by its size always moves forward) and must end
// at or before parent_end.
void CheckRecordSize(const RecordHeader& h, std::size_t min_size, std::size_t parent_end, const char* what);

// Moves on by the record's size (to its end), after the guard.
void SkipRecord(ByteCursor& c, const RecordHeader& h, std::size_t parent_end, const char* what);

// Guards a subrecord and gives the cursor its body is read with: just after
// the header, unable to read past the subrecord's end.
ByteCursor BodyCursor(const ByteCursor& c, const RecordHeader& h, std::size_t parent_end, const char* what);

// A cursor over the same file that cannot read past `end` (a record's or
// subrecord's end), at the same position. Offsets stay file offsets.
ByteCursor BoundedCursor(const ByteCursor& c, std::size_t end);

// A 16-bit count read signed, as the file stores it. One below zero counts
// no entries, as a loop up to it turns none: it is warned of with its
// offset, and the reading goes on after it.
std::int32_t ReadCount16(BglReadContext& ctx, ByteCursor& c, const char* what);

// Text of a fault for the warning channel.
std::string Hex(std::size_t offset);

}  // namespace kvt::scenery
