// Putting new databases in place: a set interrupted at any step is, after the
// next start, all former or all new, and nothing temporary is left.
#include "io/database_swap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "io/database_file.h"
#include "io/io_faults.h"
#include "io/path_layer.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

using namespace kvt::test;
namespace fs = std::filesystem;

const std::vector<std::string> kSet{"Taxi.kvt", "Poly.kvt", "Airport.kvt"};
constexpr std::string_view kJournal = "set.journal";

struct Folder {
  TempFolder t;
  PathLayer paths;
  std::string text = (t / "Database").string() + "/";
  Folder() { fs::create_directories(t / "Database"); }
  fs::path At(std::string_view name) const { return t / "Database" / name; }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(t / "Database")) names.insert(e.path().filename().string());
    return names;
  }
  void WriteGeneration(bool with_former) {
    for (const auto& n : kSet) {
      if (with_former) WriteFile(At(n), "former " + n);
      if (with_former) WriteFile(At(BackupName(n)), "older " + n);
      WriteFile(At(TemporaryName(n)), "new " + n);
    }
  }
};

TEST(DatabaseSwap, TemporaryNamesEndInNeitherKvtNorOld) {
  for (const std::string name : {"Taxi.kvt", "airspace.kvt", "sid.kvt"}) {
    const std::string temporary = TemporaryName(name);
    EXPECT_NE(temporary.substr(temporary.size() - 4), ".kvt");
    EXPECT_NE(temporary.substr(temporary.size() - 4), ".old");
  }
}

TEST(DatabaseSwap, PutInPlaceMakesTheFormerTheBackup) {
  struct Case {
    const char* what;
    bool former;
    bool older_backup;
    bool backup_linked = false;  // a retry after the last rename failed: the backup is the former already
  };
  for (const Case& c : {Case{"former and older backup", true, true}, Case{"former only", true, false},
                        Case{"older backup only", false, true}, Case{"neither", false, false},
                        Case{"backup a link of the former", true, false, true}}) {
    SCOPED_TRACE(c.what);
    Folder f;
    if (c.former) WriteFile(f.At("msa.kvt"), "former");
    if (c.older_backup) WriteFile(f.At("msakvt.old"), "older");
    if (c.backup_linked) fs::create_hard_link(f.At("msa.kvt"), f.At("msakvt.old"));
    WriteFile(f.At(TemporaryName("msa.kvt")), "new");
    ASSERT_TRUE(PutInPlace(f.paths, f.text, "msa.kvt"));
    EXPECT_EQ(ReadFile(f.At("msa.kvt")), "new");
    // One generation of backups: a backup only where a former database existed.
    if (c.former)
      EXPECT_EQ(ReadFile(f.At("msakvt.old")), "former");
    else
      EXPECT_FALSE(fs::exists(f.At("msakvt.old")));
    EXPECT_EQ(f.Names().size(), c.former ? 2u : 1u);
  }
}

// The backup takes the spelling its database's name gives ("ndbkvt.old",
// "Airportkvt.old") whatever the spelling of the former database or of an
// older backup; no other spelling stays beside it.
TEST(DatabaseSwap, BackupTakesItsOwnSpelling) {
#ifdef _WIN32
  GTEST_SKIP() << "Wine keeps the spelling of a file a rename replaces";
#endif
  struct Case {
    const char* name;                 // as the writer names it
    std::vector<std::string> former;  // the former database, as found
    std::vector<std::string> older;   // older backups, as found
    std::set<std::string> expected;   // the folder afterwards
  };
  const std::vector<Case> cases{
      {"ndb.kvt", {"ndb.kvt"}, {"Ndbkvt.old"}, {"ndb.kvt", "ndbkvt.old"}},
      {"ndb.kvt", {"NDB.KVT"}, {}, {"ndb.kvt", "ndbkvt.old"}},
      {"ndb.kvt", {"Ndb.kvt"}, {"NDBKVT.OLD", "ndbkvt.old"}, {"ndb.kvt", "ndbkvt.old"}},
      {"ndb.kvt", {}, {"NdbKvt.Old"}, {"ndb.kvt"}},
      {"Airport.kvt", {"airport.kvt"}, {"AIRPORTKVT.OLD"}, {"Airport.kvt", "Airportkvt.old"}},
      {"Airport.kvt", {"Airport.kvt"}, {"Airportkvt.old"}, {"Airport.kvt", "Airportkvt.old"}},
  };
  for (const Case& c : cases) {
    Folder f;
    std::string trace = std::string(c.name) + " over";
    for (const auto& n : c.former) WriteFile(f.At(n), "former"), trace += " " + n;
    for (const auto& n : c.older) WriteFile(f.At(n), "older"), trace += " " + n;
    SCOPED_TRACE(trace);
    WriteFile(f.At(TemporaryName(c.name)), "new");
    ASSERT_TRUE(PutInPlace(f.paths, f.text, c.name));
    EXPECT_EQ(f.Names(), c.expected);
    EXPECT_EQ(ReadFile(f.At(c.name)), "new");
    if (!c.former.empty()) {
      EXPECT_EQ(ReadFile(f.At(BackupName(c.name))), "former");
    }
  }
}

// The set stopped after `placed` of its databases were put in place, with
// and without its journal; each state recovers to one generation.
TEST(DatabaseSwap, InterruptedSetRecoversToOneGeneration) {
  for (bool journal : {false, true}) {
    for (bool with_former : {true, false}) {
      for (std::size_t placed = 0; placed <= kSet.size(); ++placed) {
        // Without a journal nothing was put in place yet.
        if (!journal && placed > 0) continue;
        SCOPED_TRACE("journal " + std::to_string(journal) + ", former " + std::to_string(with_former) + ", placed " +
                     std::to_string(placed));
        Folder f;
        f.WriteGeneration(with_former);
        if (journal) WriteFile(f.At(kJournal), "Taxi.kvt\n");
        for (std::size_t i = 0; i < placed; ++i) ASSERT_TRUE(PutInPlace(f.paths, f.text, kSet[i]));
        ASSERT_TRUE(RecoverDatabaseSet(f.paths, f.text, kSet, kJournal));
        for (const auto& n : kSet) {
          if (journal) {
            EXPECT_EQ(ReadFile(f.At(n)), "new " + n);
            if (with_former) {
              EXPECT_EQ(ReadFile(f.At(BackupName(n))), "former " + n);
            }
          } else if (with_former) {
            EXPECT_EQ(ReadFile(f.At(n)), "former " + n);
            EXPECT_EQ(ReadFile(f.At(BackupName(n))), "older " + n);
          } else {
            EXPECT_FALSE(fs::exists(f.At(n)));
          }
          EXPECT_FALSE(fs::exists(f.At(TemporaryName(n))));
        }
        EXPECT_FALSE(fs::exists(f.At(kJournal)));
        EXPECT_EQ(f.Names().size(), with_former ? 2 * kSet.size() : (journal ? kSet.size() : 0u));
      }
    }
  }
}

TEST(DatabaseSwap, ReplacedSetLeavesNoJournalNorTemporaryFile) {
  Folder f;
  f.WriteGeneration(true);
  ASSERT_EQ(ReplaceDatabaseSet(f.paths, f.text, kSet, kJournal), SetOutcome::Replaced);
  for (const auto& n : kSet) {
    EXPECT_EQ(ReadFile(f.At(n)), "new " + n);
    EXPECT_EQ(ReadFile(f.At(BackupName(n))), "former " + n);
  }
  EXPECT_EQ(f.Names().size(), 2 * kSet.size());
}

TEST(DatabaseSwap, SetWithAMissingNewFileIsNotBegun) {
  Folder f;
  f.WriteGeneration(true);
  fs::remove(f.At(TemporaryName("Poly.kvt")));
  EXPECT_EQ(ReplaceDatabaseSet(f.paths, f.text, kSet, kJournal), SetOutcome::FormerKept);
  for (const auto& n : kSet) EXPECT_EQ(ReadFile(f.At(n)), "former " + n);
  EXPECT_EQ(f.Names().size(), 2 * kSet.size());
}

TEST(DatabaseSwap, StaleTemporaryFilesGoOthersStay) {
  Folder f;
  WriteFile(f.At("msa.kvt"), "db");
  WriteFile(f.At("msakvt.old"), "backup");
  WriteFile(f.At("notes.txt"), "user's");
  WriteFile(f.At(TemporaryName("msa.kvt")), "stale");
  WriteFile(f.At(TemporaryName("airport.journal")), "stale");
  RemoveStaleTemporaryFiles(f.paths, f.text);
  EXPECT_EQ(f.Names(), (std::set<std::string>{"msa.kvt", "msakvt.old", "notes.txt"}));
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(DatabaseSwap, ReplaceWholeFileKeepsOneBackupAndNothingTemporary) {
  Folder f;
  ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "magvar.swf", {Bytes("first")}, "magvarswf.old"), ReplaceOutcome::Done);
  EXPECT_EQ(f.Names(), (std::set<std::string>{"magvar.swf"}));
  ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "magvar.swf", {Bytes("sec"), Bytes("ond")}, "magvarswf.old"),
            ReplaceOutcome::Done);
  ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "magvar.swf", {Bytes("third")}, "magvarswf.old"), ReplaceOutcome::Done);
  EXPECT_EQ(ReadFile(f.At("magvar.swf")), "third");
  EXPECT_EQ(ReadFile(f.At("magvarswf.old")), "second");
  EXPECT_EQ(f.Names(), (std::set<std::string>{"magvar.swf", "magvarswf.old"}));
  // Without a backup name the former file just goes.
  ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "settings.ini", {Bytes("a")}, {}), ReplaceOutcome::Done);
  ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "settings.ini", {Bytes("b")}, {}), ReplaceOutcome::Done);
  EXPECT_EQ(ReadFile(f.At("settings.ini")), "b");
  EXPECT_EQ(f.Names(), (std::set<std::string>{"magvar.swf", "magvarswf.old", "settings.ini"}));
}

// Every I/O call of a replacement failing in turn, once or from then on (a
// full disk): the file is the former or the new one, whole, and the outcome
// says which; the backup is never lost; nothing temporary is left.
TEST(DatabaseSwap, ReplaceWholeFileIsFormerOrNewAtEveryFailingCall) {
  long calls = 0;
  {
    Folder f;
    WriteFile(f.At("magvar.swf"), "former");
    IoFaults counter;
    f.paths.SetFaults(&counter);
    ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "magvar.swf", {Bytes("new "), Bytes("grid")}, "magvarswf.old"),
              ReplaceOutcome::Done);
    calls = counter.calls();
  }
  ASSERT_GE(calls, 5);
  for (bool lasting : {false, true}) {
    for (long at = 1; at <= calls; ++at) {
      SCOPED_TRACE(std::string(lasting ? "from" : "only") + " call " + std::to_string(at));
      Folder f;
      WriteFile(f.At("magvar.swf"), "former");
      WriteFile(f.At("magvarswf.old"), "older");
      IoFaults faults({std::nullopt, at, ENOSPC, lasting, {}});
      f.paths.SetFaults(&faults);
      const ReplaceOutcome r =
          ReplaceWholeFile(f.paths, f.text, "magvar.swf", {Bytes("new "), Bytes("grid")}, "magvarswf.old");
      f.paths.SetFaults(nullptr);
      EXPECT_NE(r, ReplaceOutcome::Done);
      const std::string now = ReadFile(f.At("magvar.swf"));
      if (r == ReplaceOutcome::NotSynced) {
        EXPECT_EQ(now, "new grid");
        EXPECT_EQ(ReadFile(f.At("magvarswf.old")), "former");
      } else {
        EXPECT_EQ(now, "former");
        const std::string backup = ReadFile(f.At("magvarswf.old"));
        EXPECT_TRUE(backup == "older" || backup == "former") << backup;
      }
      for (const std::string& name : f.Names()) EXPECT_EQ(name.find(".partial"), std::string::npos) << name;
    }
  }
}

// Links planted under the file's name or the names a writer might pick for
// its temporary file point outside the folder: nothing is written there.
TEST(DatabaseSwap, ReplaceWholeFileNeverWritesThroughALink) {
  Folder f;
  const fs::path outside = f.t / "outside.txt";
  WriteFile(outside, "not yours");
  std::error_code ec;
  for (const char* planted : {"magvar.swf.new", "magvar.swf.partial", "magvar.swf.tmp", "magvarswf.old.partial"}) {
    fs::create_symlink(outside, f.At(planted), ec);
    if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
  }
  WriteFile(f.At("magvar.swf"), "former");
  ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "magvar.swf", {Bytes("grid")}, "magvarswf.old"), ReplaceOutcome::Done);
  EXPECT_EQ(ReadFile(f.At("magvar.swf")), "grid");
  EXPECT_EQ(ReadFile(f.At("magvarswf.old")), "former");
  EXPECT_EQ(ReadFile(outside), "not yours");

  // The file itself a link: the link is replaced, its target is not written.
  fs::remove(f.At("settings.ini"), ec);
  fs::create_symlink(outside, f.At("settings.ini"));
  ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "settings.ini", {Bytes("mine")}, {}), ReplaceOutcome::Done);
  EXPECT_FALSE(fs::is_symlink(f.At("settings.ini")));
  EXPECT_EQ(ReadFile(f.At("settings.ini")), "mine");
  EXPECT_EQ(ReadFile(outside), "not yours");
}

// A database the user made private stays private when it is replaced,
// whichever way its new file was written.
TEST(DatabaseSwap, ReplacedFilesKeepTheFormerPermissions) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows modes only mark files read-only";
#else
  using fs::perms;
  for (const perms mode :
       {perms::owner_read | perms::owner_write, perms::owner_read | perms::owner_write | perms::group_read}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Folder f;
    WriteFile(f.At("Airport.kvt"), "former");
    fs::permissions(f.At("Airport.kvt"), mode);
    WriteFile(f.At(TemporaryName("Airport.kvt")), "new");  // as the writers leave it
    ASSERT_TRUE(PutInPlace(f.paths, f.text, "Airport.kvt"));
    EXPECT_EQ(fs::status(f.At("Airport.kvt")).permissions(), mode);

    WriteFile(f.At("UserWP.udb"), "former");
    fs::permissions(f.At("UserWP.udb"), mode);
    ASSERT_EQ(ReplaceWholeFile(f.paths, f.text, "UserWP.udb", {Bytes("new")}, "UserWPudb.old"), ReplaceOutcome::Done);
    EXPECT_EQ(fs::status(f.At("UserWP.udb")).permissions(), mode);
  }
#endif
}

}  // namespace
}  // namespace kvt
