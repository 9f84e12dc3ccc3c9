#include "scenery/kvt/airport_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "io/io_faults.h"
#include "post_fixture.h"
#include "scenery/kvt/airport_ils_records.h"

namespace kvt::scenery {
namespace {

using namespace test;

TEST(WriteAirports2File, NoAirportGivesTheHeaderOnly) {
  PostFixture f;
  WriteAirports2File(f.state.scenery, f.state.airport_run.dbs[kAirport], f.ui);
  EXPECT_EQ(f.File(kAirport).bytes, std::string("\xFF\xFF\xFF\xFF", 4));
}

TEST(WriteAirports2File, BlockHoldsItsRecordsInFileOrder) {
  PostFixture f;
  AirportEntry a = Airport("KSEA");
  a.Index = 99;
  AddRunway(a, Runway("KSEA", "16L", "34R", 1, 2));
  AddRunway(a, Runway("KSEA", "16R", "34L", 3, 4));
  for (int k = 0; k < 3; ++k) {
    ComEntry c;
    c.Icao = "KSEA";
    c.Name = "COM" + std::to_string(k);
    c.Freq = 118.0f + static_cast<float>(k);
    a.Coms.push_back(c);
  }
  a.ComCount = 3;
  AddIls(a, Ils("ISNQ", 5, 6));
  a.IlsList[0].RunwayEnd = "16R";
  a.IlsList[0].Link = -1;
  for (int k = 0; k < 4; ++k) {
    ParkingEntry p;
    p.Icao = "KSEA";
    p.Number = 10 + k;
    a.Parkings.push_back(p);
  }
  a.ParkingCount = 4;
  f.airports() = {Airport("KBFI"), a};

  WriteAirports2File(f.state.scenery, f.state.airport_run.dbs[kAirport], f.ui);

  Image img = f.File(kAirport);
  const std::size_t first = 4;
  const std::size_t block = first + kAirportRecordSize;  // KBFI has nothing else
  ASSERT_EQ(img.size(), block + 709);
  EXPECT_EQ(img.I32(0), 1);
  EXPECT_EQ(img.I32(first), 0);
  EXPECT_EQ(img.I32(first + 200) + img.I32(first + 204) + img.I32(first + 208) + img.I32(first + 212), 0);
  EXPECT_EQ(img.I32(block), 1) << "renumbered";
  EXPECT_EQ(f.airports()[1].Index, 1);
  EXPECT_EQ(img.I32(block + 200), 2);
  EXPECT_EQ(img.I32(block + 204), 3);
  EXPECT_EQ(img.I32(block + 208), 1);
  EXPECT_EQ(img.I32(block + 212), 4);
  std::size_t at = block + 216;
  EXPECT_EQ(img.Text(at + 5, 5), "16L  ");
  EXPECT_EQ(img.Text(at + 48 + 5, 5), "16R  ");
  at += 2 * 48;
  EXPECT_EQ(img.Text(at + 5, 40), Padded("COM0", 40));
  EXPECT_EQ(img.Text(at + 2 * 58 + 5, 40), Padded("COM2", 40));
  at += 3 * 58;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(img.I32(at + static_cast<std::size_t>(k) * 29 + 13), 10 + k);
  at += 4 * 29;
  EXPECT_EQ(img.I32(at), -1);
  EXPECT_EQ(img.Text(at + 4, 5), "ISNQ ");
  EXPECT_EQ(img.Text(at + 101, 5), "16R  ");
  EXPECT_EQ(at + 107, img.size());
}

TEST(WriteAirports2File, MergedEntriesAreNotWrittenAndTakeNoNumber) {
  PostFixture f;
  AirportEntry merged = Airport("#KSEA");
  AddRunway(merged, Runway("KSEA", "16L", "34R", 0, 0));
  AirportEntry bare;  // made for a double that had no source
  bare.Icao = "KXYZ";
  bare.Elevation = -500;
  f.airports() = {Airport("KBFI"), merged, Airport("KPAE"), bare};

  WriteAirports2File(f.state.scenery, f.state.airport_run.dbs[kAirport], f.ui);

  Image img = f.File(kAirport);
  ASSERT_EQ(img.size(), 4 + 3 * kAirportRecordSize);
  EXPECT_EQ(img.I32(0), 2);
  EXPECT_EQ(img.Text(4 + 4, 5), "KBFI ");
  std::size_t pae = 4 + kAirportRecordSize;
  EXPECT_EQ(img.I32(pae), 1);
  EXPECT_EQ(img.Text(pae + 4, 5), "KPAE ");
  std::size_t xyz = pae + kAirportRecordSize;
  EXPECT_EQ(img.I32(xyz), 2);
  EXPECT_EQ(img.Text(xyz + 9, 40), Nuls(40));
  EXPECT_EQ(img.Text(xyz + 89, 40), Nuls(40));
  EXPECT_EQ(img.I32(xyz + 181), -500);
  EXPECT_EQ(img.Text(xyz + 185, 15), Nuls(15));
  EXPECT_EQ(f.airports()[1].Index, 0) << "a merged entry keeps its number";
}

// "K0042"
std::string ManyIcao(int i) {
  const std::string digits = std::to_string(i);
  return "K" + std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

// Airports enough for the image to be written in many parts: each with one
// runway and a count that claims more, a number that is not yet its own.
void FillManyAirports(PostFixture& f, int n) {
  for (int i = 0; i < n; ++i) {
    const std::string icao = ManyIcao(i);
    AirportEntry a = Airport(icao);
    AddRunway(a, Runway(icao, "16", "34", 0, 0));
    a.RunwayCount = 9;
    a.Index = 100000 + i;
    f.airports().push_back(std::move(a));
  }
}

constexpr std::size_t kManyBlock = kAirportRecordSize + kRunwayRecordSize;

TEST(WriteAirports2File, ManyPartsFollowTheTableOrder) {
  PostFixture f;
  constexpr int n = 3000;
  FillManyAirports(f, n);

  WriteAirports2File(f.state.scenery, f.state.airport_run.dbs[kAirport], f.ui);

  Image img = f.File(kAirport);
  ASSERT_EQ(img.size(), 4 + n * kManyBlock);
  EXPECT_EQ(img.I32(0), n - 1);
  for (int i = 0; i < n; ++i) {
    const std::size_t at = 4 + static_cast<std::size_t>(i) * kManyBlock;
    ASSERT_EQ(img.I32(at), i);
    ASSERT_EQ(img.Text(at + 4, 5), ManyIcao(i));
    ASSERT_EQ(img.I32(at + 200), 1) << "the count clamped to the runways that follow";
    ASSERT_EQ(f.airports()[static_cast<std::size_t>(i)].Index, i);
  }
}

// The image goes out in parts of 64 KiB: once one cannot be written, the
// airports of the parts after it are left as they were, numbers and counts.
TEST(WriteAirports2File, WriteErrorEndsTheStageWhereItStands) {
  PostFixture f;
  constexpr int n = 3000;
  FillManyAirports(f, n);
  IoFaults faults(IoFault{IoCall::Write, 2, EIO, false, "Airport.kvt"});
  f.state.paths.SetFaults(&faults);
  OutFile out;
  ASSERT_TRUE(out.Create(f.state.paths, (f.folder / "Airport.kvt").string()));

  WriteAirports2File(f.state.scenery, out, f.ui);

  EXPECT_TRUE(out.failed());
  constexpr std::size_t kPart = 64 * 1024;
  const std::size_t first = (kPart - 4 + kManyBlock - 1) / kManyBlock;
  const std::size_t second = (kPart + kManyBlock - 1) / kManyBlock;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const AirportEntry& a = f.airports()[i];
    if (i < first + second) {
      ASSERT_EQ(a.Index, static_cast<std::int32_t>(i));
      ASSERT_EQ(a.RunwayCount, 1);
    } else {
      ASSERT_EQ(a.Index, 100000 + static_cast<std::int32_t>(i)) << i;
      ASSERT_EQ(a.RunwayCount, 9) << i;
    }
  }
  out.Close();
}

TEST(WriteAirports2File, ExactBytesOfASmallAirport) {
  PostFixture f;
  AirportEntry a;
  a.Index = 0;
  a.Icao = "LOWW";
  a.Name = "WIEN";
  a.Country = "Austria";
  a.State = "0";
  a.City = "Vienna";
  a.Lat = 48.0f;
  a.Lon = 16.5f;
  a.AtisFreq = 0;
  a.Elevation = 600;
  a.FileName = "AP.bgl";
  ComEntry c;
  c.Icao = "LOWW";
  c.Lat = 48.0f;
  c.Lon = 16.5f;
  c.Freq = 121.5f;
  c.ComType = 1;
  a.Coms.push_back(c);
  a.ComCount = 1;
  f.airports().push_back(a);

  WriteAirports2File(f.state.scenery, f.state.airport_run.dbs[kAirport], f.ui);

  auto le32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  // 48.0f = 0x42400000, 16.5f = 0x41840000, 121.5f = 0x42F30000.
  std::string expected = le32(0) + le32(0) + Padded("LOWW", 5) + Padded("WIEN", 40) + Padded("Austria", 40) +
                         Padded("0", 40) + Padded("Vienna", 40) + le32(0x42400000) + le32(0x41840000) + le32(0) +
                         le32(600) + Padded("AP.bgl", 15) + le32(0) + le32(1) + le32(0) + le32(0) + Padded("LOWW", 5) +
                         Nuls(40) + le32(0x42400000) + le32(0x41840000) + le32(0x42F30000) + std::string(1, '\x01');
  EXPECT_EQ(f.File(kAirport).bytes, expected);
}

}  // namespace
}  // namespace kvt::scenery
