#pragma once
// The data lines of a file a window (a block of text) at a time, cut and
// parsed over the cores while the caller's thread reads the next block, and
// handed on in line order on the caller's thread. The parse sees only its
// line; what depends on the lines before (the tables, the warnings, the
// check points) belongs to the hand-on. All reading of the file stays on the
// caller's thread, block after block as the lines are asked for one by one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/chunked_work.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

inline constexpr std::size_t kWindowBytes = std::size_t{1} << 19;  // a block of the file
inline constexpr std::size_t kLinesPerChunk = 2048;

// Parse: Parsed(std::string_view data_line), copied for each chunk of a window.
template <class Parsed, class Parse>
class XpLineWindows {
 public:
  // On `pool`, or on a pool of its own when null.
  XpLineWindows(Parse parse, ChunkPool* pool) : parse_(std::move(parse)), pool_(pool ? *pool : own_pool_) {}
  XpLineWindows(const XpLineWindows&) = delete;
  XpLineWindows& operator=(const XpLineWindows&) = delete;

  // Take: bool(std::size_t line_number, Parsed&), false to stop; views the
  // parse kept into its line hold while the line is taken. The body ends
  // as Next would end it: at its "99" line, or truncated. False when the
  // hand-on stopped.
  template <class Take>
  bool Run(XpBody& body, Take take) {
    lines_ = body.lines_passed();
    Window* now = &windows_[0];
    Window* next = &windows_[1];
    bool more = Fill(body, *now, true);
    for (;;) {
      bool after = false;
      ParseWindow(*now, [&] {
        if (more) after = Fill(body, *next);
      });
      const Taken taken = TakeWindow(body, *now, take);
      if (taken != Taken::All) return taken != Taken::Stopped;
      if (!more) {
        body.EndLines(false);
        return true;
      }
      std::swap(now, next);
      more = after;
    }
  }

 private:
  struct Window {
    std::string text;               // whole lines, each with its line feed but the last of the file
    std::vector<std::size_t> ends;  // where each line ends in `text`
    std::size_t before = 0;         // lines of the file before the first
    std::vector<XpLineKind> kinds;
    std::vector<Parsed> parsed;

    std::string_view Line(std::size_t i) const {
      const std::size_t begin = i == 0 ? 0 : ends[i - 1] + 1;
      return std::string_view(text).substr(begin, ends[i] - begin);
    }
  };
  enum class Taken { All, Closed, Stopped };

  // The next window of whole lines, about kWindowBytes; the part of a line
  // at its end waits for the next. False once the text has ended.
  bool Fill(XpBody& body, Window& w, bool first = false) {
    std::swap(w.text, rest_);
    rest_.clear();
    // The first window is what the header's block left: its parse starts
    // before a second block is read.
    bool more = body.MoreText(w.text);
    while (!first && more && w.text.size() < kWindowBytes) more = body.MoreText(w.text);
    w.ends.clear();
    const char* const data = w.text.data();
    std::size_t at = 0;
    while (const void* feed = std::memchr(data + at, '\n', w.text.size() - at)) {
      const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(feed) - data);
      w.ends.push_back(end);
      at = end + 1;
    }
    if (more) {
      rest_.assign(w.text, at);
      w.text.resize(at);
    } else if (at < w.text.size()) {
      w.ends.push_back(w.text.size());  // the last line, without a line feed
    }
    w.before = lines_;
    lines_ += w.ends.size();
    return more;
  }

  // Parses the window on the pool's threads while the calling thread
  // does `beside` (reads the next window): the calling thread takes the
  // first unit of a pool's round, and here that unit is `beside` alone.
  template <class Beside>
  void ParseWindow(Window& w, Beside beside) {
    const std::size_t n = w.ends.size();
    w.kinds.resize(n);
    w.parsed.resize(n);
    const auto parse_lines = [&](std::size_t begin, std::size_t end) {
      Parse parse = parse_;
      std::string_view data;
      for (std::size_t i = begin; i < end; ++i) {
        w.kinds[i] = KindOfLine(w.Line(i), data);
        if (w.kinds[i] == XpLineKind::Data) w.parsed[i] = parse(data);
      }
    };
    const std::size_t parts =
        std::clamp<std::size_t>(n / kLinesPerChunk, 1, std::max<std::size_t>(WorkThreads(), 2) - 1);
    if (n < 2 * kLinesPerChunk) {
      // Too little to share: no thread woken for it.
      beside();
      parse_lines(0, n);
      return;
    }
    const std::size_t per = (n + parts - 1) / parts;
    pool_.ForEachChunk(parts + 1, 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t unit = begin; unit < end; ++unit) {
        if (unit == 0)
          beside();
        else
          parse_lines(std::min(n, (unit - 1) * per), std::min(n, unit * per));
      }
    });
  }

  template <class Take>
  static Taken TakeWindow(XpBody& body, Window& w, Take& take) {
    for (std::size_t i = 0; i < w.ends.size(); ++i) {
      if (w.kinds[i] == XpLineKind::Blank) continue;
      if (w.kinds[i] == XpLineKind::End) {
        body.EndLines(true);
        return Taken::Closed;
      }
      if (!take(w.before + i + 1, w.parsed[i])) return Taken::Stopped;
    }
    return Taken::All;
  }

  Parse parse_;
  Window windows_[2];
  std::string rest_;       // the start of a line the next block goes on with
  std::size_t lines_ = 0;  // lines of the file before the next block
  ChunkPool own_pool_;     // after what it parses: its threads stop first
  ChunkPool& pool_;
};

// The body's data lines parsed, then taken in order; false when Take stopped.
template <class Parsed, class Parse, class Take>
bool ForEachParsedLine(XpBody& body, Parse parse, Take take) {
  XpLineWindows<Parsed, Parse> windows(std::move(parse), body.pool());
  return windows.Run(body, std::move(take));
}

}  // namespace kvt::xplane
