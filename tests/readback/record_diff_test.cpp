// Two generations compared by natural key: one added, one removed, one
// changed; positions in the file do not count as changes.
#include <gtest/gtest.h>

#include "dafif/kvt/vor_ndb.h"
#include "io/record_writer.h"
#include "readback/database_reader.h"
#include "readback/record_diff.h"
#include "readback/sample_databases.h"
#include "scenery/kvt/airport_ils_records.h"
#include "support/temp_folder.h"

namespace kvt::readback {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Vors(std::initializer_list<dafif::VorRecord> vors) {
  RecordWriter w;
  for (const auto& v : vors) dafif::WriteVorRecord(w, v);
  return w.bytes();
}

TEST(RecordDiff, OneAddedOneRemovedOneChanged) {
  auto before = DecodeDatabase(DatabaseKind::Vor, "vor.kvt",
                               Vors({{"ALB", "ALBIS", 47.2f, 8.5f, 115.2f},
                                     {"HOR", "HORGEN", 47.3f, 8.6f, 112.1f},
                                     {"TRA", "TRASADINGEN", 47.7f, 8.4f, 114.3f}}));
  auto after = DecodeDatabase(DatabaseKind::Vor, "vor.kvt",
                              Vors({{"HOR", "HORGEN", 47.3f, 8.6f, 112.15f},
                                    {"TRA", "TRASADINGEN", 47.7f, 8.4f, 114.3f},
                                    {"WIL", "WILLISAU", 47.1f, 8.0f, 117.4f}}));
  RecordDiff d = DiffRecords(before, after);
  EXPECT_EQ(d.before_count, 3u);
  EXPECT_EQ(d.after_count, 3u);
  ASSERT_EQ(d.added.size(), 1u);
  EXPECT_EQ(d.added[0].key, "WIL WILLISAU");
  ASSERT_EQ(d.removed.size(), 1u);
  EXPECT_EQ(d.removed[0].key, "ALB ALBIS");
  ASSERT_EQ(d.changed.size(), 1u);
  EXPECT_EQ(d.changed[0].key, "HOR HORGEN");
  ASSERT_EQ(d.changed[0].fields.size(), 1u);
  EXPECT_EQ(d.changed[0].fields[0].name, "Freq");
  EXPECT_EQ(d.changed[0].fields[0].before, "112.1");
  EXPECT_EQ(d.changed[0].fields[0].after, "112.15");
}

TEST(RecordDiff, AnAirportAddedInFrontRenumbersWithoutChanging) {
  auto airports = [](std::vector<const char*> icaos) {
    RecordWriter w;
    scenery::WriteAirportFileHeader(w, {static_cast<std::int32_t>(icaos.size()) - 1});
    std::int32_t i = 0;
    for (const char* icao : icaos) {
      scenery::AirportEntry a;
      a.Index = i++;
      a.Icao = icao;
      scenery::WriteAirportRecord(w, a);
    }
    return DecodeDatabase(DatabaseKind::Airport, "Airport.kvt", w.bytes());
  };
  RecordDiff d = DiffRecords(airports({"LSZH", "LSGG"}), airports({"EDDF", "LSZH", "LSGG"}));
  ASSERT_EQ(d.added.size(), 1u);
  EXPECT_EQ(d.added[0].key, "EDDF");
  EXPECT_TRUE(d.removed.empty());
  EXPECT_TRUE(d.changed.empty());
}

TEST(RecordDiff, CommandComparesEachDatabaseWithItsBackup) {
  test::TempFolder t;
  fs::create_directories(t / "home/Database");
  fs::path db = t / "home/Database";
  test::WriteFile(db / "vorkvt.old", Vors({{"ALB", "ALBIS"}, {"HOR", "HORGEN", 47.3f}}));
  test::WriteFile(db / "vor.kvt", Vors({{"HOR", "HORGEN", 47.4f}, {"WIL", "WILLISAU"}}));
  fs::copy_file(test::SampleProgramFolder() / "Database/ndb.kvt", db / "ndb.kvt");

  const std::string home = (t / "home").string();
  // As diff(1): 1 when something differs.
  ASSERT_EQ(test::RunKvtdbCommand({"--home", home, "diff", "--details"}, t / "out", t / "err"), 1)
      << test::ReadFile(t / "err");
  std::string out = test::ReadFile(t / "out");
  EXPECT_NE(out.find("vor.kvt                 2        2        1        1        1"), std::string::npos) << out;
  EXPECT_NE(out.find("ndb.kvt          no backup"), std::string::npos) << out;
  EXPECT_NE(out.find("  + vor WIL WILLISAU"), std::string::npos) << out;
  EXPECT_NE(out.find("  - vor ALB ALBIS"), std::string::npos) << out;
  EXPECT_NE(out.find("  ~ vor HOR HORGEN"), std::string::npos) << out;
  EXPECT_NE(out.find("Lat: \"47.3\" -> \"47.4\""), std::string::npos) << out;

  // Names in any case select databases; a name that is none is an error.
  ASSERT_EQ(test::RunKvtdbCommand({"--home", home, "diff", "VOR.KVT"}, t / "out"), 1);
  EXPECT_EQ(test::ReadFile(t / "out").find("ndb.kvt"), std::string::npos);
  EXPECT_EQ(test::RunKvtdbCommand({"--home", home, "diff", "nonsense.kvt"}, t / "out"), 2);

  // Two files named on the command line.
  ASSERT_EQ(
      test::RunKvtdbCommand(
          {"--home", home, "diff", "--files", (db / "vorkvt.old").string(), (db / "vor.kvt").string()}, t / "out"),
      1);
  EXPECT_NE(test::ReadFile(t / "out").find("        1        1        1"), std::string::npos);
}

// The exit status says what diff found, as diff(1) and cmp(1) say it.
TEST(RecordDiff, ExitStatusSameDifferentOrError) {
  test::TempFolder t;
  fs::create_directories(t / "db");
  test::WriteFile(t / "db/vorkvt.old", Vors({{"ALB", "ALBIS"}}));
  test::WriteFile(t / "db/vor.kvt", Vors({{"ALB", "ALBIS"}}));
  test::WriteFile(t / "db/changed.kvt", Vors({{"ALB", "ALBIS", 47.5f}}));
  test::WriteFile(t / "db/short.kvt", "short");
  const std::string old = (t / "db/vorkvt.old").string();
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"diff", "--files", old, (t / "db/vor.kvt").string()}, 0},
      {{"diff", "--files", old, (t / "db/changed.kvt").string()}, 2},  // not a database's name
      {{"diff", "--files", old, (t / "db/short.kvt").string()}, 2},
      {{"diff", "--files", old, (t / "db/missing.kvt").string()}, 2},
      {{"--home", t.str(), "diff"}, 2},  // no Database folder to compare
  };
  for (const Case& c : cases) {
    EXPECT_EQ(test::RunKvtdbCommand(c.args, t / "out", t / "err"), c.status)
        << c.args.back() << ": " << test::ReadFile(t / "err");
  }
  fs::rename(t / "db", t / "Database");
  EXPECT_EQ(test::RunKvtdbCommand({"--home", t.str(), "diff", "vor"}, t / "out"), 0);
}

TEST(RecordDiff, JsonOutputAndDifferentKindsWarned) {
  test::TempFolder t;
  test::WriteFile(t / "vorkvt.old", Vors({{"ALB", "ALBIS"}, {"HOR", "HORGEN", 47.3f}}));
  test::WriteFile(t / "vor.kvt", Vors({{"HOR", "HORGEN", 47.4f}, {"WIL", "WILLISAU"}}));
  const std::string old = (t / "vorkvt.old").string(), now = (t / "vor.kvt").string();
  ASSERT_EQ(test::RunKvtdbCommand({"diff", "-f", "json", "--files", old, now}, t / "out", t / "err"), 1);
  std::string json = test::ReadFile(t / "out");
  std::erase(json, '\r');  // Windows' text-mode output ends lines with CR LF
  EXPECT_EQ(json,
            "[\n{\"database\":\"vor.kvt\",\"before\":2,\"after\":2,\"added\":1,\"removed\":1,\"changed\":1}\n]\n");
  EXPECT_EQ(test::ReadFile(t / "err"), "");
  ASSERT_EQ(test::RunKvtdbCommand({"diff", "--format", "json", "--details", "--files", old, now}, t / "out"), 1);
  const std::string details = test::ReadFile(t / "out");
  EXPECT_NE(
      details.find("\"details\":{\"added\":[{\"record\":\"vor\",\"key\":\"WIL WILLISAU\"}],"
                   "\"removed\":[{\"record\":\"vor\",\"key\":\"ALB ALBIS\"}],\"changed\":[{\"record\":\"vor\","
                   "\"key\":\"HOR HORGEN\",\"fields\":[{\"name\":\"Lat\",\"before\":\"47.3\",\"after\":\"47.4\"}]}]}"),
      std::string::npos)
      << details;

  // Two kinds of database: compared, and the user is told.
  fs::copy_file(test::SampleProgramFolder() / "Database/ndb.kvt", t / "ndb.kvt");
  EXPECT_EQ(test::RunKvtdbCommand({"diff", "--files", now, (t / "ndb.kvt").string()}, t / "out", t / "err"), 1);
  EXPECT_NE(test::ReadFile(t / "err").find("warning: " + now + " is vor.kvt and " + (t / "ndb.kvt").string() +
                                           " is ndb.kvt: two different kinds of database"),
            std::string::npos)
      << test::ReadFile(t / "err");
}

}  // namespace
}  // namespace kvt::readback
