// A window's records parsed over the cores and handed on in file order; a
// table the parse reads may be finished on a side task until the first parse.
#include "dafif/dat/record_window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "io/chunked_work.h"

namespace kvt::dafif {
namespace {

std::string Record(std::size_t n) {
  std::string rec = std::to_string(n);
  rec.resize(kRecordLength, ' ');
  return rec;
}

TEST(RecordWindow, HandsOnInFileOrderAfterTheTableIsReady) {
  // Short of one window, exactly one, and beyond two.
  for (std::size_t count : {std::size_t{5}, kRecordsPerWindow, 2 * kRecordsPerWindow + 7}) {
    std::vector<int> offset;  // filled on a side task; every parse reads it
    offset.reserve(1);
    SideTask filling;
    filling.Start([&] { offset.push_back(1000); });
    int readied = 0;
    std::atomic<bool> parsed_before_ready{false};
    std::vector<std::size_t> taken;
    {
      auto window = MakeRecordWindow<std::size_t>(
          [&](std::string_view rec) {
            if (readied == 0) parsed_before_ready = true;
            return std::stoul(std::string(rec.substr(0, rec.find(' ')))) + static_cast<std::size_t>(offset.at(0));
          },
          [&](std::size_t& n) { taken.push_back(n); },
          [&] {
            filling.Wait();
            ++readied;
          });
      for (std::size_t i = 0; i < count; ++i) window.Add(Record(i));
      window.Flush();
    }
    EXPECT_EQ(readied, 1) << count;
    EXPECT_FALSE(parsed_before_ready) << count;
    ASSERT_EQ(taken.size(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(taken[i], i + 1000) << count;
  }
}

}  // namespace
}  // namespace kvt::dafif
