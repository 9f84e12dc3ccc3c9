// Files that do not add up: every reading ends cleanly, inside the file,
// keeps what it read before the fault and names the file as a warning.
#include <random>

#include "scenery_reader_fixture.h"
#include "support/every_record_bgl.h"

namespace kvt::test {
namespace {

// Reads a copy of exactly `n` bytes (so a read past them is caught) into a
// fresh state without open files.
int ReadCopy(const Bytes& source, std::size_t n, RecordingUi& ui) {
  AirportRunParts state;
  state.scenery.AcceptAirport = true;
  Bytes bytes(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(n));
  scenery::BglFileInfo info{"GARBAGE.BGL", 1, false};
  return scenery::ReadBglSections(state.scenery, state.airport_run.dbs, state.log, ui, info, "/x/GARBAGE.BGL", bytes);
}

TEST(BglGarbage, EveryTruncationEndsCleanlyWithAWarning) {
  Bytes full = BuildBgl(EveryRecordBgl());
  {
    RecordingUi ui;
    ASSERT_EQ(ReadCopy(full, full.size(), ui), 0);
    ASSERT_TRUE(ui.warnings.empty()) << ui.warnings.front();
  }
  for (std::size_t n = 0; n < full.size(); ++n) {
    RecordingUi ui;
    int result = ReadCopy(full, n, ui);
    if (n < 2) {
      EXPECT_EQ(result, -1) << n;
      continue;
    }
    EXPECT_EQ(result, 0) << n;
    ASSERT_EQ(ui.warnings.size(), 1u) << n;
    EXPECT_NE(ui.warnings[0].find("/x/GARBAGE.BGL"), std::string::npos);
  }
}

TEST(BglGarbage, CorruptedBytesEndCleanly) {
  Bytes full = BuildBgl(EveryRecordBgl());
  // Every byte set to values that hit sizes, counts, ids and signs.
  for (std::size_t at = 0; at < full.size(); ++at) {
    for (int v : {0x00, 0xFF, 0x80, 0x7F, 0x01, 0x13}) {
      Bytes bytes = full;
      bytes[at] = static_cast<std::uint8_t>(v);
      RecordingUi ui;
      int result = ReadCopy(bytes, bytes.size(), ui);
      EXPECT_TRUE(result == 0 || result == -1);
    }
  }
  // And many bytes at once.
  std::mt19937 random(20240611);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = full;
    int changes = 1 + static_cast<int>(random() % 12);
    for (int k = 0; k < changes; ++k) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    RecordingUi ui;
    ReadCopy(bytes, bytes.size(), ui);
  }
}

using BglOddFiles = SceneryReaderTest;

TEST_F(BglOddFiles, AFaultEndsTheFileAndKeepsWhatWasRead) {
  tables().AcceptAirport = true;
  BglFileDesc file;
  file.Markers({Marker(0, 1, 1)});  // read before the airports: stays written
  file.NameList(NameListDesc().Add("KSEA", "SEATTLE").Add("KBFI", "BOEING"));
  BglSubrecord zero = Unknown(0x44);
  zero.size = 0;  // would not move the read position
  file.Airports(
      {AirportAt("KSEA", 1, 1, {Com(1, 127600000, "ATIS"), zero, Com(2, 121000000, "GND")}), AirportAt("KBFI", 1, 1)});
  file.VorIls({Ils("ISEA", 110300000, 1, 1)});  // after the fault: not read
  EXPECT_EQ(Read(file, "ODD.BGL"), 0);
  ASSERT_EQ(tables().AirportTable.size(), 1u);
  EXPECT_EQ(tables().AirportTable[0].ComCount, 1);
  EXPECT_TRUE(tables().IlsTable.empty());
  EXPECT_EQ(state.airport_run.dbs.marker_count, 1);
  EXPECT_EQ(Database(kMarker).size(), 14u);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_NE(ui.warnings[0].find("/scenery/ODD.BGL"), std::string::npos) << ui.warnings[0];
  // The log keeps only its own lines.
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"00000 , 0001 , KSEA  - SEATTLE"}));
}

TEST_F(BglOddFiles, SizesCountsAndOffsetsThatDoNotAddUp) {
  struct Case {
    const char* name;
    BglFileDesc file;
    std::size_t airports_kept;
  };
  auto names = NameListDesc().Add("KSEA", "SEATTLE").Add("KBFI", "BOEING");
  auto two = [&](std::vector<BglSubrecord> subs) {
    return BglFileDesc().NameList(names).Airports({AirportAt("KSEA", 1, 1), AirportAt("KBFI", 1, 1, std::move(subs))});
  };
  std::vector<Case> cases;
  {
    BglSubrecord s = Unknown(0x44, Bytes(4, 0));
    s.size = 200;  // beyond its airport record
    cases.push_back({"subrecord leaves its record", two({s}), 2});
  }
  {
    BglSubrecord s = Unknown(0x44, Bytes(4, 0));
    s.size = 3;  // shorter than its own header
    cases.push_back({"subrecord smaller than its header", two({s}), 2});
  }
  {
    RunwayDesc r;
    r.subrecords = {Unknown(0x44, Bytes(4, 0))};
    BglSubrecord s = Runway(r);
    s.size = 300;  // its own subrecords would be walked beyond the airport record
    cases.push_back({"runway beyond its record", two({s}), 2});
  }
  {
    BglSubrecord s = TaxiPoints({{1, 1}});
    s.body[0] = 0xFF;
    s.body[1] = 0x7F;  // 32767 points, beyond the file
    cases.push_back({"count beyond the file", two({s}), 2});
  }
  {
    BglSubrecord taxi_names = TaxiNames({"A"});
    taxi_names.body[0] = 0xFF;
    taxi_names.body[1] = 0x7F;  // 32767 names, beyond the file
    cases.push_back({"taxiway names beyond the file", two({TaxiPaths({{}}), taxi_names}), 2});
  }
  {
    BglSubrecord s = Polygon({{1, 1}, {2, 2}});
    s.size = 300;  // its unused rest would be passed over beyond the airport record
    cases.push_back({"polygon beyond its record", two({s}), 2});
  }
  {
    auto file = two({});
    AirportDesc small = AirportAt("KBFI", 1, 1);
    small.size = 40;  // below the 52 bytes of its head
    file.sections[1].subsections[0].records[1] = AirportRecord(small);
    cases.push_back({"airport record smaller than its head", file, 1});
  }
  {
    AirportDesc big = AirportAt("KBFI", 1, 1);
    big.size = 100000;
    auto file = BglFileDesc().NameList(names).Airports({AirportAt("KSEA", 1, 1), big});
    cases.push_back({"airport record beyond the file", file, 1});
  }
  {
    auto file = two({});
    file.section_count = 0xFFFFFFFF;
    cases.push_back({"section count beyond the file", file, 0});
  }
  {
    auto file = two({});
    file.sections[1].table_offset = 0x7FFFFFF0;
    cases.push_back({"subsection table outside", file, 0});
  }
  {
    auto file = two({});
    file.sections[1].subsection_count = 1000;
    cases.push_back({"subsection count beyond the file", file, 2});
  }
  {
    auto file = two({});
    file.sections[1].subsections[0].first_offset = 0xFFFFFFFF;
    cases.push_back({"first record outside", file, 0});
  }
  {
    auto file = two({});
    file.sections[1].subsections[0].record_count = 0xFFFFFFFF;
    cases.push_back({"record count beyond the file", file, 2});
  }
  {
    auto file = two({});
    auto& list = file.sections[0].subsections[0].records[0];
    list[18 + 4 * 4] = 0xF0;  // airport name list offset far outside
    list[18 + 4 * 4 + 3] = 0x7F;
    cases.push_back({"name list offset outside", file, 0});
  }
  {
    auto file = two({});
    auto& list = file.sections[0].subsections[0].records[0];
    list.resize(list.size() - 45);  // cuts into the texts' closing NULs
    file.sections[0].subsections[0].records[0] = list;
    BglFileDesc only;
    only.sections = {file.sections[0]};
    cases.push_back({"name text without its NUL", only, 0});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.scenery.ResetForRun();
    state.scenery.NameList.clear();
    state.scenery.NameListIndex.clear();
    ui.warnings.clear();
    EXPECT_EQ(Read(c.file), 0);
    EXPECT_EQ(tables().AirportTable.size(), c.airports_kept);
    ASSERT_EQ(ui.warnings.size(), 1u);
    EXPECT_EQ(ui.warnings[0].rfind("/scenery/TEST.BGL: reading ended early: ", 0), 0u) << ui.warnings[0];
  }
}

}  // namespace
}  // namespace kvt::test
