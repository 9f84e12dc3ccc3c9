#pragma once
// A database record's layout, written down once: its fields in file order,
// each a name, a kind and a width. The writers append records by it, the
// read-back decodes them by it, and the inspection commands name the fields
// by it.
#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "io/record_writer.h"

namespace kvt {

enum class FieldKind : std::uint8_t {
  Text,  // single-byte text, blank-padded and cut at its width; NUL bytes when never assigned
  I32,   // the numbers little-endian; F32 an IEEE single
  I16,
  U8,
  F32,
  Bytes,  // copied as they are, never interpreted
};

struct FieldDef {
  const char* name;
  FieldKind kind;
  std::size_t width;
  // A position in the file (an index or node number), not a value of its own.
  bool ordinal = false;
};

namespace field {
constexpr FieldDef Text(const char* name, std::size_t width) { return {name, FieldKind::Text, width}; }
constexpr FieldDef I32(const char* name) { return {name, FieldKind::I32, 4}; }
constexpr FieldDef Ordinal(const char* name) { return {name, FieldKind::I32, 4, true}; }
constexpr FieldDef I16(const char* name) { return {name, FieldKind::I16, 2}; }
constexpr FieldDef U8(const char* name) { return {name, FieldKind::U8, 1}; }
constexpr FieldDef F32(const char* name) { return {name, FieldKind::F32, 4}; }
constexpr FieldDef Bytes(const char* name, std::size_t width) { return {name, FieldKind::Bytes, width}; }
}  // namespace field

template <std::size_t N>
using RecordLayout = std::array<FieldDef, N>;

// The layout of these fields, in this order.
template <typename... Fields>
constexpr RecordLayout<sizeof...(Fields)> MakeLayout(const Fields&... fields) {
  static_assert((std::is_same_v<Fields, FieldDef> && ...));
  return {{fields...}};
}

template <std::size_t N>
constexpr std::size_t RecordSize(const RecordLayout<N>& layout) {
  std::size_t size = 0;
  for (const FieldDef& f : layout) size += f.width;
  return size;
}

// One layout after another, for records that share their first fields.
template <std::size_t... N>
constexpr RecordLayout<(N + ...)> JoinLayouts(const RecordLayout<N>&... parts) {
  RecordLayout<(N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
  return all;
}

// The position of the field of that name; a name the layout lacks does not compile.
template <std::size_t N>
consteval std::size_t FieldIndex(const RecordLayout<N>& layout, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (std::string_view(layout[i].name) == name) return i;
  throw "no field of that name";
}

template <std::size_t N>
consteval std::size_t FieldWidth(const RecordLayout<N>& layout, std::string_view name) {
  return layout[FieldIndex(layout, name)].width;
}

namespace record_layout_detail {

// An optional text (std::optional<std::string> or one held as its bytes): NUL bytes when unset.
template <typename T>
concept MaybeText = requires(const T& t) {
  { t.has_value() } -> std::convertible_to<bool>;
};

template <FieldKind Kind, std::size_t Width, typename T>
inline void Put(std::uint8_t*& p, const T& v) {
  if constexpr (Kind == FieldKind::Text) {
    if constexpr (MaybeText<T>) {
      if (!v.has_value()) {
        std::memset(p, 0, Width);  // a text never assigned is NUL bytes
        p += Width;
        return;
      }
      if constexpr (requires { v.view(); })
        Put<Kind, Width>(p, v.view());
      else
        Put<Kind, Width>(p, std::string_view(*v));
    } else {
      static_assert(std::is_convertible_v<const T&, std::string_view>, "a text field takes a text");
      const std::string_view s = v;
      const std::size_t n = s.size() < Width ? s.size() : Width;
      if (n > 0) std::memcpy(p, s.data(), n);
      std::memset(p + n, ' ', Width - n);
      p += Width;
    }
  } else if constexpr (Kind == FieldKind::Bytes) {
    static_assert(std::is_same_v<T, std::array<std::uint8_t, Width>>, "a bytes field takes its bytes");
    for (std::size_t i = 0; i < Width; ++i) p[i] = v[i];
    p += Width;
  } else {
    using Want = std::conditional_t<Kind == FieldKind::I32, std::int32_t,
                                    std::conditional_t<Kind == FieldKind::I16, std::int16_t,
                                                       std::conditional_t<Kind == FieldKind::U8, std::uint8_t, float>>>;
    static_assert(std::is_same_v<T, Want>, "a number field takes a number of its own type");
    static_assert(sizeof(Want) == Width);
    std::uint32_t u;
    if constexpr (Kind == FieldKind::F32)
      u = std::bit_cast<std::uint32_t>(v);
    else
      u = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Want>>(v));
    for (std::size_t i = 0; i < Width; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
    p += Width;
  }
}

}  // namespace record_layout_detail

// Appends one record of `Layout`, one value per field in field order: a text
// (or an optional text) for a text field, the field's own number type for a
// number field. Widths and kinds come from the layout alone.
template <const auto& Layout, typename... Values>
inline void WriteRecord(RecordWriter& out, const Values&... values) {
  static_assert(sizeof...(Values) == Layout.size(), "one value per field of the layout");
  constexpr std::size_t size = RecordSize(Layout);
  std::uint8_t* p = out.Extend(size);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (record_layout_detail::Put<Layout[I].kind, Layout[I].width>(p, values), ...);
  }
  (std::index_sequence_for<Values...>{});
}

}  // namespace kvt
