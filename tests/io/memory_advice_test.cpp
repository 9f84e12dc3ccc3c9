// Memory advice changes how pages come, never what a block holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "io/platform/memory.h"

namespace kvt {
namespace {

std::uint8_t Pattern(std::size_t i) { return static_cast<std::uint8_t>(i * 7 + 3); }

TEST(MemoryAdvice, PreparedBlocksKeepWhatTheyHold) {
  // Sizes below a page, across a few pages, and not on page bounds.
  for (std::size_t size : {std::size_t{100}, std::size_t{3 * 4096 + 17}, std::size_t{1} << 20}) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> block(size + 1);
    std::uint8_t* p = block.data() + 1;
    for (std::size_t i = 0; i < size; ++i) p[i] = Pattern(i);
    platform::PrepareForFilling(p, size);
    // The heap's top made deep meanwhile takes nothing the block holds.
    platform::PrepareHeapTop(size);
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(p[i], Pattern(i)) << i;
    // And the block is still there to be written to its end.
    for (std::size_t i = 0; i < size; ++i) p[i] = 0xA5;
    EXPECT_EQ(p[size - 1], 0xA5);
  }
}

}  // namespace
}  // namespace kvt
