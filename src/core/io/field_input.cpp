#include "io/field_input.h"

namespace kvt {

bool FieldReader::AtLineEnd() const { return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n'); }

void FieldReader::SkipLineEnd() {
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
    ++pos_;
  }
}

bool FieldReader::Next(std::string& field) {
  field.clear();
  std::size_t n = bytes_.size();
  while (pos_ < n && bytes_[pos_] == ' ') ++pos_;
  if (pos_ >= n) {
    // "a," at the very end still leaves one empty field.
    if (after_comma_) {
      after_comma_ = false;
      return true;
    }
    return false;
  }
  after_comma_ = false;
  if (bytes_[pos_] == '"') {
    ++pos_;
    while (pos_ < n && bytes_[pos_] != '"') field += static_cast<char>(bytes_[pos_++]);
    if (pos_ < n) ++pos_;  // the closing quote
    while (pos_ < n && bytes_[pos_] != ',' && !AtLineEnd()) ++pos_;
    if (pos_ < n && bytes_[pos_] == ',') {
      ++pos_;
      after_comma_ = true;
    } else {
      SkipLineEnd();
    }
    return true;
  }
  while (pos_ < n && bytes_[pos_] != ',' && !AtLineEnd()) field += static_cast<char>(bytes_[pos_++]);
  if (pos_ < n && bytes_[pos_] == ',') {
    ++pos_;
    after_comma_ = true;
  } else {
    SkipLineEnd();
  }
  return true;
}

std::vector<std::string> ReadAllFields(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> fields;
  FieldReader r(bytes);
  std::string f;
  while (r.Next(f)) fields.push_back(f);
  return fields;
}

}  // namespace kvt
