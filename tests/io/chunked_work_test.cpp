// Chunked work kept on the same threads: each round covers its range once,
// whatever the rounds before were, and a chunk's exception comes back to
// the caller with the threads still ready for the next round.
#include "io/chunked_work.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kvt {
namespace {

TEST(ChunkPool, EveryRoundCoversItsRangeOnce) {
  ChunkPool pool;
  // Rounds larger and smaller than the one before, one too small to share.
  for (std::size_t n : {0u, 10000u, 3u, 50000u, 1u, 20000u}) {
    SCOPED_TRACE(n);
    std::vector<int> seen(n, 0);
    pool.ForEachChunk(n, 100, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) ++seen[i];
    });
    EXPECT_EQ(seen, std::vector<int>(n, 1));
  }
}

TEST(ChunkPool, AChunksExceptionComesBackAfterTheRoundAndThePoolGoesOn) {
  ChunkPool pool;
  constexpr std::size_t kN = 40000;
  std::vector<int> seen(kN, 0);
  EXPECT_THROW(pool.ForEachChunk(kN, 100,
                                 [&](std::size_t begin, std::size_t end) {
                                   for (std::size_t i = begin; i < end; ++i) ++seen[i];
                                   if (end == kN) throw std::runtime_error("last chunk");
                                 }),
               std::runtime_error);
  // Every chunk ran to its end before the throw reached the caller.
  EXPECT_EQ(seen, std::vector<int>(kN, 1));
  pool.ForEachChunk(kN, 100, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) ++seen[i];
  });
  EXPECT_EQ(seen, std::vector<int>(kN, 2));
}

}  // namespace
}  // namespace kvt
