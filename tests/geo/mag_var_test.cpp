#include "geo/mag_var.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "io/path_layer.h"
#include "support/temp_folder.h"

namespace kvt::geo {
namespace {

constexpr std::size_t kGridEnd = 8 + 2 * 181 * 360;  // 130,328

// Header bytes 1..8, then at every offset the low 16 bits of the offset
// itself, so a lookup shows which offset it read.
std::vector<std::uint8_t> OffsetGrid(std::size_t size = kGridEnd) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < 8 && i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
  for (std::size_t at = 8; at + 1 < size; at += 2) {
    bytes[at] = static_cast<std::uint8_t>(at & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((at >> 8) & 0xFF);
  }
  return bytes;
}

double ValueAt(std::size_t offset) { return static_cast<std::int16_t>(offset & 0xFFFF) / 182.04; }

TEST(MagVar, ReadsTheValueAtTheGridOffset) {
  MagVarGrid grid;
  grid.LoadBytes(OffsetGrid());
  struct Case {
    int lat, lon;
    std::size_t offset;
  };
  const Case cases[] = {
      {-90, 0, 8},
      {0, 0, 8 + 2 * 90},
      {47, 8, 8 + 2 * (181 * 8 + 47 + 90)},
      {-1, -1, 130144},   // west longitude taken as 360 + longitude
      {90, 359, 130326},  // last value of the grid
      {-34, -71, 8 + 2 * (181 * 289 - 34 + 90)},
  };
  for (const auto& c : cases) EXPECT_EQ(grid.GetMagVar(c.lat, c.lon), ValueAt(c.offset)) << c.lat << "," << c.lon;
}

TEST(MagVar, SignAndScale) {
  std::vector<std::uint8_t> bytes(kGridEnd);
  auto put = [&](std::size_t at, std::int16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  put(8, -1820);
  put(10, 32767);
  MagVarGrid grid;
  grid.LoadBytes(bytes);
  EXPECT_EQ(grid.GetMagVar(-90, 0), -1820 / 182.04);
  EXPECT_EQ(grid.GetMagVar(-89, 0), 32767 / 182.04);
}

TEST(MagVar, OffsetsOutsideTheFileGiveZero) {
  MagVarGrid grid;
  grid.LoadBytes(OffsetGrid());
  EXPECT_EQ(grid.GetMagVar(-91, 0), (7 | (8 << 8)) / 182.04);  // what the header holds there
  EXPECT_EQ(grid.GetMagVar(-95, 0), 0.0);                      // before the file
  EXPECT_EQ(grid.GetMagVar(91, 359), 0.0);                     // past the end
  EXPECT_EQ(grid.GetMagVar(0, 400), 0.0);
  EXPECT_EQ(grid.GetMagVar(0, INT_MAX), 0.0);  // offset beyond 32 bits
  EXPECT_EQ(grid.GetMagVar(INT_MIN, INT_MIN), 0.0);

  MagVarGrid short_grid;  // cut inside the last value
  short_grid.LoadBytes(OffsetGrid(kGridEnd - 1));
  EXPECT_EQ(short_grid.GetMagVar(90, 359), 0.0);
  EXPECT_EQ(short_grid.GetMagVar(89, 359), ValueAt(130324));

  MagVarGrid empty;
  EXPECT_EQ(empty.GetMagVar(0, 0), 0.0);
}

TEST(MagVar, LoadsTheFileOnceAndMissingFileGivesZero) {
  test::TempFolder folder;
  test::WriteFile(folder / "magvar.swf", OffsetGrid());
  PathLayer paths;
  MagVarGrid grid;
  grid.Load(paths, folder.str() + "/MAGVAR.SWF");
  EXPECT_EQ(grid.GetMagVar(-1, -1), ValueAt(130144));

  MagVarGrid missing;
  missing.Load(paths, folder.str() + "/nothere.swf");
  for (int lat : {-90, 0, 47, 90})
    for (int lon : {-180, -1, 0, 8, 359}) EXPECT_EQ(missing.GetMagVar(lat, lon), 0.0);
}

}  // namespace
}  // namespace kvt::geo
