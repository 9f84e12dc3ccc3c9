// The X-Plane readers: file headers, every supported version, lines that
// are passed over, gzip.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/point_index.h"
#include "io/chunked_work.h"
#include "io/path_layer.h"
#include "io/read_check_points.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"
#include "support/xplane_builder.h"
#include "xplane/xp_files.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_tables.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct Reading {
  test::RecordingUi ui;
  LineWarnings warnings{ui, "earth_nav.dat"};
  ReadCheckPoints check_points{ui, nullptr};
};

TEST(XplaneText, HeaderDecidesWhetherAFileIsRead) {
  struct Case {
    const char* text;
    int version;          // read as
    const char* refusal;  // part of the refusal, or "" when read
  };
  const Case cases[] = {
      {"I\n1200 Version - data cycle 2513\n99\n", 1200, ""},
      {"A\r\n810 Version\r\n99\r\n", 810, ""},
      {"\xEF\xBB\xBFI\n1150 Version\n99\n", 1150, ""},
      {"I\n1000 Version\n99\n", 1000, "version 1000, which this update does not read (it reads 810, 1100, 1150, 1200)"},
      {"X\n1200 Version\n99\n", 0, "first line is not \"I\" or \"A\""},
      {"I\nVersion 1200\n99\n", 0, "no version number"},
      {"I\n", 0, "ends before its version line"},
      {"", 0, "ends before its version line"},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    XpBody body(Bytes(text), {810, 1100, 1150, 1200});
    EXPECT_NE(body.refusal().find(c.refusal), std::string::npos) << c.text << " -> " << body.refusal();
    EXPECT_EQ(body.refusal().empty(), *c.refusal == 0) << c.text;
    if (*c.refusal == 0) {
      EXPECT_EQ(body.version(), c.version) << c.text;
    }
  }
}

TEST(XplaneText, DataLinesEndAtNinetyNineAndAFileWithoutItIsTruncated) {
  const std::string text = "I\n1200 Version\n\n  a b  \n\t\nc\r\n99\nafter\n";
  XpBody body(Bytes(text), {1200});
  XpLine line;
  ASSERT_TRUE(body.Next(line));
  EXPECT_EQ(line.text, "a b");
  EXPECT_EQ(line.number, 4u);
  ASSERT_TRUE(body.Next(line));
  EXPECT_EQ(line.text, "c");
  EXPECT_FALSE(body.Next(line));
  EXPECT_FALSE(body.truncated());

  const std::string cut = "I\n1200 Version\n2 50.0 8.0 0 349 25 0.0 FW ENRT ED FRA";
  XpBody short_body(Bytes(cut), {1200});
  while (short_body.Next(line)) {
  }
  EXPECT_TRUE(short_body.truncated());

  XpFields f("3  50.1 8.6  364 11420 130 0.0 FFM ENRT ED FRANKFURT  VOR/DME ");
  EXPECT_EQ(f.size(), 12u);
  EXPECT_EQ(f.Rest(10), "FRANKFURT  VOR/DME");
  EXPECT_EQ(f.Rest(12), "");
}

TEST(XplaneNavaids, EveryVersionReadsTheSameNavaids) {
  const test::XpSample sample = test::SampleXp();
  std::vector<XpNavaid> first;
  for (int version : {810, 1100, 1150, 1200}) {
    Reading r;
    std::vector<XpNavaid> out;
    const std::string text = test::XpNavFile(version, sample.navaids);
    ASSERT_TRUE(ReadXpNavaids(Bytes(text), out, r.warnings, r.check_points).Read()) << version;
    EXPECT_TRUE(r.ui.warnings.empty()) << version;
    // The localizer, the marker and the DME of the ILS are no navaids here.
    ASSERT_EQ(out.size(), 11u) << version;
    EXPECT_EQ(out[3].ident, "FFM");
    EXPECT_EQ(out[3].name, "FRANKFURT VOR/DME");
    EXPECT_DOUBLE_EQ(out[3].freq, 114.2);
    EXPECT_DOUBLE_EQ(out[0].freq, 349);
    EXPECT_EQ(out[3].elevation, 364);
    EXPECT_EQ(out[3].region, version == 810 ? "" : "ED");
    if (first.empty()) first = out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].ident, first[i].ident);
      EXPECT_EQ(out[i].name, first[i].name);
      EXPECT_EQ(out[i].lat, first[i].lat);
    }
  }
}

TEST(XplaneNavaids, BadLinesArePassedOverWithTheirLineAndReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"3 50.0 8.0 364 11420 130 0.0 FFM ENRT ED", "too few fields"},
      {"3 95.0 8.0 364 11420 130 0.0 FFM ENRT ED FRANKFURT", "no valid position"},
      {"3 50.0 8.0x 364 11420 130 0.0 FFM ENRT ED FRANKFURT", "no valid position"},
      {"3 50.0 8.0 high 11420 130 0.0 FFM ENRT ED FRANKFURT", "no valid elevation"},
      {"2 50.0 8.0 364 -1 25 0.0 FW ENRT ED FRANKFURT", "no valid frequency"},
      {"21 50.0 8.0 364 11420 130 0.0 FFM ENRT ED FRANKFURT", "unknown row code 21"},
      {"VOR 50.0 8.0 364 11420 130 0.0 FFM ENRT ED FRANKFURT", "no row code"},
  };
  for (const Case& c : cases) {
    Reading r;
    std::vector<XpNavaid> out;
    const std::string text =
        std::string("I\n1200 Version\n2 50.0 8.0 300 349 25 0.0 FW ENRT ED FRANKFURT NDB\n") + c.line + "\n99\n";
    ASSERT_TRUE(ReadXpNavaids(Bytes(text), out, r.warnings, r.check_points).Read());
    EXPECT_EQ(out.size(), 1u) << c.line;
    ASSERT_EQ(r.ui.warnings.size(), 1u) << c.line;
    EXPECT_NE(r.ui.warnings[0].find("earth_nav.dat line 4: "), std::string::npos) << r.ui.warnings[0];
    EXPECT_NE(r.ui.warnings[0].find(c.reason), std::string::npos) << r.ui.warnings[0];
  }
}

TEST(XplaneNavaids, ManyBadLinesAreNamedUpToALimitThenSummedUp) {
  std::string text = "I\n1200 Version\n";
  for (int i = 0; i < 25; ++i) text += "77 bad\n";
  text += "99\n";
  Reading r;
  std::vector<XpNavaid> out;
  ASSERT_TRUE(ReadXpNavaids(Bytes(text), out, r.warnings, r.check_points).Read());
  r.warnings.Finish();
  ASSERT_EQ(r.ui.warnings.size(), LineWarnings::kNamed + 1);
  EXPECT_EQ(r.ui.warnings.back(), "earth_nav.dat: 5 more lines passed over (25 in all)");
  EXPECT_EQ(r.warnings.count(), 25u);
}

TEST(XplaneNavaids, DafifTypesFromRowNameAndTheDmeBesideIt) {
  const test::XpSample sample = test::SampleXp();
  Reading r;
  std::vector<XpNavaid> navaids;
  const std::string text = test::XpNavFile(1200, sample.navaids);
  ASSERT_TRUE(ReadXpNavaids(Bytes(text), navaids, r.warnings, r.check_points).Read());
  dafif::DafifTables t;
  std::vector<std::size_t> kept;
  FillNavaidTable(navaids, t, kept);
  struct Want {
    const char* ident;
    const char* type;
  };
  // Sorted by type, file order within a type; each DME beside a VOR or NDB
  // is folded into it.
  const Want want[] = {{"RID ", "1"}, {"TAU ", "2"}, {"RMS ", "3"}, {"FFM ", "4"},
                       {"FW  ", "5"}, {"NGW ", "5"}, {"SGD ", "7"}, {"DKB ", "9"}};
  ASSERT_EQ(t.Navaids.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(t.Navaids[i].Ident, want[i].ident) << i;
    EXPECT_EQ(t.Navaids[i].Type, want[i].type) << want[i].ident;
    EXPECT_EQ(t.Navaids[i].Country, "  ");
    EXPECT_EQ(t.NavaidRegions[i], "ED  ");
  }
  EXPECT_EQ(t.Navaids[3].Name, "FRANKFURT VOR/DME");
  EXPECT_FLOAT_EQ(t.Navaids[3].Freq, 114.2f);
  EXPECT_TRUE(t.NavaidFileRead);

  // Stations that share identifier, region and place: a DME goes with the
  // VOR of its frequency though an NDB comes first, the next DME with the
  // NDB, the VOR being taken.
  const std::vector<XpNavaid> shared = {
      {XpNavKind::Ndb, "SHR", "ED", "SHARED NDB", 50, 8, 0, 400},
      {XpNavKind::Vor, "SHR", "ED", "SHARED VOR", 50, 8, 0, 113.5},
      {XpNavKind::Dme, "SHR", "ED", "SHARED DME", 50, 8, 0, 113.5},
      {XpNavKind::Dme, "SHR", "ED", "SHARED DME", 50, 8, 0, 113.5},
  };
  FillNavaidTable(shared, t, kept);
  ASSERT_EQ(t.Navaids.size(), 2u);
  EXPECT_EQ(t.Navaids[0].Type, "4");
  EXPECT_EQ(t.Navaids[0].Name, "SHARED VOR");
  EXPECT_EQ(t.Navaids[1].Type, "7");
  EXPECT_EQ(t.Navaids[1].Name, "SHARED NDB");

  XpNavaid vor{XpNavKind::Vor, "X", "", "SOMEWHERE VOR-DME", 0, 0, 0, 110};
  EXPECT_EQ(DafifNavaidType(vor, nullptr), "4");
  XpNavaid dme{XpNavKind::Dme, "X", "", "SOMEWHERE TACAN", 0, 0, 0, 110};
  EXPECT_EQ(DafifNavaidType(vor, &dme), "2");
  XpNavaid ndb{XpNavKind::Ndb, "X", "", "SOMEWHERE NDB-DME", 0, 0, 0, 110};
  EXPECT_EQ(DafifNavaidType(ndb, nullptr), "7");
}

TEST(XplaneFixes, EveryVersionReadsItsColumns) {
  const test::XpSample sample = test::SampleXp();
  for (int version : {600, 1100, 1101, 1200}) {
    test::RecordingUi ui;
    LineWarnings w(ui, "earth_fix.dat");
    ReadCheckPoints cp(ui, nullptr);
    XpFixList out;
    const std::string text = test::XpFixFile(version, sample.fixes);
    ASSERT_TRUE(ReadXpFixes(Bytes(text), out, w, cp).Read()) << version;
    EXPECT_TRUE(ui.warnings.empty()) << version;
    ASSERT_EQ(out.size(), sample.fixes.size());
    EXPECT_EQ(out[1].ident, "ANEKI");
    EXPECT_EQ(out[1].terminal, version >= 1100);
    EXPECT_EQ(out[1].region, version >= 1100 ? "ED" : "  ");
    EXPECT_EQ(out.Name(6), version >= 1200 ? "STUTTGART NORTH VFR" : "");
    EXPECT_FLOAT_EQ(out[6].lat, 48.5f);
  }
  test::RecordingUi ui;
  LineWarnings w(ui, "earth_fix.dat");
  ReadCheckPoints cp(ui, nullptr);
  XpFixList out;
  const std::string text = "I\n1101 Version\n50.0 8.0 ANEKI ENRT ED 2105430\n50.0 ANEKI ENRT ED 1\n99\n";
  EXPECT_TRUE(ReadXpFixes(Bytes(text), out, w, cp).Read());
  EXPECT_EQ(out.size(), 1u);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_NE(ui.warnings[0].find("line 4: too few fields for a fix"), std::string::npos) << ui.warnings[0];
}

TEST(XplaneAirways, BothFormatsAndTheirFaults) {
  const test::XpSample both = test::SampleXpBothWays();
  for (int version : {640, 1100}) {
    test::RecordingUi ui;
    LineWarnings w(ui, "earth_awy.dat");
    ReadCheckPoints cp(ui, nullptr);
    std::vector<XpAirwaySegment> out;
    const std::string text = test::XpAwyFile(version, both.airways);
    ASSERT_TRUE(ReadXpAirways(Bytes(text), out, w, cp).Read()) << version;
    EXPECT_TRUE(ui.warnings.empty());
    ASSERT_EQ(out.size(), both.airways.size());
    EXPECT_EQ(out[5].names, "A1-B2");
    EXPECT_EQ(AirwayNames(out[5].names), (std::vector<std::string>{"A1", "B2"}));
    EXPECT_TRUE(out[1].high);
    EXPECT_EQ(out[1].base, 245);
    EXPECT_EQ(out[0].to.type, version == 640 ? 0 : 3);
  }
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"ANEKI ED 11 FFM ED 3 N 1 50 245", "too few fields"},
      {"ANEKI ED 12 FFM ED 3 N 1 50 245 Y163", "point type"},
      {"ANEKI ED 11 FFM ED 3 X 1 50 245 Y163", "direction"},
      {"ANEKI ED 11 FFM ED 3 N 3 50 245 Y163", "level"},
      {"ANEKI ED 11 FFM ED 3 N 1 50 FL245 Y163", "flight levels"},
      {"ANEKI ED 11 FFM ED 3 N 1 50 245 -", "no airway name"},
  };
  for (const Case& c : cases) {
    test::RecordingUi ui;
    LineWarnings w(ui, "earth_awy.dat");
    ReadCheckPoints cp(ui, nullptr);
    std::vector<XpAirwaySegment> out;
    const std::string text = std::string("I\n1100 Version\n") + c.line + "\n99\n";
    ASSERT_TRUE(ReadXpAirways(Bytes(text), out, w, cp).Read());
    EXPECT_TRUE(out.empty()) << c.line;
    ASSERT_EQ(ui.warnings.size(), 1u) << c.line;
    EXPECT_NE(ui.warnings[0].find(c.reason), std::string::npos) << ui.warnings[0];
  }
}

TEST(XplaneMsas, SectorsGiveTheHighestAltitudeAndLargestRadius) {
  test::RecordingUi ui;
  LineWarnings w(ui, "earth_msa.dat");
  ReadCheckPoints cp(ui, nullptr);
  std::vector<XpMsa> out;
  const std::string text =
      test::XpMsaFile({"N FFM ED EDDF A 000 045 25 180 038 20 M", "N FFM ED EDDF B", "N FFM ED EDDF C 000 0 25"});
  ASSERT_TRUE(ReadXpMsas(Bytes(text), out, w, cp).Read());
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].altitude, 4500);
  EXPECT_EQ(out[0].radius, 25);
  EXPECT_EQ(out[0].airport, "EDDF");
  EXPECT_EQ(ui.warnings.size(), 2u);
}

TEST(XplaneMsas, SectorFormsAndTheListsEnd) {
  struct Case {
    const char* line;
    int altitude;  // 0: passed over
    int radius;
  };
  const Case cases[] = {
      {"N FFM ED EDDF A 180180 045 25 M", 4500, 25},                  // one sector, start and end bearing
      {"N FFM ED EDDF A 000090 045 25 090000 060 20 M", 6000, 25},    // two sectors in six digits
      {"N FFM ED EDDF A 000 045 25 000 000 0 000 070 30", 4500, 25},  // zeros close the list
      {"N FFM ED EDDF A 000 000 0", 0, 0},                            // no sector before the zeros
      {"N FFM ED EDDF A 361361 045 25 M", 0, 0},                      // bearings out of range
      {"N FFM ED EDDF A 000 045 x25", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    test::RecordingUi ui;
    LineWarnings w(ui, "earth_msa.dat");
    ReadCheckPoints cp(ui, nullptr);
    std::vector<XpMsa> out;
    ASSERT_TRUE(ReadXpMsas(Bytes(test::XpMsaFile({c.line})), out, w, cp).Read());
    if (c.altitude == 0) {
      EXPECT_TRUE(out.empty());
      EXPECT_EQ(ui.warnings.size(), 1u);
      continue;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].altitude, c.altitude);
    EXPECT_EQ(out[0].radius, c.radius);
    EXPECT_TRUE(ui.warnings.empty());
  }
}

TEST(XplaneGzip, InflatesMembersAndRefusesDamagedOrCutFiles) {
  const std::string text = test::XpNavFile(1200, test::SampleXp().navaids);
  const std::string gz = test::GzipBytes(text);
  std::vector<std::uint8_t> out;
  EXPECT_EQ(Gunzip(Bytes(gz), out), "");
  EXPECT_EQ(std::string(out.begin(), out.end()), text);

  const std::string two = test::GzipBytes("I\n") + test::GzipBytes("1200 Version\n99\n");
  EXPECT_EQ(Gunzip(Bytes(two), out), "");
  EXPECT_EQ(std::string(out.begin(), out.end()), "I\n1200 Version\n99\n");

  EXPECT_NE(Gunzip(Bytes(gz.substr(0, gz.size() / 2)), out).find("not a complete gzip file"), std::string::npos);
  EXPECT_TRUE(out.empty());
  std::string damaged = gz;
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x55);
  damaged[damaged.size() - 5] = static_cast<char>(damaged[damaged.size() - 5] ^ 0x55);
  EXPECT_NE(Gunzip(Bytes(damaged), out), "");
  EXPECT_EQ(Gunzip(Bytes(text), out), "is not a gzip file");
  EXPECT_NE(Gunzip(Bytes(gz), out, 100).find("inflates to more than"), std::string::npos);
}

// Fixes of many blocks, with names; lines of varied text, so that even the
// compressed file is longer than a block.
std::string ManyFixes(int count) {
  std::string text = "I\n1200 Version\n";
  std::uint32_t r = 7;
  for (int i = 0; i < count; ++i) {
    r = r * 1103515245u + 12345u;
    const std::uint32_t n = r >> 8;
    text += std::to_string(static_cast<int>(n % 90)) + "." + std::to_string(n % 99991) + " -" +
            std::to_string(static_cast<int>(n % 170)) + "." + std::to_string(n % 9973) + " " +
            std::string(1, static_cast<char>('A' + n % 26)) + std::to_string(i % 10000) + " ENRT " +
            std::string(1, static_cast<char>('A' + (n >> 5) % 26)) + "X 2105430 NAME " + std::to_string(n) + "\n";
  }
  return text + "99\n";
}

TEST(XplaneFileSource, ReadsAcrossBlocksAndMembersAsFromMemory) {
  const std::string text = ManyFixes(60000);
  ASSERT_GT(text.size(), 4 * BlockInput::kBlockSize);
  auto read = [](XpInput in, XpFixList& out) {
    test::RecordingUi ui;
    LineWarnings w(ui, "earth_fix.dat");
    ReadCheckPoints cp(ui, nullptr);
    return ReadXpFixes(in, out, w, cp).Read() && ui.warnings.empty();
  };
  XpFixList whole;
  ASSERT_TRUE(read(Bytes(text), whole));
  ASSERT_EQ(whole.size(), 60000u);

  const test::TempFolder t;
  // Two members, split inside a line.
  const std::string gz = test::GzipBytes(text.substr(0, 1000003)) + test::GzipBytes(text.substr(1000003));
  ASSERT_GT(gz.size(), BlockInput::kBlockSize);
  test::WriteFile(t / "earth_fix.dat", text);
  test::WriteFile(t / "earth_fix.dat.gz", gz);
  const PathLayer paths;
  for (const char* name : {"earth_fix.dat", "earth_fix.dat.gz"}) {
    SCOPED_TRACE(name);
    XpFileSource source(paths, (t / name).string());
    XpFixList streamed;
    ASSERT_TRUE(read(source, streamed));
    source.ReadToEnd();
    EXPECT_EQ(source.error(), "");
    ASSERT_EQ(streamed.size(), whole.size());
    EXPECT_EQ(streamed.names, whole.names);
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (streamed[i].ident != whole[i].ident || streamed[i].lat != whole[i].lat || streamed.Name(i) != whole.Name(i)) {
        ADD_FAILURE() << "fix " << i;
        break;
      }
    }
  }

  // A fault past the closing line is still a fault of the file.
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  std::string damaged = gz;
  damaged[gz.size() * 3 / 4] = static_cast<char>(damaged[gz.size() * 3 / 4] ^ 0x55);
  const Case cases[] = {
      {"cut in its trailer", gz.substr(0, gz.size() - 3), "is not a complete gzip file"},
      {"cut in its data", gz.substr(0, gz.size() * 2 / 3), "is not a complete gzip file"},
      {"damaged", damaged, "is not a readable gzip file"},
      {"not gzip", text, "is not a gzip file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(t / "bad.dat.gz", c.bytes);
    XpFileSource source(paths, (t / "bad.dat.gz").string());
    XpFixList streamed;
    read(source, streamed);
    source.ReadToEnd();
    EXPECT_NE(source.error().find(c.error), std::string::npos) << source.error();
  }
  XpFileSource missing(paths, (t / "none.dat").string());
  EXPECT_EQ(missing.error(), "cannot be read");
}

TEST(XplaneFixes, ManyBlocksOfLinesKeepTheirNumbersWarningsAndCheckPoints) {
  // Lines parsed a window at a time: blank and CR LF lines between, every
  // thousandth line broken, lines after the closing one.
  std::string text = "I\n1200 Version\n";
  std::vector<std::size_t> bad_lines;
  std::size_t line = 2;
  constexpr int kFixLines = 60000;
  for (int i = 0; i < kFixLines; ++i) {
    if (i % 777 == 0) {
      text += "   \r\n";
      ++line;
    }
    ++line;
    if (i % 1000 == 999) {
      text += "50.0 ANEKI ENRT ED 1\n";
      bad_lines.push_back(line);
      continue;
    }
    text += "50." + std::to_string(i % 1000) + " 8.0 F" + std::to_string(i) + " ENRT ED 2105430 NAME " +
            std::to_string(i) + (i % 3 == 0 ? "\r\n" : "\n");
  }
  text += "99\nno line of the file\n";
  ASSERT_GT(text.size(), 3 * BlockInput::kBlockSize);
  const test::TempFolder t;
  test::WriteFile(t / "earth_fix.dat", text);
  const PathLayer paths;

  ChunkPool shared;
  struct Way {
    const char* what;
    bool from_memory;
    ChunkPool* pool;
  };
  for (const Way& way : {Way{"from memory", true, nullptr}, Way{"as read", false, nullptr},
                         Way{"as read, on a pool of the run", false, &shared}}) {
    SCOPED_TRACE(way.what);
    XpFileSource source(paths, (t / "earth_fix.dat").string());
    const XpInput in = way.from_memory ? XpInput(Bytes(text)) : XpInput(source, way.pool);
    test::RecordingUi ui;
    LineWarnings w(ui, "earth_fix.dat");
    ReadCheckPoints cp(ui, nullptr);
    XpFixList out;
    ASSERT_TRUE(ReadXpFixes(in, out, w, cp).Read());
    w.Finish();
    ASSERT_EQ(out.size(), kFixLines - bad_lines.size());
    EXPECT_EQ(out[998].ident.view(), "F998 ");
    EXPECT_EQ(out[999].ident.view(), "F1000");
    EXPECT_EQ(out.Name(out.size() - 1), "NAME " + std::to_string(kFixLines - 2));
    EXPECT_FLOAT_EQ(out[5].lat, 50.5f);
    EXPECT_EQ(ui.yields, kFixLines / kRecordsPerCheckPoint);
    ASSERT_EQ(ui.warnings.size(), LineWarnings::kNamed + 1);
    for (std::size_t i = 0; i < LineWarnings::kNamed; ++i)
      EXPECT_EQ(ui.warnings[i],
                "earth_fix.dat line " + std::to_string(bad_lines[i]) + ": too few fields for a fix; passed over");
    EXPECT_EQ(ui.warnings.back(), "earth_fix.dat: 40 more lines passed over (60 in all)");
  }

  // A cancel at the third check point stops the read at its line: the
  // fixes and warnings before it, none after.
  XpFileSource source(paths, (t / "earth_fix.dat").string());
  test::RecordingUi ui;
  bool running = true;
  ui.on_yield = [&](int n) { running = n < 3; };
  LineWarnings w(ui, "earth_fix.dat");
  w.Hold();
  ReadCheckPoints cp(ui, &running);
  XpFixList out;
  EXPECT_TRUE(ReadXpFixes(source, out, w, cp).stopped);
  w.Release();
  EXPECT_EQ(ui.yields, 3);
  EXPECT_EQ(out.size(), 3 * kRecordsPerCheckPoint - 1 - 12);
  EXPECT_EQ(ui.warnings.size(), 12u);
}

TEST(XplanePoints, AnAirwayEndAtANavaidIsTheFirstOfItsKeyAndType) {
  // Two VORs of one identifier and region, an NDB of it between them, and
  // one of an identifier longer than an end holds: the end of type 3 is the
  // first VOR, and the one point of their key stands there for the end of
  // type 2 too; an end cut to that longer identifier's first five is none.
  XpData d;
  d.navaids = {
      {XpNavKind::Vor, "DUP", "ED", "DUP ONE", 50, 8, 0, 113.5},
      {XpNavKind::Ndb, "DUP", "ED", "DUP NDB", 51, 8, 0, 400},
      {XpNavKind::Vor, "DUP", "ED", "DUP TWO", 52, 8, 0, 114.5},
      {XpNavKind::Vor, "LONGER", "ED", "LONGER VOR", 53, 8, 0, 115.5},
  };
  d.fixes.items.push_back({});
  d.fixes.items[0].ident = "FIXA";
  d.fixes.items[0].region = "ED";
  d.fixes.items[0].lat = 50;
  d.fixes.items[0].lon = 9;
  auto segment = [](std::string_view to, std::uint8_t type) {
    XpAirwaySegment s;
    s.from.ident = "FIXA";
    s.from.region = "ED";
    s.from.type = 11;
    s.to.ident = to;
    s.to.region = "ED";
    s.to.type = type;
    s.names = "A1";
    return s;
  };
  d.segments = {segment("DUP", 3), segment("DUP", 2), segment("LONGE", 3)};
  d.awy_name = "earth_awy.dat";
  dafif::DafifTables t;
  std::vector<std::size_t> kept;
  FillNavaidTable(d.navaids, t, kept);
  XpPoints points;
  test::RecordingUi ui;
  FillPointTables(d, kept, t, points, ui);
  ASSERT_EQ(t.AirwaySegmentTable.size(), 4u);                  // both ways each, the third passed over
  EXPECT_NEAR(t.AirwaySegmentTable[0].Distance, 38.6f, 0.5f);  // 50N 9E to 50N 8E
  EXPECT_EQ(t.AirwaySegmentTable[2].Distance, t.AirwaySegmentTable[0].Distance);
  ASSERT_EQ(ui.warnings.size(), 1u);
  EXPECT_NE(ui.warnings[0].find("1 airway segments passed over"), std::string::npos) << ui.warnings[0];
}

TEST(XplanePoints, ManyFixesComeInKeyOrderThenFileOrder) {
  // Many keys that share their first bytes, and keys given more than once.
  XpData d;
  test::RecordingUi ui;
  LineWarnings w(ui, "earth_fix.dat");
  ReadCheckPoints cp(ui, nullptr);
  const std::string text = ManyFixes(30000);
  ASSERT_TRUE(ReadXpFixes(Bytes(text), d.fixes, w, cp).Read());
  std::vector<std::pair<std::uint64_t, std::size_t>> expected;
  for (std::size_t i = 0; i < d.fixes.size(); ++i)
    expected.emplace_back(dafif::PackPointKey(d.fixes[i].ident, d.fixes[i].region), i);
  std::sort(expected.begin(), expected.end());
  dafif::DafifTables t;
  std::vector<std::size_t> kept;
  FillNavaidTable(d.navaids, t, kept);
  XpPoints points;
  FillPointTables(d, kept, t, points, ui);
  ASSERT_EQ(points.slots.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (points.slots[i].key != expected[i].first || (points.slots[i].tag & ((1u << 30) - 1)) != expected[i].second) {
      ADD_FAILURE() << "slot " << i;
      break;
    }
  }
}

}  // namespace
}  // namespace kvt::xplane
