#include "scenery/bgl/bgl_guard.h"

#include <cstdio>

#include "io/progress.h"
#include "scenery/bgl/bgl_read_context.h"

namespace kvt::scenery {

std::string Hex(std::size_t offset) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%zX", offset);
  return buf;
}

RecordHeader ReadRecordHeader(ByteCursor& c, const char* what) {
  RecordHeader h;
  h.start = c.pos();
  h.id = c.U16(what);
  h.size = c.U32(what);
  return h;
}

void CheckRecordSize(const RecordHeader& h, std::size_t min_size, std::size_t parent_end, const char* what) {
  if (min_size < kRecordHeaderSize) min_size = kRecordHeaderSize;
  if (h.size < min_size)
    throw BglFault(h.start, std::string(what) + " at " + Hex(h.start) + ": size " + std::to_string(h.size) +
                                " is below its " + std::to_string(min_size) + " bytes");
  if (h.start > parent_end || h.size > parent_end - h.start)
    throw BglFault(h.start, std::string(what) + " at " + Hex(h.start) + ": size " + std::to_string(h.size) +
                                " reaches beyond its parent's end at " + Hex(parent_end));
}

void SkipRecord(ByteCursor& c, const RecordHeader& h, std::size_t parent_end, const char* what) {
  CheckRecordSize(h, kRecordHeaderSize, parent_end, what);
  c.Seek(h.end(), what);
}

ByteCursor BoundedCursor(const ByteCursor& c, std::size_t end) {
  auto bytes = c.bytes();
  if (end > bytes.size()) end = bytes.size();
  ByteCursor bounded(bytes.first(end));
  bounded.Seek(c.pos());
  return bounded;
}

ByteCursor BodyCursor(const ByteCursor& c, const RecordHeader& h, std::size_t parent_end, const char* what) {
  CheckRecordSize(h, kRecordHeaderSize, parent_end, what);
  return BoundedCursor(c, h.end());
}

std::int32_t ReadCount16(BglReadContext& ctx, ByteCursor& c, const char* what) {
  std::size_t at = c.pos();
  std::int16_t n = c.I16(what);
  if (n >= 0) return n;
  ctx.ui.Warn(std::string(ctx.path) + ": " + what + " at " + Hex(at) + ": count " + std::to_string(n) +
              " below zero, read as no entries");
  return 0;
}

}  // namespace kvt::scenery
