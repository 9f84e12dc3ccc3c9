#pragma once
// Reads one fixed-size record into named fields. The whole record is taken
// from the file's cursor first, so a short file fails at the record's offset.
#include <cstdint>
#include <string>

#include "io/byte_cursor.h"
#include "readback/decoded_record.h"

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

// Reads one record of `size`, as `fields` says, and adds it to `out` as a
// record of `kind` under `parent`.
template <typename Fields>
void DecodeRecord(ByteCursor& in, std::size_t size, const char* what, const char* kind, const std::string& parent,
                  DecodedFile& out, Fields&& fields) {
  Record r;
  r.kind = kind;
  r.parent = parent;
  RecordReader f(in, size, what, r);
  fields(f, r);
  out.records.push_back(std::move(r));
}

// Reads records of one size up to the cursor's end; each is handed over
// (HandOver) once the next one starts.
template <typename Fields>
void DecodeEachRecord(ByteCursor& in, std::size_t size, const char* what, const char* kind, DecodedFile& out,
                      Fields&& fields) {
  while (in.left() > 0) {
    HandOver(out);
    DecodeRecord(in, size, what, kind, {}, out, fields);
  }
}

}  // namespace kvt::readback
