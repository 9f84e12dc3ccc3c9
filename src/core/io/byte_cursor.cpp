#include "io/byte_cursor.h"

#include <cstdio>
#include <cstring>

namespace kvt {

namespace {
std::string Describe(std::size_t offset, const std::string& what, std::size_t wanted, std::size_t left) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s at 0x%zX: %zu bytes wanted, %zu left", what.c_str(), offset, wanted, left);
  return buf;
}
}  // namespace

ReadError::ReadError(std::size_t offset, std::string what_was_read, std::size_t wanted, std::size_t left)
    : InputFault(offset, Describe(offset, what_was_read, wanted, left)) {}

void ByteCursor::Fail(std::size_t n, const char* what) const { throw ReadError(pos_, what, n, left()); }

void ByteCursor::FailSeek(std::size_t offset, const char* what) { throw ReadError(offset, what, 0, 0); }

}  // namespace kvt
