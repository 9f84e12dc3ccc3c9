#include "readback/record_reader.h"

#include "readback/single_byte_text.h"

namespace kvt::readback {

RecordReader::RecordReader(ByteCursor& file, std::size_t size, const char* what, Record& out)
    : offset_(file.pos()), out_(out) {
  rec_ = ByteCursor(file.Bytes(size, what));
}

std::string RecordReader::Text(const char* name, std::size_t width) {
  std::string t = FieldText(rec_.Bytes(width, name));
  out_.fields.push_back({name, t});
  return t;
}

float RecordReader::F32(const char* name) {
  float v = rec_.F32(name);
  out_.fields.push_back({name, v});
  return v;
}

std::int32_t RecordReader::I32(const char* name, bool ordinal) {
  std::int32_t v = rec_.I32(name);
  out_.fields.push_back({name, std::int64_t{v}, ordinal});
  return v;
}

std::int16_t RecordReader::I16(const char* name) {
  std::int16_t v = rec_.I16(name);
  out_.fields.push_back({name, std::int64_t{v}});
  return v;
}

std::uint8_t RecordReader::U8(const char* name) {
  std::uint8_t v = rec_.U8(name);
  out_.fields.push_back({name, std::int64_t{v}});
  return v;
}

void RecordReader::Hex(const char* name, std::size_t width) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string t;
  for (std::uint8_t b : rec_.Bytes(width, name)) {
    t += kDigits[b >> 4];
    t += kDigits[b & 15];
  }
  out_.fields.push_back({name, t});
}

}  // namespace kvt::readback
