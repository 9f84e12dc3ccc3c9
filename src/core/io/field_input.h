#pragma once
// Field input of text files (settings, scenery library): each read returns
// the next field. Leading blanks are skipped; an unquoted field ends at a
// comma or a line end (CR LF, LF or CR); a quoted field runs to its closing
// quote, and the rest up to and including the next comma or line end is
// passed over. A blank line is one empty field; a comma right before a line
// end leaves one more, empty field.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kvt {

class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // False at the end of the input.
  bool Next(std::string& field);

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool after_comma_ = false;
};

std::vector<std::string> ReadAllFields(std::span<const std::uint8_t> bytes);

}  // namespace kvt
