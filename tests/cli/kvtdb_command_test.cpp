// The kvtdb command's contract: exit status, what it reads and writes, and
// Ctrl-C as a confirmed cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run_driver.h"
#include "io/platform/folder_lock.h"
#include "scenery/kvt/airport_databases.h"
#include "support/child_process.h"
#include "support/held_files.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"
#include "support/world_scenery.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

ProcessResult RunKvtdb(const std::vector<std::string>& args, const LineHandler& on_line = {}) {
  return RunProcess(KVTDB_EXE, args, on_line);
}

TEST(KvtdbCommand, AirportsOnTheSampleCompletesAndStoresTheFolder) {
  TempFolder t;
  fs::create_directories(t / "home");
  WriteSampleSimFolder(t / "fs9");
  ProcessResult r = RunKvtdb({"--home", (t / "home").string(), "airports", "--fs-path", (t / "fs9").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const auto& n : kAirportDbNames) EXPECT_TRUE(fs::exists(t / "home/Database" / n.file)) << n.file;
  EXPECT_NE(r.err.find("Finished!"), std::string::npos);
  std::string ini = ReadFile(t / "home/kvtdbmanager.ini");
  EXPECT_NE(ini.find("\r\nFSPATH=" + (t / "fs9").string() + "/\r\n"), std::string::npos) << ini;

  // The stored folder serves the next run; --quiet prints no status texts.
  ProcessResult again = RunKvtdb({"--home", (t / "home").string(), "--quiet", "airports"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "");
  EXPECT_TRUE(fs::exists(t / "home/Database/Airportkvt.old"));
}

TEST(KvtdbCommand, RefusalsExitWithOneAndWriteNoDatabase) {
  TempFolder t;
  fs::create_directories(t / "home");
  fs::create_directories(t / "empty");
  ProcessResult no_cfg = RunKvtdb({"--home", (t / "home").string(), "airports", "--fs-path", (t / "empty").string()});
  EXPECT_EQ(no_cfg.status, 1);
  EXPECT_NE(no_cfg.err.find("scenery.cfg"), std::string::npos) << no_cfg.err;
  EXPECT_FALSE(fs::exists(t / "home/Database/Airport.kvt"));

  ProcessResult no_home = RunKvtdb({"--home", (t / "missing").string(), "airports"});
  EXPECT_EQ(no_home.status, 1);
  EXPECT_NE(no_home.err.find("program folder"), std::string::npos) << no_home.err;

  ProcessResult bad_usage = RunKvtdb({"--home", (t / "home").string(), "nonsense"});
  EXPECT_EQ(bad_usage.status, 2);
}

// While another process holds the program folder: refused, the reason the
// first line, nothing started and nothing changed.
TEST(KvtdbCommand, FolderHeldByAnotherProcessRefusesWithItsReasonFirst) {
  TempFolder t;
  fs::create_directories(t / "home/Database");
  WriteSampleSimFolder(t / "fs9");
  for (const auto& n : kAirportDbNames) WriteFile(t / "home/Database" / n.file, std::string("former ") + n.file);
  platform::FolderLock other;
  ASSERT_TRUE(other.TryAcquire(t / "home"));
  ProcessResult r = RunKvtdb({"--home", (t / "home").string(), "-q", "airports", "--fs-path", (t / "fs9").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
            std::string("kvtdb: the airport update was refused and changed nothing: ") + kFolderBusy);
  EXPECT_EQ(r.err.find("restored"), std::string::npos) << r.err;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(t / "home/Database")) names.push_back(e.path().filename().string());
  EXPECT_EQ(names.size(), kAirportDbNames.size());
  for (const auto& n : kAirportDbNames)
    EXPECT_EQ(ReadFile(t / "home/Database" / n.file), std::string("former ") + n.file);
}

// The merge and the grid are writers of the program folder as the updates
// are: refused by the same lock, with its reason, nothing changed.
TEST(KvtdbCommand, MergeAndGridAreRefusedWhileAnotherProcessHoldsTheFolder) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"userwp", "merge", "Club.udb"}, std::string("Nothing was merged: ") + kFolderBusy + "."},
      {{"magvar", "--date", "2026-03-09"}, std::string("kvtdb: ") + kFolderBusy + "; the variation grid is unchanged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    TempFolder t;
    WriteUdbFixture(t / "home/Database");
    WriteFile(t / "home/magvar.swf", "the former grid");
    WriteFile(t / "home/Database/TMPUserWP.udb", "an interrupted merge's, which the holder may be writing");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(t / "home/Database")) names.push_back(e.path().filename().string());
    const std::string db = ReadFile(t / "home/Database/userwp.udb");
    platform::FolderLock other;
    ASSERT_TRUE(other.TryAcquire(t / "home"));
    std::vector<std::string> args{"--home", (t / "home").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProcessResult r = RunKvtdb(args);
    EXPECT_EQ(r.status, 1);
    std::erase(r.err, '\r');
    EXPECT_EQ(r.err, c.says + "\n");
    std::vector<std::string> after;
    for (const auto& e : fs::directory_iterator(t / "home/Database")) after.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, names);
    EXPECT_EQ(ReadFile(t / "home/Database/userwp.udb"), db);
    EXPECT_EQ(ReadFile(t / "home/magvar.swf"), "the former grid");
    EXPECT_FALSE(fs::exists(t / "home/magvarswf.old"));
  }
}

TEST(KvtdbCommand, CtrlCCancelsAtTheNextCheckPointAndRestoresTheDatabases) {
  TempFolder t;
  fs::create_directories(t / "home/Database");
  for (const auto& n : kAirportDbNames) WriteFile(t / "home/Database" / n.file, std::string("former ") + n.file);
  WriteFile(t / "fs9/scenery.cfg", "[Area.001]\r\nTitle=World\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n");
  for (int f = 0; f < 40; ++f)
    WriteFile(t / "fs9/Scenery/World/scenery" / ("W" + std::to_string(100 + f) + ".BGL"), WorldSceneryFile(f));
  bool asked = false;
  bool sent = false;
  ProcessResult r = RunKvtdb({"--home", (t / "home").string(), "airports", "--fs-path", (t / "fs9").string()},
                             [&](const std::string& line, const Interrupter& interrupt) {
                               if (!asked && line.find("Searching for") != std::string::npos) {
                                 asked = true;
                                 sent = interrupt();
                               }
                             });
  ASSERT_TRUE(asked) << r.err;
  if (!sent) GTEST_SKIP() << "this system cannot send Ctrl-C to a program without a console (Wine under ctest)";
  EXPECT_EQ(r.status, 130) << r.err;
  EXPECT_NE(r.err.find("\nkvtdb: the airport update was cancelled: the former databases are restored\n"),
            std::string::npos)
      << r.err;
  for (const auto& n : kAirportDbNames) {
    EXPECT_EQ(ReadFile(t / "home/Database" / n.file), std::string("former ") + n.file);
    EXPECT_FALSE(fs::exists(t / "home/Database" / n.backup));
  }
}

}  // namespace
}  // namespace kvt::test

namespace kvt::test {
namespace {

TEST(KvtdbCommand, DafifNeedsAllSixFilesAndLeavesTheSettingsAlone) {
  TempFolder t;
  fs::create_directories(t / "home/Dafif");
  fs::copy(fs::path(KVT_SOURCE_DIR) / "examples/home", t / "home",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::remove(t / "home/Dafif/msa.dat");
  ProcessResult missing = RunKvtdb({"--home", (t / "home").string(), "dafif"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("msa.dat (or file12)"), std::string::npos) << missing.err;

  fs::copy_file(fs::path(KVT_SOURCE_DIR) / "examples/home/Dafif/msa.dat", t / "home/Dafif/file12");
  ProcessResult r = RunKvtdb({"--home", (t / "home").string(), "dafif"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(t / "home/Dafif/msa.dat")) << "the extracted file took the working name";
  EXPECT_TRUE(fs::exists(t / "home/Database/vor.kvt"));
  EXPECT_TRUE(fs::exists(t / "home/KVTDBMGR_Dafif.LOG"));
  EXPECT_FALSE(fs::exists(t / "home/kvtdbmanager.ini"));
}

// Every command that writes into the Database folder is refused, saying why.
void ExpectWritingCommandsRefused(const fs::path& home, const std::string& says) {
  const std::vector<std::vector<std::string>> commands{
      {"airports", "--fs-path", (fs::path(KVT_SOURCE_DIR) / "examples/fs9").string()},
      {"dafif"},
      {"userwp", "merge", "Friends.udb"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.front());
    std::vector<std::string> args{"--home", home.string(), "-q"};
    args.insert(args.end(), command.begin(), command.end());
    ProcessResult r = RunKvtdb(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
  }
}

TEST(KvtdbCommand, DatabaseThatIsAFileIsRefused) {
  TempFolder t;
  fs::copy(fs::path(KVT_SOURCE_DIR) / "examples/home", t / "home", fs::copy_options::recursive);
  WriteFile(t / "home/Database", "not a folder");
  ExpectWritingCommandsRefused(t / "home", (t / "home/Database").string() + " is a file, not a folder");
  EXPECT_EQ(ReadFile(t / "home/Database"), "not a folder");
}

TEST(KvtdbCommand, DatabaseFolderThatCannotBeWrittenToIsRefusedAndUnchanged) {
  if (!ModesCanHideFiles()) GTEST_SKIP() << "modes cannot keep this process out of a folder here (root, or Windows)";
  TempFolder t;
  fs::copy(fs::path(KVT_SOURCE_DIR) / "examples/home", t / "home", fs::copy_options::recursive);
  const fs::path db = t / "home/Database";
  fs::create_directories(db);
  WriteUdbFixture(db);
  WriteFile(db / "Airport.kvt", "former Airport.kvt");
  fs::permissions(db, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectWritingCommandsRefused(t / "home", "cannot be written to");
  fs::permissions(db, fs::perms::owner_all);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(db)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Airport.kvt", "Broken.udb", "Club.udb", "Friends.udb", "userwp.udb"}));
  EXPECT_EQ(ReadFile(db / "Airport.kvt"), "former Airport.kvt");
}

}  // namespace
}  // namespace kvt::test
