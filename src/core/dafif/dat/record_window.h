#pragma once
// Records of a working file gathered a window at a time, parsed over the
// cores, and handed on one by one in file order. The parse sees only its
// record and tables that stay as they are while the window is parsed; what
// depends on the records before (and every call of the Progress) belongs
// to the hand-on, on the caller's thread.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dafif/dat/dafif_record.h"
#include "io/chunked_work.h"

namespace kvt::dafif {

inline constexpr std::size_t kRecordsPerWindow = 32768;
inline constexpr std::size_t kRecordsPerChunk = 2048;

// Parse: Parsed(std::string_view record), copied for each chunk of a window
// (so that it may keep what it met last), Take: void(Parsed&).
template <class Parsed, class Parse, class Take>
class RecordWindow {
 public:
  RecordWindow(Parse parse, Take take) : parse_(std::move(parse)), take_(std::move(take)) {
    records_.reserve(kRecordsPerWindow * kRecordLength);
  }
  RecordWindow(const RecordWindow&) = delete;
  RecordWindow& operator=(const RecordWindow&) = delete;

  // A whole record; the window is parsed and handed on once it is full.
  void Add(std::string_view record) {
    records_.append(record.substr(0, kRecordLength));
    if (++count_ == kRecordsPerWindow) Flush();
  }

  // Parses and hands on the records gathered so far.
  void Flush() {
    parsed_.resize(count_);
    pool_.ForEachChunk(count_, kRecordsPerChunk, [&](std::size_t begin, std::size_t end) {
      Parse parse = parse_;
      for (std::size_t i = begin; i < end; ++i)
        parsed_[i] = parse(std::string_view(records_.data() + i * kRecordLength, kRecordLength));
    });
    for (std::size_t i = 0; i < count_; ++i) take_(parsed_[i]);
    records_.clear();
    count_ = 0;
  }

 private:
  Parse parse_;
  Take take_;
  std::string records_;  // whole records, one after the other
  std::size_t count_ = 0;
  std::vector<Parsed> parsed_;
  ChunkPool pool_;  // declared last: its threads stop before what they parse goes
};

template <class Parsed, class Parse, class Take>
RecordWindow<Parsed, Parse, Take> MakeRecordWindow(Parse parse, Take take) {
  return RecordWindow<Parsed, Parse, Take>(std::move(parse), std::move(take));
}

}  // namespace kvt::dafif
