#pragma once
// The databases' texts are single-byte (Windows-1252, a superset of
// Latin-1); output is UTF-8.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kvt::readback {

std::string SingleByteToUtf8(std::string_view bytes);
// A fixed-width text field: cut at the first NUL (never-assigned bytes),
// trailing blanks dropped, converted to UTF-8.
std::string FieldText(std::span<const std::uint8_t> bytes);

}  // namespace kvt::readback
