#pragma once
// Records of a working file gathered a window at a time, parsed over the
// cores, and handed on one by one in file order. The parse sees only its
// record and tables that stay as they are while the window is parsed; what
// depends on the records before (and every call of the Progress) belongs
// to the hand-on, on the caller's thread, which changes nothing a parse
// reads. A full window is parsed on a side task while the one before is
// handed on and the next is gathered.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dafif/dat/dafif_record.h"
#include "dafif/written_later.h"
#include "io/chunked_work.h"

namespace kvt::dafif {

inline constexpr std::size_t kRecordsPerWindow = 32768;
inline constexpr std::size_t kRecordsPerChunk = 2048;

// Parse: Parsed(std::string_view record), copied for each chunk of a window
// (so that it may keep what it met last), Take: void(Parsed&).
template <class Parsed, class Parse, class Take>
class RecordWindow {
 public:
  // `ready`, when given, is called on the caller's thread before the first
  // parse: a table the parse reads may be built on a side task till then.
  RecordWindow(Parse parse, Take take, std::function<void()> ready = {})
      : parse_(std::move(parse)), take_(std::move(take)), ready_(std::move(ready)) {
    gathering_->records.reserve(kRecordsPerWindow * kRecordLength);
  }
  RecordWindow(const RecordWindow&) = delete;
  RecordWindow& operator=(const RecordWindow&) = delete;

  // A whole record; once the window is full it goes to the side task, and
  // the window parsed there before is handed on.
  void Add(std::string_view record) {
    Window& full = *gathering_;
    full.records.append(record.substr(0, kRecordLength));
    if (++full.count < kRecordsPerWindow) return;
    Window* parsed = std::exchange(parsing_, nullptr);
    if (parsed) side_.Wait();
    full.parsed.resize(full.count);  // here: grown on the side, its memory would stay apart
    Ready();
    parsing_ = &full;
    side_.Start([this, &full] { ParseWindow(full); });
    gathering_ = parsed ? parsed : &windows_[&full == &windows_[0] ? 1 : 0];
    if (parsed) HandOn(*parsed);
    gathering_->records.reserve(kRecordsPerWindow * kRecordLength);
  }

  // Hands on the window in parse, then parses and hands on the records
  // gathered since.
  void Flush() {
    HandOnParsing();
    Ready();
    ParseWindow(*gathering_);
    HandOn(*gathering_);
  }

 private:
  // Plain parsed records are sized without being set: the parse writes
  // each, and its pages are first touched over the cores.
  using ParsedRoom =
      std::conditional_t<std::is_trivially_copyable_v<Parsed> && std::is_trivially_destructible_v<Parsed>,
                         WrittenLater<Parsed>, std::allocator<Parsed>>;
  struct Window {
    std::string records;  // whole records, one after the other
    std::size_t count = 0;
    std::vector<Parsed, ParsedRoom> parsed;
  };

  void ParseWindow(Window& w) {
    w.parsed.resize(w.count);
    pool_.ForEachChunk(w.count, kRecordsPerChunk, [&](std::size_t begin, std::size_t end) {
      Parse parse = parse_;
      for (std::size_t i = begin; i < end; ++i)
        w.parsed[i] = parse(std::string_view(w.records.data() + i * kRecordLength, kRecordLength));
    });
  }

  void Ready() {
    if (ready_) std::exchange(ready_, nullptr)();
  }

  void HandOn(Window& w) {
    for (std::size_t i = 0; i < w.count; ++i) take_(w.parsed[i]);
    w.records.clear();
    w.count = 0;
  }

  // The window on the side task, once its parse is done.
  void HandOnParsing() {
    if (!parsing_) return;
    Window& w = *std::exchange(parsing_, nullptr);
    side_.Wait();
    HandOn(w);
  }

  Parse parse_;
  Take take_;
  std::function<void()> ready_;
  Window windows_[2];
  Window* gathering_ = &windows_[0];
  Window* parsing_ = nullptr;  // on the side task
  ChunkPool pool_;             // after what it parses: its threads stop before that goes
  SideTask side_;              // last: joined before the pool and the windows go
};

template <class Parsed, class Parse, class Take>
RecordWindow<Parsed, Parse, Take> MakeRecordWindow(Parse parse, Take take, std::function<void()> ready = {}) {
  return RecordWindow<Parsed, Parse, Take>(std::move(parse), std::move(take), std::move(ready));
}

}  // namespace kvt::dafif
