// How kvtdb takes its command line: usage errors exit 2 and name the word
// they did not know, the program's options come before or after the command,
// and a wrong simulator folder is named for what it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/platform/native_text.h"
#include "readback/sample_databases.h"
#include "support/child_process.h"
#include "support/kvtdb_run.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

TEST(CommandLine, UsageErrorsExitTwoNamingTheWordAndTheUsage) {
  TempFolder t;
  const std::string home = t.str();
  struct Case {
    std::vector<std::string> args;
    std::string first_line;
    std::string usage;
  };
  const Case cases[] = {
      {{"--home", home, "bogus"}, "kvtdb: unknown command 'bogus'", "Usage: kvtdb [OPTIONS] COMMAND"},
      {{"--bogus"}, "kvtdb: unknown option '--bogus'", "Usage: kvtdb [OPTIONS] COMMAND"},
      {{"--home", home},
       "kvtdb: a command is required: one of airports, dafif, xplane, userwp, magvar, dump, diff, preview",
       "Usage: kvtdb [OPTIONS] COMMAND"},
      {{"dump", "x.kvt", "--bogus"}, "kvtdb: unknown option '--bogus'", "Usage: kvtdb dump [OPTIONS] FILE"},
      {{"dump", "x.kvt", "-f", "xml"},
       "kvtdb: --format: xml not in {csv,json,geojson}",
       "Usage: kvtdb dump [OPTIONS] FILE"},
      {{"dump", "a.kvt", "b.kvt"}, "kvtdb: unexpected argument 'b.kvt'", "Usage: kvtdb dump [OPTIONS] FILE"},
      {{"userwp", "bogus"}, "kvtdb: unknown command 'userwp bogus'", "Usage: kvtdb userwp [OPTIONS] COMMAND"},
      {{"userwp"}, "kvtdb: 'userwp' needs one of its commands: list, merge", "Usage: kvtdb userwp [OPTIONS] COMMAND"},
      {{"diff", "--files", "a"}, "", "Usage: kvtdb diff [OPTIONS] [NAME...]"},
  };
  for (const Case& c : cases) {
    Output r = Kvtdb(t, c.args);
    const std::string what = c.args.back();
    EXPECT_EQ(r.status, 2) << what << ": " << r.err;
    const std::size_t first_end = r.err.find('\n');
    if (!c.first_line.empty()) {
      EXPECT_EQ(r.err.substr(0, first_end), c.first_line) << what;
    }
    EXPECT_EQ(r.err.substr(first_end + 1, c.usage.size() + 1), c.usage + "\n") << what << ": " << r.err;
    EXPECT_NE(r.err.find("--help' for more information."), std::string::npos) << what;
    EXPECT_EQ(r.out, "") << what;
  }
  // Nothing was made in the folder named: only the captured output is there.
  for (const auto& e : fs::directory_iterator(t.path())) EXPECT_EQ(e.path().filename(), "stdout");
}

TEST(CommandLine, ProgramOptionsBeforeOrAfterTheCommand) {
  TempFolder t;
  fs::create_directories(t / "home");
  const std::string home = (t / "home").string();
  Output after = Kvtdb(t, {"magvar", "--date", "2026-03-09", "--home", home, "--quiet"});
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.err, "") << "--quiet after the command";
  EXPECT_TRUE(fs::exists(t / "home/magvar.swf"));

  Output before = Kvtdb(t, {"--home", home, "magvar", "-o", (t / "grid.swf").string(), "--date", "2026-03-09"});
  EXPECT_EQ(before.status, 0) << before.err;
  EXPECT_NE(before.err.find("written to"), std::string::npos) << before.err;
  EXPECT_EQ(ReadFile(t / "grid.swf"), ReadFile(t / "home/magvar.swf"));

  // "-" is standard output, the grid's bytes as they are.
  ProcessResult piped = RunKvtdb({"magvar", "--date", "2026-03-09", "-o", "-"}, {}, t / "piped.swf");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(ReadFile(t / "piped.swf"), ReadFile(t / "grid.swf"));
  EXPECT_FALSE(fs::exists("-"));

  Output nested = Kvtdb(t, {"userwp", "list", "-q", "--home", home});
  EXPECT_EQ(nested.status, 0) << nested.err;
  EXPECT_EQ(nested.err, "") << "no waypoint files: nothing to say when quiet";
}

// --quiet leaves the data and nothing else; "-" sends the map to standard output.
TEST(CommandLine, PreviewToStandardOutputAndQuiet) {
  TempFolder t;
  const std::string home = SampleProgramFolder().string();
  Output piped = Kvtdb(t, {"preview", "-o", "-", "--home", home, "-q"});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_NE(piped.out.find("<svg"), std::string::npos);
  EXPECT_EQ(piped.err, "");
  EXPECT_FALSE(fs::exists("-"));
  Output quiet = Kvtdb(t, {"--home", home, "--quiet", "preview", "-o", (t / "map.svg").string()});
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(ReadFile(t / "map.svg"), piped.out);
}

TEST(CommandLine, WrongSimulatorFoldersAreNamedForWhatTheyAre) {
  TempFolder t;
  fs::create_directories(t / "home");
  WriteSampleSimFolder(t / "fs9");
  fs::create_directories(t / "empty");
  struct Case {
    std::string folder;
    std::string says;
  };
  std::vector<Case> cases = {
      {(t / "missing").string(), (t / "missing").string() + " does not exist"},
      {(t / "fs9/scenery.cfg").string(),
       (t / "fs9/scenery.cfg").string() + " is a file: give the folder that holds it"},
      {(t / "empty").string(), (t / "empty").string() + " holds no scenery.cfg: not a simulator folder"},
  };
  // Where the system takes no drive letters, such a path is looked for in a Wine prefix.
  if (!platform::SystemPath("C:\\FS9"))
    cases.push_back({"C:\\FS9", "C:\\FS9 is a Windows drive path: give the simulator folder inside its Wine prefix"});
  for (const Case& c : cases) {
    Output r = Kvtdb(t, {"--home", (t / "home").string(), "airports", "--fs-path", c.folder});
    EXPECT_EQ(r.status, 1) << c.folder;
    EXPECT_EQ(r.err.rfind("kvtdb: " + c.says, 0), 0u) << r.err;
  }
  // Refused before anything was written, the settings file included.
  EXPECT_TRUE(fs::is_empty(t / "home"));
}

// A folder given relative to the working folder is stored absolute: the next
// run from elsewhere, and the window, find the same folder.
TEST(CommandLine, RelativeSimulatorFolderIsStoredAbsolute) {
  TempFolder t;
  fs::create_directories(t / "home");
  WriteSampleSimFolder(t / "fs9");
  // kvtdb starts in the test's working folder: the scratch folder for this
  // run (another drive's path has no relative form on Windows).
  const fs::path before = fs::current_path();
  fs::current_path(t.path());
  Output r = Kvtdb(t, {"--home", (t / "home").string(), "-q", "airports", "--fs-path", "fs9"});
  fs::current_path(before);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string ini = ReadFile(t / "home/kvtdbmanager.ini");
  const std::size_t at = ini.find("FSPATH=");
  ASSERT_NE(at, std::string::npos) << ini;
  const std::string stored = ini.substr(at + 7, ini.find('\r', at) - at - 7);
  EXPECT_TRUE(fs::path(stored).is_absolute()) << stored;
  EXPECT_EQ(fs::weakly_canonical(stored), fs::weakly_canonical(t / "fs9")) << stored;
}

}  // namespace
}  // namespace kvt::test
