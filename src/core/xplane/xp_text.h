#pragma once
// The shared shape of the X-Plane navigation files: a first line "I" or "A",
// a second line that starts with the version number, data lines of fields
// apart by blanks or tabs, and a closing line "99".
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {
class ChunkPool;
class Progress;
}  // namespace kvt

namespace kvt::xplane {

struct XpLine {
  std::size_t number = 0;  // 1-based
  std::string_view text;   // without its line end; valid until the next line is asked for
};

// Text that comes a block at a time, as a file is read: a large file is
// parsed as it is read instead of held whole.
class XpSource {
 public:
  virtual ~XpSource() = default;
  // Appends the next bytes of the text to `out`; false once there are no
  // more, at the end or at a fault (the source keeps why).
  virtual bool Append(std::string& out) = 0;
  // About how many bytes the whole text has, to size the tables.
  virtual std::size_t SizeHint() const = 0;
};

// What a reader reads: bytes in memory, or a source; with the pool its
// lines are parsed on when one serves several files (else its own).
struct XpInput {
  XpInput(std::span<const std::uint8_t> b) : bytes(b) {}
  XpInput(XpSource& s, ChunkPool* p = nullptr) : source(&s), pool(p) {}
  std::span<const std::uint8_t> bytes;
  XpSource* source = nullptr;
  ChunkPool* pool = nullptr;
};

// What a line of the body is: blank, data, or the closing "99".
enum class XpLineKind : std::uint8_t { Blank, Data, End };
// The kind of a line given without its line feed; `data` gets its text
// without the blanks around it.
XpLineKind KindOfLine(std::string_view raw, std::string_view& data);

// The data lines of one file, after its two header lines.
class XpBody {
 public:
  // Checks the header; `accepted` lists the versions the caller reads.
  // Empty `refusal` on success, else why the file cannot be read
  // ("version 1000 is not read here (810, 1100, 1150, 1200)").
  XpBody(XpInput input, std::initializer_list<int> accepted);

  const std::string& refusal() const { return refusal_; }
  int version() const { return version_; }
  // The next data line; false at "99" or at the end of the bytes. A file that
  // ends without its "99" line leaves `truncated()` true.
  bool Next(XpLine& line);
  bool truncated() const { return truncated_; }

  // For a reader that cuts the lines itself, in place of Next: appends the
  // text not yet passed (what the header left, else the next block of the
  // source) to `out`; false once there is none. The first line of that text
  // is line `lines_passed() + 1`.
  bool MoreText(std::string& out);
  std::size_t lines_passed() const { return line_no_; }
  // Such a reader met the "99" line (true), or the text ended without it.
  void EndLines(bool closed) {
    ended_ = true;
    truncated_ = !closed;
  }
  // The size of the whole text (about, for a source).
  std::size_t size() const { return source_ ? source_->SizeHint() : text_.size(); }
  // The pool the input came with; null for none.
  ChunkPool* pool() const { return pool_; }

 private:
  bool RawLine(XpLine& line);

  XpSource* source_ = nullptr;
  ChunkPool* pool_ = nullptr;
  std::string block_;  // of a source: the text not yet passed
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_no_ = 0;
  int version_ = 0;
  bool truncated_ = false;
  bool ended_ = false;
  bool source_ended_ = false;
  std::string refusal_;
};

// The fields of a line, as views into it. The first few are held in place:
// a line of the usual length costs no allocation.
class XpFields {
 public:
  explicit XpFields(std::string_view line);
  std::size_t size() const { return size_; }
  // Empty past the last field.
  std::string_view operator[](std::size_t i) const {
    if (i >= size_) return {};
    return i < kHeld ? std::string_view(held_[i].data, held_[i].size) : more_[i - kHeld];
  }
  // From field i to the end of the line, inner blanks kept; empty past the end.
  std::string_view Rest(std::size_t i) const;

 private:
  static constexpr std::size_t kHeld = 24;
  // Left unset past size_: a line costs no clearing of all of them.
  struct Field {
    const char* data;
    std::size_t size;
  };
  std::string_view line_;
  std::array<Field, kHeld> held_;
  std::vector<std::string_view> more_;  // the fields after the first kHeld
  std::size_t size_ = 0;
};

// Whole text as a number; false for anything else (no partial reads).
bool ParseDouble(std::string_view text, double& value);
bool ParseInt(std::string_view text, long& value);
// A latitude in -90..90 and a longitude in -180..180.
bool ParseLatLon(std::string_view lat_text, std::string_view lon_text, double& lat, double& lon);

// Warnings for lines passed over: the first few each name file, line and
// reason; the rest are summed up in one warning at the end.
class LineWarnings {
 public:
  LineWarnings(Progress& ui, std::string file) : ui_(ui), file_(std::move(file)) {}
  void PassOver(std::size_t line, std::string_view reason);
  // The held warnings, then the summary of the lines not named one by one.
  void Finish();
  std::size_t count() const { return count_; }

  // From here on the named warnings wait for Release: a file that turns out
  // unreadable further on warns of no line in it.
  void Hold() { hold_ = true; }
  void Release();

  static constexpr std::size_t kNamed = 20;

 private:
  Progress& ui_;
  std::string file_;
  std::size_t count_ = 0;
  bool hold_ = false;
  std::vector<std::string> held_;
};

}  // namespace kvt::xplane
