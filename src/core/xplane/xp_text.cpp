#include "xplane/xp_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "io/progress.h"

namespace kvt::xplane {

namespace {

// Blank, tab, CR, FF and VT.
constexpr std::array<bool, 256> kBlanks = [] {
  std::array<bool, 256> blanks{};
  for (unsigned char c : {' ', '\t', '\r', '\f', '\v'}) blanks[c] = true;
  return blanks;
}();

bool IsBlank(char c) { return kBlanks[static_cast<unsigned char>(c)]; }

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

XpBody::XpBody(XpInput input, std::initializer_list<int> accepted)
    : source_(input.source),
      pool_(input.pool),
      text_(reinterpret_cast<const char*>(input.bytes.data()), input.bytes.size()) {
  if (source_) {
    while (block_.size() < 3 && !source_ended_) source_ended_ = !source_->Append(block_);
    text_ = block_;
  }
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
  for (;;) {
    if (at_ >= text_.size() && (!source_ || source_ended_)) return false;
    const char* start = text_.data() + at_;
    const std::size_t left = text_.size() - at_;
    const void* feed = left > 0 ? std::memchr(start, '\n', left) : nullptr;
    if (feed || !source_ || source_ended_) {
      const std::size_t length = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) : left;
      std::string_view raw(start, length);
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      at_ += length + 1;
      line = {++line_no_, raw};
      return true;
    }
    // The line goes on in the next block: what is left moves to the front.
    block_.erase(0, at_);
    at_ = 0;
    source_ended_ = !source_->Append(block_);
    text_ = block_;
  }
}

XpLineKind KindOfLine(std::string_view raw, std::string_view& data) {
  data = TrimBlanks(raw);
  if (data.empty()) return XpLineKind::Blank;
  return data == "99" ? XpLineKind::End : XpLineKind::Data;
}

bool XpBody::Next(XpLine& line) {
  while (!ended_) {
    if (!RawLine(line)) {
      ended_ = true;
      truncated_ = true;
      return false;
    }
    std::string_view t;
    const XpLineKind kind = KindOfLine(line.text, t);
    if (kind == XpLineKind::Blank) continue;
    if (kind == XpLineKind::End) {
      ended_ = true;
      return false;
    }
    line.text = t;
    return true;
  }
  return false;
}

bool XpBody::MoreText(std::string& out) {
  if (ended_) return false;
  if (at_ < text_.size()) {
    out.append(text_.substr(at_));
    if (source_) {
      // The block read with the header is not held twice.
      at_ = 0;
      text_ = {};
      std::string().swap(block_);
    } else {
      at_ = text_.size();
    }
    return true;
  }
  if (!source_ || source_ended_) return false;
  const std::size_t before = out.size();
  source_ended_ = !source_->Append(out);
  return out.size() > before;
}

XpFields::XpFields(std::string_view line) : line_(line) {
  const char* p = line.data();
  const char* const end = p + line.size();
  while (p < end) {
    while (p < end && IsBlank(*p)) ++p;
    const char* const start = p;
    while (p < end && !IsBlank(*p)) ++p;
    if (p == start) continue;
    const std::string_view field(start, static_cast<std::size_t>(p - start));
    if (size_ < kHeld)
      held_[size_] = {field.data(), field.size()};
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

namespace {

// The plain decimal forms the files are written in ("-12.34567890"), when
// at most 15 digits: the digits are exact in a double and so is the power of
// ten, and one division rounds as from_chars does. Else false.
bool ParsePlainDecimal(std::string_view text, double& value) {
  constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  auto run = [&] {
    const char* const from = p;
    while (p < end && static_cast<unsigned char>(*p - '0') <= 9)
      digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    return static_cast<std::size_t>(p - from);
  };
  const std::size_t whole = run();
  std::size_t fraction = 0;
  if (whole == 0) return false;
  if (p < end && *p == '.') {
    ++p;
    fraction = run();
    if (fraction == 0) return false;
  }
  if (p != end || whole + fraction > 15) return false;
  value = static_cast<double>(digits) / kPowers[fraction];
  if (negative) value = -value;
  return true;
}

}  // namespace

bool ParseDouble(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  if (ParsePlainDecimal(text, value)) return true;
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
  if (++count_ > kNamed) return;
  std::string text = file_ + " line " + std::to_string(line) + ": " + std::string(reason) + "; passed over";
  if (hold_)
    held_.push_back(std::move(text));
  else
    ui_.Warn(text);
}

void LineWarnings::Release() {
  for (const std::string& w : held_) ui_.Warn(w);
  held_.clear();
  hold_ = false;
}

void LineWarnings::Finish() {
  Release();
  if (count_ > kNamed)
    ui_.Warn(file_ + ": " + std::to_string(count_ - kNamed) + " more lines passed over (" + std::to_string(count_) +
             " in all)");
}

}  // namespace kvt::xplane
