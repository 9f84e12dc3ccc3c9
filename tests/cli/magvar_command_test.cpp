// kvtdb magvar: the grid it writes, the dates it refuses, --info.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geo/mag_var_grid_file.h"
#include "support/child_process.h"
#include "support/kvtdb_run.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

std::optional<geo::CalendarDate> HeaderDate(const fs::path& file) {
  std::string bytes = ReadFile(file);
  return geo::MagVarHeaderDate(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TEST(MagVarCommand, WritesTheProgramFoldersGridAndKeepsTheFormer) {
  TempFolder t;
  fs::create_directories(t / "home");
  WriteFile(t / "home/magvar.swf", std::string("KVTMAGV1"));
  Output r = Kvtdb(t, {"--home", (t / "home").string(), "magvar", "--date", "2026-03-09"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("2026-03-09"), std::string::npos) << r.err;
  EXPECT_EQ(fs::file_size(t / "home/magvar.swf"), geo::kMagVarGridBytes);
  EXPECT_EQ(HeaderDate(t / "home/magvar.swf"), (geo::CalendarDate{2026, 3, 9}));
  EXPECT_EQ(ReadFile(t / "home/magvarswf.old"), "KVTMAGV1");
  // Nothing temporary is left beside them.
  for (const auto& e : fs::directory_iterator(t / "home")) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name.find(".partial") == std::string::npos && name.find(".new") == std::string::npos) << name;
  }

  // Written again, the backup is the grid of the first run.
  Output again = Kvtdb(t, {"--home", (t / "home").string(), "-q", "magvar", "--date", "2027-01-01"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(HeaderDate(t / "home/magvarswf.old"), (geo::CalendarDate{2026, 3, 9}));
  EXPECT_EQ(HeaderDate(t / "home/magvar.swf"), (geo::CalendarDate{2027, 1, 1}));

  Output info = Kvtdb(t, {"magvar", "--info", (t / "home/magvar.swf").string()});
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(info.out, (t / "home/magvar.swf").string() + ": variation grid for 2027-01-01\n");
}

// Links planted in the program folder point outside it: the grid is written
// into the folder, never through them.
TEST(MagVarCommand, NeverWritesThroughAPlantedLink) {
  TempFolder t;
  fs::create_directories(t / "home");
  WriteFile(t / "outside", "not a grid");
  std::error_code ec;
  for (const char* planted : {"magvar.swf.new", "magvar.swf.partial", "magvarswf.old.partial"}) {
    fs::create_symlink(t / "outside", t / "home" / planted, ec);
    if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
  }
  WriteFile(t / "home/magvar.swf", std::string("KVTMAGV1"));
  Output r = Kvtdb(t, {"--home", (t / "home").string(), "magvar", "--date", "2026-03-09"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(t / "outside"), "not a grid");
  EXPECT_EQ(HeaderDate(t / "home/magvar.swf"), (geo::CalendarDate{2026, 3, 9}));
  EXPECT_EQ(ReadFile(t / "home/magvarswf.old"), "KVTMAGV1");
}

TEST(MagVarCommand, OutWritesOnlyThatFile) {
  TempFolder t;
  fs::create_directories(t / "home");
  Output r =
      Kvtdb(t, {"--home", (t / "home").string(), "magvar", "--date", "2029-12-31", "--out", (t / "grid.swf").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(HeaderDate(t / "grid.swf"), (geo::CalendarDate{2029, 12, 31}));
  EXPECT_FALSE(fs::exists(t / "home/magvar.swf"));
  EXPECT_FALSE(fs::exists(t / "gridswf.old"));
}

TEST(MagVarCommand, RefusesDatesOutsideTheModel) {
  // Outside the model: refused (1); no date at all: a usage error (2).
  struct Case {
    const char* date;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"2024-12-31", 1, "outside the years of the magnetic model WMM-2025, 2025-01-01 to 2029-12-31"},
      {"2030-01-01", 1, "outside the years of the magnetic model WMM-2025, 2025-01-01 to 2029-12-31"},
      {"2027-02-29", 2, "not a date of the form YYYY-MM-DD: 2027-02-29"},
      {"1.1.2026", 2, "not a date of the form YYYY-MM-DD: 1.1.2026"},
  };
  for (const auto& c : cases) {
    TempFolder t;
    Output r = Kvtdb(t, {"--home", t.str(), "magvar", "--date", c.date});
    EXPECT_EQ(r.status, c.status) << c.date;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(t / "magvar.swf")) << c.date;
  }
}

TEST(MagVarCommand, InfoOfGridsWithoutADate) {
  TempFolder t;
  WriteFile(t / "old.swf", std::string("KVTMAGV1") + std::string(2 * 360 * 181, '\0'));
  WriteFile(t / "short.swf", std::string("MVD1"));
  struct Case {
    const char* file;
    int status;
    std::string out;
  };
  const Case cases[] = {
      {"old.swf", 0, (t / "old.swf").string() + ": variation grid of unknown age\n"},
      {"short.swf", 0,
       (t / "short.swf").string() + ": variation grid of unknown age (4 bytes; a full grid has 130328)\n"},
      {"missing.swf", 1, ""},
  };
  for (const auto& c : cases) {
    Output r = Kvtdb(t, {"magvar", "--info", (t / c.file).string()});
    EXPECT_EQ(r.status, c.status) << c.file << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.file;
  }
}

}  // namespace
}  // namespace kvt::test
