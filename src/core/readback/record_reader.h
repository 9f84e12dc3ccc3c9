#pragma once
// Reads one fixed-size record into named fields. The whole record is taken
// from the file's cursor first, so a short file fails at the record's offset.
#include <cstdint>
#include <string>

#include "readback/decoded_record.h"
#include "io/byte_cursor.h"

namespace kvt::readback {

class RecordReader {
 public:
  RecordReader(ByteCursor& file, std::size_t size, const char* what, Record& out);
  std::size_t offset() const { return offset_; }

  std::string Text(const char* name, std::size_t width);
  float F32(const char* name);
  std::int32_t I32(const char* name, bool ordinal = false);
  std::int16_t I16(const char* name);
  std::uint8_t U8(const char* name);
  void Hex(const char* name, std::size_t width);

 private:
  ByteCursor rec_;
  std::size_t offset_;
  Record& out_;
};

}  // namespace kvt::readback
