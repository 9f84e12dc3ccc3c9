#include "readback/decoded_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kvt::readback {

namespace {
std::string Describe(std::size_t offset, const std::string& what) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " at 0x%zX", offset);
  return what + buf;
}
}  // namespace

void HandOver(DecodedFile& file) {
  if (!file.hand_over || file.records.empty()) return;
  file.hand_over(file.records);
  file.records.clear();
}

DecodeError::DecodeError(std::size_t offset, const std::string& what) : InputFault(offset, Describe(offset, what)) {}

DecodeError::DecodeError(std::size_t offset, const std::string& message, bool) : InputFault(offset, message) {}

const Field* Record::Find(std::string_view name) const {
  for (const Field& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

std::string Record::Text(std::string_view name) const {
  const Field* f = Find(name);
  return f ? ValueText(f->value) : std::string();
}

double Record::Number(std::string_view name) const {
  const Field* f = Find(name);
  if (!f) return 0;
  if (auto* i = std::get_if<std::int64_t>(&f->value)) return static_cast<double>(*i);
  if (auto* x = std::get_if<float>(&f->value)) return *x;
  return 0;
}

std::string ValueText(const FieldValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  float x = std::get<float>(v);
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
  // The shortest text that reads back as the same float.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

}  // namespace kvt::readback
