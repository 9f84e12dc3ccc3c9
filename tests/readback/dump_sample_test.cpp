// kvtdb dump on what the updates make of the sample: every database in every
// format, one row or feature per record, and refusals with exit 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "io/record_writer.h"
#include "readback/database_kind.h"
#include "readback/database_reader.h"
#include "readback/dump_formats.h"
#include "readback/sample_databases.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "support/temp_folder.h"

namespace kvt::readback {
namespace {

namespace fs = std::filesystem;

std::size_t Count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// A JSON text's brackets balance outside strings, and strings are closed.
bool Balanced(const std::string& json) {
  std::string stack;
  bool in_string = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    char c = json[i];
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"')
      in_string = true;
    else if (c == '[' || c == '{')
      stack += c;
    else if (c == ']' || c == '}') {
      if (stack.empty() || stack.back() != (c == ']' ? '[' : '{')) return false;
      stack.pop_back();
    }
  }
  return stack.empty() && !in_string;
}

TEST(DumpSample, EveryDatabaseInEveryFormat) {
  const fs::path db = test::SampleProgramFolder() / "Database";
  test::TempFolder t;
  for (const DatabaseName& d : kDatabases) {
    ASSERT_TRUE(fs::exists(db / d.file)) << d.file;
    DecodedFile decoded = ReadDatabase((db / d.file).string());
    // The sample's airports name no state but "0", which State.kvt leaves out.
    EXPECT_EQ(decoded.records.empty(), std::string_view(d.file) == "State.kvt") << d.file;
    std::size_t features = static_cast<std::size_t>(
        std::count_if(decoded.records.begin(), decoded.records.end(), [](const Record& r) { return !r.vertex_only; }));

    for (const char* format : {"json", "csv", "geojson"}) {
      fs::path out = t / (std::string(d.file) + "." + format);
      fs::path err = t / "err";
      ASSERT_EQ(test::RunKvtdbCommand({"dump", (db / d.file).string(), "--format", format}, out, err), 0)
          << d.file << " " << format << ": " << test::ReadFile(err);
      EXPECT_EQ(test::ReadFile(err), "") << "messages only on errors";
      std::string text = test::ReadFile(out);
      std::string what = std::string(d.file) + " " + format;
      if (std::string_view(format) == "csv") {
        EXPECT_EQ(Count(text, "\r\n"), decoded.records.size() + 1) << what;
        EXPECT_EQ(text.rfind("record,key,parent", 0), 0u) << what;
      } else if (std::string_view(format) == "json") {
        EXPECT_TRUE(Balanced(text)) << what;
        EXPECT_EQ(Count(text, "{\"record\":"), decoded.records.size()) << what;
      } else {
        EXPECT_TRUE(Balanced(text)) << what;
        EXPECT_EQ(text.rfind("{\"type\":\"FeatureCollection\"", 0), 0u) << what;
        EXPECT_EQ(Count(text, "{\"type\":\"Feature\","), features) << what;
      }
    }
  }
}

TEST(DumpSample, GeometriesByDatabase) {
  const fs::path db = test::SampleProgramFolder() / "Database";
  struct Case {
    const char* file;
    const char* geometry;  // every feature has this one
  };
  const Case cases[] = {{"City.kvt", "\"geometry\":null"},
                        {"Country.kvt", "\"geometry\":null"},
                        {"vor.kvt", "\"type\":\"Point\""},
                        {"vicways.kvt", "\"type\":\"LineString\""},
                        {"airspace.kvt", "\"type\":\"Polygon\""}};
  test::TempFolder t;
  for (const Case& c : cases) {
    fs::path out = t / "out.geojson";
    ASSERT_EQ(test::RunKvtdbCommand({"dump", (db / c.file).string(), "--format", "geojson", "--out", out.string()}), 0);
    std::string text = test::ReadFile(out);
    EXPECT_EQ(Count(text, c.geometry), Count(text, "{\"type\":\"Feature\",")) << c.file;
  }
  // An airport's runways are lines beside its point.
  fs::path out = t / "airport.geojson";
  ASSERT_EQ(
      test::RunKvtdbCommand({"dump", (db / "Airport.kvt").string(), "--format", "geojson", "--out", out.string()}), 0);
  std::string airports = test::ReadFile(out);
  EXPECT_GT(Count(airports, "\"record\":\"runway\""), 0u);
  EXPECT_EQ(Count(airports, "\"record\":\"runway\""), Count(airports, "\"type\":\"LineString\""));
}

TEST(DumpSample, BackupNamesAndUserWaypointFiles) {
  test::TempFolder t;
  fs::copy_file(test::SampleProgramFolder() / "Database/vor.kvt", t / "VORKVT.OLD");
  EXPECT_EQ(test::RunKvtdbCommand({"dump", (t / "VORKVT.OLD").string()}, t / "out"), 0);
  EXPECT_NE(test::ReadFile(t / "out").find("\"record\":\"vor\""), std::string::npos);

  test::WriteFile(t / "Mine.udb",
                  std::string("KVTUSERDB") + "HOME      " + std::string(40, ' ') + std::string(12, '\0'));
  EXPECT_EQ(test::RunKvtdbCommand({"dump", (t / "Mine.udb").string(), "--format", "csv"}, t / "out"), 0);
  EXPECT_NE(test::ReadFile(t / "out").find("waypoint,HOME,"), std::string::npos);
}

// The dump is written as the file is read, never held whole: its bytes are
// still those of the whole decoded file written at once, repeated keys
// numbered alike, in every format and for every database.
TEST(DumpSample, StreamedOutputIsTheWholeFilesDump) {
  const fs::path db = test::SampleProgramFolder() / "Database";
  test::TempFolder t;
  // Markers of one airport that repeat (keyed by what they hold), and a
  // damaged tail after them.
  RecordWriter w;
  for (int k = 0; k < 5; ++k) scenery::WriteMarkerRecord(w, {k % 2 ? "IM" : "OM", 47.5f, -122.25f, 100});
  test::WriteFile(t / "Marker.kvt", std::string(w.bytes().begin(), w.bytes().end()));
  std::vector<fs::path> files{t / "Marker.kvt"};
  for (const DatabaseName& d : kDatabases) files.push_back(db / d.file);
  for (const fs::path& file : files) {
    DecodedFile whole = ReadDatabase(file.string());
    for (auto [name, format] :
         {std::pair{"json", DumpFormat::Json}, {"csv", DumpFormat::Csv}, {"geojson", DumpFormat::GeoJson}}) {
      std::ostringstream expected;
      WriteDump(expected, whole, format);
      // Through --out: standard output is text on Windows.
      ASSERT_EQ(
          test::RunKvtdbCommand({"dump", file.string(), "--format", name, "--out", (t / "out").string()}, t / "said"),
          0)
          << file;
      EXPECT_EQ(test::ReadFile(t / "out"), expected.str()) << file << " " << name;
    }
  }
  ASSERT_EQ(test::RunKvtdbCommand({"dump", (t / "Marker.kvt").string()}, t / "out"), 0);
  EXPECT_NE(test::ReadFile(t / "out").find("#3\""), std::string::npos) << test::ReadFile(t / "out");

  // A fault after many good records: nothing written, not even the file.
  test::WriteFile(t / "Marker.kvt", std::string(w.bytes().begin(), w.bytes().end()) + "tail");
  EXPECT_EQ(test::RunKvtdbCommand({"dump", (t / "Marker.kvt").string(), "--out", (t / "m.json").string()}), 1);
  EXPECT_FALSE(fs::exists(t / "m.json"));
}

TEST(DumpSample, RefusesWithExitOneAndTheOffset) {
  test::TempFolder t;
  std::string vor = test::ReadFile(test::SampleProgramFolder() / "Database/vor.kvt");
  test::WriteFile(t / "vor.kvt", vor.substr(0, 56 + 10));
  EXPECT_EQ(test::RunKvtdbCommand({"dump", (t / "vor.kvt").string()}, t / "out", t / "err"), 1);
  EXPECT_NE(test::ReadFile(t / "err").find("0x38"), std::string::npos) << test::ReadFile(t / "err");
  EXPECT_EQ(test::ReadFile(t / "out"), "");

  // What is wrong with the file named, in words that say so.
  test::WriteFile(t / "notes.txt", "hello");
  fs::create_directories(t / "folder.kvt");
  struct Case {
    fs::path file;
    std::string says;
  };
  const Case cases[] = {
      {t / "notes.txt", (t / "notes.txt").string() + " is not named as one of the databases"},
      {t / "missing.kvt", (t / "missing.kvt").string() + " does not exist"},
      {t / "folder.kvt", (t / "folder.kvt").string() + " is a folder: give a file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(test::RunKvtdbCommand({"dump", c.file.string()}, t / "out", t / "err"), 1) << c.file;
    EXPECT_EQ(test::ReadFile(t / "err").rfind("kvtdb dump: " + c.says, 0), 0u) << test::ReadFile(t / "err");
    EXPECT_EQ(test::ReadFile(t / "out"), "") << c.file;
  }
  // A file that cannot be written says why, and leaves nothing behind.
  const fs::path vor_file = test::SampleProgramFolder() / "Database/vor.kvt";
  EXPECT_EQ(
      test::RunKvtdbCommand({"dump", vor_file.string(), "-o", (t / "no/such/folder/out.json").string()}, {}, t / "err"),
      1);
  const std::string said = test::ReadFile(t / "err");
  EXPECT_EQ(said.rfind("kvtdb dump: " + (t / "no/such/folder/out.json").string() + " cannot be written: ", 0), 0u)
      << said;
  EXPECT_GT(said.size(), said.find("written: ") + 10) << "the system's reason follows";
}

// The count line says what was written, GeoJSON features apart from records;
// --quiet leaves it out, and "-" is standard output.
TEST(DumpSample, CountsWhatWasWrittenUnlessQuiet) {
  const fs::path db = test::SampleProgramFolder() / "Database";
  test::TempFolder t;
  const std::string poly = (db / "Poly.kvt").string();
  const std::size_t records = ReadDatabase(poly).records.size();
  ASSERT_EQ(test::RunKvtdbCommand({"dump", poly, "-f", "geojson", "-o", (t / "poly.geojson").string()}, {}, t / "err"),
            0);
  const std::size_t features = Count(test::ReadFile(t / "poly.geojson"), "{\"type\":\"Feature\",");
  ASSERT_LT(features, records) << "the sample's polygons have vertices of their own";
  EXPECT_EQ(test::ReadFile(t / "err"),
            "Poly.kvt: " + std::to_string(features) + (features == 1 ? " feature" : " features") + " from " +
                std::to_string(records) + " records written to " + (t / "poly.geojson").string() + "\n");
  ASSERT_EQ(test::RunKvtdbCommand({"dump", poly, "--out", (t / "poly.csv").string(), "-f", "csv"}, {}, t / "err"), 0);
  EXPECT_EQ(test::ReadFile(t / "err"),
            "Poly.kvt: " + std::to_string(records) + " records written to " + (t / "poly.csv").string() + "\n");

  // One record is one record; the program's options come after the command too.
  RecordWriter w;
  scenery::WriteMarkerRecord(w, {"OM", 47.5f, -122.25f, 100});
  test::WriteFile(t / "Marker.kvt", std::string(w.bytes().begin(), w.bytes().end()));
  ASSERT_EQ(test::RunKvtdbCommand({"dump", (t / "Marker.kvt").string(), "-o", (t / "m.json").string()}, {}, t / "err"),
            0);
  EXPECT_EQ(test::ReadFile(t / "err"), "Marker.kvt: 1 record written to " + (t / "m.json").string() + "\n");
  ASSERT_EQ(test::RunKvtdbCommand({"dump", (t / "Marker.kvt").string(), "-o", (t / "m.json").string(), "--quiet"}, {},
                                  t / "err"),
            0);
  EXPECT_EQ(test::ReadFile(t / "err"), "");

  // "-" writes to standard output and creates no file of that name.
  ASSERT_EQ(test::RunKvtdbCommand({"dump", (t / "Marker.kvt").string(), "-o", "-"}, t / "stdout", t / "err"), 0);
  std::string standard_output = test::ReadFile(t / "stdout");
  std::erase(standard_output, '\r');  // Windows' text mode
  EXPECT_EQ(standard_output, test::ReadFile(t / "m.json"));
  EXPECT_EQ(test::ReadFile(t / "err"), "");
  EXPECT_FALSE(fs::exists("-"));
}

// A folder where a database should be is a refusal naming it, never an abort.
TEST(DumpSample, FolderWhereADatabaseShouldBeIsReadAsAnError) {
  test::TempFolder t;
  std::filesystem::copy(test::SampleProgramFolder(), t / "home", std::filesystem::copy_options::recursive);
  std::filesystem::remove(t / "home/Database/vor.kvt");
  std::filesystem::create_directories(t / "home/Database/vor.kvt/inside");
  EXPECT_EQ(test::RunKvtdbCommand({"dump", (t / "home/Database/vor.kvt").string()}, t / "out", t / "err"), 1);
  EXPECT_NE(test::ReadFile(t / "err").find("vor.kvt is a folder"), std::string::npos) << test::ReadFile(t / "err");
  // The map is drawn from the others, and the exit status says one is missing.
  EXPECT_EQ(test::RunKvtdbCommand({"--home", (t / "home").string(), "preview", "--out", (t / "map.svg").string()}, {},
                                  t / "err"),
            1);
  EXPECT_NE(test::ReadFile(t / "err").find("vor.kvt: cannot read"), std::string::npos) << test::ReadFile(t / "err");
  EXPECT_NE(test::ReadFile(t / "map.svg").find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace kvt::readback
