// Reading a large input a block at a time: the records come out as the
// file holds them, across block ends, and a read that fails after the first
// block ends the input there.
#include "io/block_input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "io/io_faults.h"
#include "io/path_layer.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

// Records of 142 bytes (as the DAFIF files have them), numbered, so that one
// out of place shows.
std::string Records(std::size_t n) {
  std::string bytes;
  for (std::size_t i = 0; i < n; ++i) {
    std::string r = std::to_string(i);
    r.resize(142, static_cast<char>('a' + i % 26));
    bytes += r;
  }
  return bytes;
}

std::string ReadAll(BlockInput& in, std::size_t record) {
  std::string out;
  while (in.left() > 0) {
    const auto bytes = in.Peek(record);
    // Empty only when a read failed: the input ends there.
    EXPECT_EQ(bytes.empty(), in.failed());
    if (bytes.empty()) break;
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    in.Skip(bytes.size());
  }
  return out;
}

TEST(BlockInput, GivesTheFileAsItIsAcrossBlockEnds) {
  // Records that do not divide the block, a last one cut short, and files
  // smaller than one block, of one byte and empty.
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, std::size_t{142 * 10}, 3 * BlockInput::kBlockSize + 1000}) {
    SCOPED_TRACE(size);
    test::TempFolder t;
    const std::string bytes = Records(size / 142 + 1).substr(0, size);
    test::WriteFile(t / "big.dat", bytes);
    PathLayer paths;
    IoFaults counter;
    paths.SetFaults(&counter);
    ByteBuffer storage;
    BlockInput in(storage);
    ASSERT_TRUE(in.Open(paths, (t / "big.dat").string()));
    EXPECT_EQ(in.left(), size);
    EXPECT_EQ(ReadAll(in, 142), bytes);
    EXPECT_FALSE(in.failed());
    // One read per block, the first even for an empty file.
    EXPECT_EQ(counter.calls(IoCall::Read), static_cast<long>(size / BlockInput::kBlockSize + 1));
    EXPECT_LE(storage.size(), BlockInput::kBlockSize);
  }
}

TEST(BlockInput, BytesInMemoryAreReadAsTheyAre) {
  const std::string bytes = Records(7);
  BlockInput in(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(ReadAll(in, 142), bytes);
}

// What is held is what a Peek gives without a read: the rest of the block,
// or of the input.
TEST(BlockInput, WhatIsHeldIsPeekedWithoutARead) {
  test::TempFolder t;
  const std::string bytes = Records(2 * BlockInput::kBlockSize / 142);
  test::WriteFile(t / "big.dat", bytes);
  PathLayer paths;
  IoFaults counter;
  paths.SetFaults(&counter);
  ByteBuffer storage;
  BlockInput in(storage);
  ASSERT_TRUE(in.Open(paths, (t / "big.dat").string()));
  EXPECT_EQ(in.held(), BlockInput::kBlockSize);
  EXPECT_EQ(in.Peek(in.held()).size(), BlockInput::kBlockSize);
  in.Skip(BlockInput::kBlockSize - 100);
  EXPECT_EQ(in.held(), 100u);
  EXPECT_EQ(counter.calls(IoCall::Read), 1);
  EXPECT_EQ(in.Peek(142).size(), 142u);  // across the block's end: the next block
  EXPECT_EQ(counter.calls(IoCall::Read), 2);
  const std::size_t held = in.held();
  EXPECT_GE(held, 142u);
  EXPECT_LE(held, in.left());
  const auto bytes_held = in.Peek(held);
  EXPECT_EQ(counter.calls(IoCall::Read), 2);
  EXPECT_TRUE(std::string(reinterpret_cast<const char*>(bytes_held.data()), bytes_held.size()) ==
              bytes.substr(BlockInput::kBlockSize - 100, held));

  BlockInput memory(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  memory.Skip(7);
  EXPECT_EQ(memory.held(), bytes.size() - 7);
}

TEST(BlockInput, AReadThatFailsEndsTheInput) {
  test::TempFolder t;
  test::WriteFile(t / "big.dat", Records(3 * BlockInput::kBlockSize / 142));
  test::WriteFile(t / "folder/inside", "x");
  PathLayer paths;
  ByteBuffer storage;
  {
    IoFaults first({IoCall::Read, 1, EIO, false, "big.dat"});
    paths.SetFaults(&first);
    BlockInput in(storage);
    EXPECT_FALSE(in.Open(paths, (t / "big.dat").string()));
    EXPECT_EQ(in.left(), 0u);
  }
  {
    IoFaults second({IoCall::Read, 2, EIO, false, "big.dat"});
    paths.SetFaults(&second);
    BlockInput in(storage);
    ASSERT_TRUE(in.Open(paths, (t / "big.dat").string()));
    EXPECT_EQ(ReadAll(in, 142).size(), BlockInput::kBlockSize / 142 * 142);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.left(), 0u);
  }
  paths.SetFaults(nullptr);
  BlockInput folder(storage);
  EXPECT_FALSE(folder.Open(paths, (t / "folder").string()));
  BlockInput missing(storage);
  EXPECT_FALSE(missing.Open(paths, (t / "none.dat").string()));
}

}  // namespace
}  // namespace kvt
