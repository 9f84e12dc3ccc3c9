#pragma once
// A text's bytes as the readers take them.
#include <cstdint>
#include <span>
#include <string_view>

namespace kvt::test {

inline std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace kvt::test
