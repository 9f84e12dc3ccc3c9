#pragma once
// Bad input, whatever the reader: what was wrong and the file offset where
// it was met. Readers of every format end or skip on this one type.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kvt {

class InputFault : public std::runtime_error {
 public:
  InputFault(std::size_t offset, const std::string& message) : std::runtime_error(message), offset_(offset) {}
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

}  // namespace kvt
