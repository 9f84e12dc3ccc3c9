#pragma once
// The counts of an airport entry say how many entries of its lists are in
// use; a count never reaches past its list.
#include <cstddef>
#include <cstdint>

namespace kvt::scenery {

inline std::size_t UsedCount(std::int32_t count, std::size_t list_size) {
  if (count <= 0) return 0;
  return static_cast<std::size_t>(count) < list_size ? static_cast<std::size_t>(count) : list_size;
}

}  // namespace kvt::scenery
