#pragma once
// Reads fixed-size records into named fields, as their layout says. The
// whole record is taken from the file's cursor first, so a short file fails
// at the record's offset.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "io/byte_cursor.h"
#include "io/record_layout.h"
#include "readback/decoded_record.h"

namespace kvt::readback {

// Appends the fields of one record of `layout` to `out.fields`.
void ReadFields(ByteCursor& in, std::span<const FieldDef> layout, const char* what, Record& out);

// A field read by ReadFields, by its position in the layout (FieldIndex).
inline const std::string& TextAt(const Record& r, std::size_t i) { return std::get<std::string>(r.fields[i].value); }
inline float F32At(const Record& r, std::size_t i) { return std::get<float>(r.fields[i].value); }
inline std::int64_t IntAt(const Record& r, std::size_t i) { return std::get<std::int64_t>(r.fields[i].value); }

// Reads one record of `layout` and adds it to `out` as a record of `kind`
// under `parent`; `finish` gives it its key and geometry from its fields.
template <std::size_t N, typename Finish>
void DecodeRecord(ByteCursor& in, const RecordLayout<N>& layout, const char* what, const char* kind,
                  const std::string& parent, DecodedFile& out, Finish&& finish) {
  Record r;
  r.kind = kind;
  r.parent = parent;
  ReadFields(in, layout, what, r);
  finish(r);
  out.records.push_back(std::move(r));
}

// Reads records of one layout up to the cursor's end; each is handed over
// (HandOver) once the next one starts.
template <std::size_t N, typename Finish>
void DecodeEachRecord(ByteCursor& in, const RecordLayout<N>& layout, const char* what, const char* kind,
                      DecodedFile& out, Finish&& finish) {
  while (in.left() > 0) {
    HandOver(out);
    DecodeRecord(in, layout, what, kind, {}, out, finish);
  }
}

}  // namespace kvt::readback
