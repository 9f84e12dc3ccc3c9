#include "xplane/xp_text.h"

#include <charconv>
#include <cmath>

#include "io/progress.h"

namespace kvt::xplane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string AcceptedList(std::initializer_list<int> accepted) {
  std::string list;
  for (int v : accepted) list += (list.empty() ? "" : ", ") + std::to_string(v);
  return list;
}

}  // namespace

XpBody::XpBody(std::span<const std::uint8_t> bytes, std::initializer_list<int> accepted)
    : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {
  // A byte order mark some editors add is no part of the first line.
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
  XpLine first, second;
  if (!RawLine(first) || !RawLine(second)) {
    refusal_ = "is not an X-Plane data file: it ends before its version line";
    ended_ = true;
    return;
  }
  std::string_view origin = TrimBlanks(first.text);
  if (origin != "I" && origin != "A") {
    refusal_ = "is not an X-Plane data file: its first line is not \"I\" or \"A\"";
    ended_ = true;
    return;
  }
  std::string_view v = TrimBlanks(second.text);
  std::size_t digits = 0;
  while (digits < v.size() && digits < 9 && v[digits] >= '0' && v[digits] <= '9') ++digits;
  if (digits == 0) {
    refusal_ = "has no version number on its second line";
    ended_ = true;
    return;
  }
  std::from_chars(v.data(), v.data() + digits, version_);
  for (int a : accepted) {
    if (a == version_) return;
  }
  refusal_ = "is of version " + std::to_string(version_) + ", which this update does not read (it reads " +
             AcceptedList(accepted) + ")";
  ended_ = true;
}

bool XpBody::RawLine(XpLine& line) {
  if (at_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', at_);
  if (end == std::string_view::npos) end = text_.size();
  std::string_view raw = text_.substr(at_, end - at_);
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  at_ = end + 1;
  line = {++line_no_, raw};
  return true;
}

bool XpBody::Next(XpLine& line) {
  while (!ended_) {
    if (!RawLine(line)) {
      ended_ = true;
      truncated_ = true;
      return false;
    }
    std::string_view t = TrimBlanks(line.text);
    if (t.empty()) continue;
    if (t == "99") {
      ended_ = true;
      return false;
    }
    line.text = t;
    return true;
  }
  return false;
}

XpFields::XpFields(std::string_view line) : line_(line) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i == start) continue;
    const std::string_view field = line.substr(start, i - start);
    if (size_ < kHeld)
      held_[size_] = field;
    else
      more_.push_back(field);
    ++size_;
  }
}

std::string_view XpFields::Rest(std::size_t i) const {
  if (i >= size_) return {};
  std::size_t start = static_cast<std::size_t>((*this)[i].data() - line_.data());
  return TrimBlanks(line_.substr(start));
}

bool ParseDouble(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, value);
  return r.ec == std::errc() && r.ptr == end && std::isfinite(value);
}

bool ParseInt(std::string_view text, long& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, value);
  return r.ec == std::errc() && r.ptr == end;
}

bool ParseLatLon(std::string_view lat_text, std::string_view lon_text, double& lat, double& lon) {
  return ParseDouble(lat_text, lat) && ParseDouble(lon_text, lon) && lat >= -90 && lat <= 90 && lon >= -180 &&
         lon <= 180;
}

void LineWarnings::PassOver(std::size_t line, std::string_view reason) {
  if (++count_ <= kNamed)
    ui_.Warn(file_ + " line " + std::to_string(line) + ": " + std::string(reason) + "; passed over");
}

void LineWarnings::Finish() {
  if (count_ > kNamed)
    ui_.Warn(file_ + ": " + std::to_string(count_ - kNamed) + " more lines passed over (" + std::to_string(count_) +
             " in all)");
}

}  // namespace kvt::xplane
