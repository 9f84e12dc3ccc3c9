#pragma once
// A fixed-width text field as it stands in memory: a never-assigned field
// holds NUL bytes, an assigned one its text cut or padded with blanks. The
// post-processing compares fields in this form, so a NUL field never equals
// an assigned empty one.
#include <cstddef>
#include <string>
#include <string_view>

#include "io/text.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

std::string FieldImage(const OptText& text, std::size_t width);

// The field trimmed of blanks and upper-cased: the key under which the
// airport update compares names and identifiers.
std::string FieldKey(const OptText& text, std::size_t width);

// Widths of the text fields of the airport tables.
inline constexpr std::size_t kIcaoWidth = 5;
inline constexpr std::size_t kNameWidth = 40;  // Name, Country, State, City
inline constexpr std::size_t kFileNameWidth = 15;
inline constexpr std::size_t kRunwayEndWidth = 5;
inline constexpr std::size_t kIlsIdentWidth = 5;

// The text FieldKey(text, kNameWidth) is made of, before its upper-casing:
// compared without regard to case, or hashed upper-cased, it stands for
// the key without a key made for each airport.
inline std::string_view NameKeySource(const OptText& text) {
  static constexpr char kNuls[kNameWidth] = {};
  return text ? TrimRight(TrimLeft(std::string_view(*text).substr(0, kNameWidth)))
              : std::string_view(kNuls, kNameWidth);
}

}  // namespace kvt::scenery
