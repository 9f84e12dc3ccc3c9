#include "readback/record_reader.h"

#include "readback/single_byte_text.h"

namespace kvt::readback {

namespace {

std::string HexText(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string t;
  for (std::uint8_t b : bytes) {
    t += kDigits[b >> 4];
    t += kDigits[b & 15];
  }
  return t;
}

}  // namespace

void ReadFields(ByteCursor& in, std::span<const FieldDef> layout, const char* what, Record& out) {
  std::size_t size = 0;
  for (const FieldDef& f : layout) size += f.width;
  ByteCursor rec(in.Bytes(size, what));
  out.fields.reserve(out.fields.size() + layout.size());
  for (const FieldDef& f : layout) {
    switch (f.kind) {
      case FieldKind::Text:
        out.fields.push_back({f.name, FieldText(rec.Bytes(f.width, f.name))});
        break;
      case FieldKind::Bytes:
        out.fields.push_back({f.name, HexText(rec.Bytes(f.width, f.name))});
        break;
      case FieldKind::I32:
        out.fields.push_back({f.name, std::int64_t{rec.I32(f.name)}, f.ordinal});
        break;
      case FieldKind::I16:
        out.fields.push_back({f.name, std::int64_t{rec.I16(f.name)}});
        break;
      case FieldKind::U8:
        out.fields.push_back({f.name, std::int64_t{rec.U8(f.name)}});
        break;
      case FieldKind::F32:
        out.fields.push_back({f.name, rec.F32(f.name)});
        break;
    }
  }
}

}  // namespace kvt::readback
