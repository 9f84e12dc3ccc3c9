// The start-up check of the DAFIF folder and the DAFIF update run.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/dafif_update_run.h"
#include "dafif/dat/dafif_files.h"
#include "io/run_log.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"
#include "support/dafif_run_log.h"

namespace kvt::dafif {
namespace {

using DafifHome = test::DafifHomeOf<AppState>;
using test::ReadLines;
using test::WriteFile;

bool Exists(const DafifHome& h, const char* name) { return test::HasEntrySpelled(h.Dafif(name)); }

TEST(CheckDafifFiles, ExtractedFilesBecomeWorkingFiles) {
  DafifHome h;
  for (const char* n : {"file0", "FILE3", "file4", "file5", "file12"}) h.WriteDafif(n, std::string("new ") + n);
  h.WriteDafif("navaid.dat", "navaids");
  h.WriteDafif("airport.dat", "older airports");
  h.WriteDafif("MSA.DAT", "older msa");
  h.WriteDafif("msadat.old", "oldest msa");
  EXPECT_TRUE(CheckDafifFiles(h.state.Files()));
  EXPECT_EQ(test::ReadFile(h.Dafif("airport.dat")), "new file0");
  EXPECT_EQ(test::ReadFile(h.Dafif("intersection.dat")), "new FILE3");
  EXPECT_EQ(test::ReadFile(h.Dafif("airway.dat")), "new file4");
  EXPECT_EQ(test::ReadFile(h.Dafif("airspace.dat")), "new file5");
  EXPECT_EQ(test::ReadFile(h.Dafif("msa.dat")), "new file12");
  EXPECT_FALSE(Exists(h, "MSA.DAT"));
  EXPECT_EQ(test::ReadFile(h.Dafif("airportdat.old")), "older airports");
  EXPECT_EQ(test::ReadFile(h.Dafif("msadat.old")), "older msa");
  for (const char* n : {"file0", "FILE3", "file4", "file5", "file12", "airspacedat.old"})
    EXPECT_FALSE(Exists(h, n)) << n;
}

TEST(CheckDafifFiles, CompleteOnlyWithAllSixWorkingFiles) {
  struct Case {
    const char* name;
    std::vector<const char*> files;
    bool complete;
  };
  const Case cases[] = {
      {"working files",
       {"airport.dat", "airspace.dat", "airway.dat", "intersection.dat", "msa.dat", "navaid.dat"},
       true},
      {"any letter case",
       {"AIRPORT.DAT", "Airspace.dat", "airway.DAT", "Intersection.Dat", "msa.dat", "NAVAID.DAT"},
       true},
      {"no msa.dat, no file12", {"airport.dat", "airspace.dat", "airway.dat", "intersection.dat", "navaid.dat"}, false},
      {"no navaid.dat", {"file0", "file5", "file4", "file3", "file12"}, false},
      {"a folder is no file", {"airport.dat", "airspace.dat", "airway.dat", "intersection.dat", "msa.dat"}, false},
      {"empty folder", {}, false},
  };
  for (const auto& c : cases) {
    DafifHome h;
    for (const char* n : c.files) h.WriteDafif(n, "x");
    if (std::string(c.name) == "a folder is no file") std::filesystem::create_directory(h.Dafif("navaid.dat"));
    EXPECT_EQ(CheckDafifFiles(h.state.Files()), c.complete) << c.name;
  }
  DafifHome no_folder;
  std::filesystem::remove_all(no_folder.folder / "Dafif");
  EXPECT_FALSE(CheckDafifFiles(no_folder.state.Files()));
}

test::DafifSet SmallSet() {
  test::DafifSet s;
  test::NavaidSpec vor{"FFM", '4', "GM", "FRANKFURT", "ED  ", "0114200M", 50.05, 8.64, "00364"};
  test::NavaidSpec ndb{"FW", '5', "GM", "FRANKFURT NDB", "ED  ", "0349000K", 50.0, 8.5, "00300"};
  s.navaids = {vor, ndb};
  test::MsaSpec m;
  m.textA = "EDDF01";
  s.msas = {m, m};
  test::AirspaceSpec a;
  a.ident = "ED00001";
  test::BoundarySpec circle;
  circle.shape = 'C';
  circle.centre = test::Point{50, 8};
  circle.radius = 5;
  a.segments = {circle};
  s.airspaces = {a};
  // A SID: a runway transition and a common route, both at the VOR.
  s.legs = {{"EDDF", '2', "TAU1A", '1', "RW25L", 10, "FFM", "GM", "VE  ", '4'},
            {"EDDF", '2', "TAU1A", '2', "ALL", 10, "FFM", "GM", "VE  ", '4'},
            {"EDDF", '2', "TAU1A", '2', "ALL", 20, "", "", "G   ", ' '}};
  return s;
}

struct RunHome : DafifHome {
  RunHome() {
    test::WriteDafifFolder((folder / "Dafif").string(), SmallSet());
    for (const char* db : {"airspace.kvt", "msa.kvt", "vor.kvt", "ndb.kvt", "star.kvt", "sid.kvt"})
      WriteFile(Db(db), std::string("previous ") + db);
  }
  std::vector<std::string> LogLines() const {
    auto lines = ReadLines(folder / kDafifLogName);
    if (!lines.empty()) lines.erase(lines.begin());  // the first line: program and time
    return lines;
  }
  // Confirms a cancel at the first check point where `when` holds.
  void CancelWhen(std::function<bool()> when) {
    ui.on_yield = [this, when](int) {
      if (!cancelled && when()) {
        cancelled = true;
        ui.answers.push_back(true);
        cmdCancel(state, ui);
      }
    };
  }
  bool cancelled = false;
};

TEST(RunDafifUpdate, CompleteRunLogsEveryStageAndWritesTheDatabases) {
  RunHome h;
  EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Completed);
  EXPECT_EQ(h.LogLines(), test::kDafifRunLogLines);
  EXPECT_EQ(h.ui.bar_values, (std::vector<int>{25, 50, 75, 100}));
  EXPECT_FALSE(h.ui.bar_visible);  // the rearrangements hide it when they end
  EXPECT_EQ(h.ui.status, "Update of Files from DAFIF done!");
  EXPECT_FALSE(h.ui.IsEnabled(Button::Cancel));
  EXPECT_TRUE(h.ui.IsEnabled(Button::Exit));
  EXPECT_TRUE(h.ui.WasSet(Button::AllDafif));
  EXPECT_FALSE(h.ui.IsEnabled(Button::AllDafif));
  EXPECT_FALSE(h.state.RunInProgress());
  EXPECT_FALSE(h.state.log.IsOpen());
  EXPECT_EQ(h.ReadDb("airspace.kvt").size(), 132u + 36 * 8);
  EXPECT_EQ(h.ReadDb("msa.kvt").size(), 2 * 50u);
  EXPECT_EQ(h.ReadDb("vor.kvt").size(), 56u);
  EXPECT_EQ(h.ReadDb("ndb.kvt").size(), 53u);
  for (const char* db : {"airspace", "msa", "vor", "ndb", "star", "sid"})
    EXPECT_EQ(h.ReadDb(std::string(db) + "kvt.old"), std::string("previous ") + db + ".kvt");
  EXPECT_EQ(h.ReadDb("star.kvt"), "");
  // One route: the runway leg, the common route's repeat of its fix and its
  // runway point left out.
  std::string sid = h.ReadDb("sid.kvt");
  ASSERT_EQ(sid.size(), 56u + 61u);
  EXPECT_EQ(sid.substr(0, 56), "EDDF      25L  TAU1A" + std::string(35, ' ') + "\x01");
  EXPECT_EQ(sid.substr(56, 15), "V    FFM       ");
  // No intersections, no airways: empty files.
  for (const char* db : {"fixes.kvt", "dijinter.kvt", "vicways.kvt", "jetways.kvt"}) {
    EXPECT_TRUE(h.DbExists(db)) << db;
    EXPECT_EQ(h.ReadDb(db), "") << db;
  }
  EXPECT_TRUE(h.ui.warnings.empty());
  // The run's cancel was enabled first and Exit disabled.
  auto first_cancel = std::find(h.ui.calls.begin(), h.ui.calls.end(), "enable:3=1");
  auto first_exit = std::find(h.ui.calls.begin(), h.ui.calls.end(), "enable:4=0");
  EXPECT_NE(first_cancel, h.ui.calls.end());
  EXPECT_EQ(first_exit, first_cancel + 1);
}

// The SIDs are rearranged beside the STARs; what their rearranging shows
// still comes after the STARs' log line, as when one came after the other.
TEST(RunDafifUpdate, StarsThenSidsRearrangedShowTheirProgressInTurn) {
  RunHome h;
  test::DafifSet set = SmallSet();
  set.legs.clear();
  for (int i = 0; i < 25; ++i)  // 25 STAR legs: bars at 10 and 20
    set.legs.push_back({"EDDF", '1', "STAR" + std::to_string(i / 5), '2', "ALL", 10 + i % 5, "", "", "G   ", ' '});
  for (int i = 0; i < 41; ++i)  // 41 SID legs: bars at 10, 20, 30 and 40
    set.legs.push_back({"EDDF", '2', "SID" + std::to_string(i / 5), '2', "ALL", 10 + i % 5, "", "", "G   ", ' '});
  test::WriteDafifFolder((h.folder / "Dafif").string(), set);
  ASSERT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Completed);
  EXPECT_EQ(h.ui.bar_values, (std::vector<int>{25, 50, 75, 100, 42, 83, 25, 50, 75, 100}));
  std::vector<std::string> shown;
  for (const std::string& c : h.ui.calls)
    if (c.rfind("bar:", 0) == 0 || c.rfind("status:Rearranging", 0) == 0) shown.push_back(c);
  EXPECT_EQ(shown, (std::vector<std::string>{"bar:show", "bar:show", "status:Rearranging STARs...", "bar:hide",
                                             "bar:show", "status:Rearranging SIDs...", "bar:hide"}));
  EXPECT_EQ(h.LogLines(), test::kDafifRunLogLines);
}

TEST(RunDafifUpdate, CancelWhileTheMsaFileIsReadLeavesMsaKvtUntouched) {
  RunHome h;
  h.CancelWhen([&] { return h.state.dafif_run.flags.MsaInProgress; });
  EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Cancelled);
  EXPECT_EQ(h.LogLines(), (std::vector<std::string>{"CreateAirspaceFile successfull"}));
  EXPECT_EQ(h.ReadDb("msa.kvt"), "previous msa.kvt");
  EXPECT_FALSE(h.DbExists("msakvt.old"));
  // The airspace flag is still set: its cancel action puts airspace.kvt back too.
  EXPECT_EQ(h.ReadDb("airspace.kvt"), "previous airspace.kvt");
  EXPECT_EQ(h.ui.status, " ");
  EXPECT_TRUE(h.ui.IsEnabled(Button::Exit));
  EXPECT_TRUE(h.ui.IsEnabled(Button::Cancel));
  EXPECT_FALSE(h.ui.WasSet(Button::AllDafif));
  EXPECT_FALSE(h.state.RunInProgress());
  EXPECT_EQ(h.ui.bar_values, (std::vector<int>{25}));
}

TEST(RunDafifUpdate, CancelDuringTheAirspaceStage) {
  RunHome h;
  h.CancelWhen([&] { return h.ui.yields == 3; });
  EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Cancelled);
  EXPECT_TRUE(h.LogLines().empty());
  EXPECT_EQ(h.ReadDb("airspace.kvt"), "previous airspace.kvt");
  EXPECT_FALSE(h.DbExists("airspacekvt.old"));
  EXPECT_EQ(h.ReadDb("msa.kvt"), "previous msa.kvt");
}

TEST(RunDafifUpdate, CancelAtTheCheckAfterTheSecondNavaidReadKeepsVorAndNdb) {
  RunHome h;
  h.CancelWhen([&] { return h.state.dafif_run.flags.VorNdbGroupInProgress; });
  EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Cancelled);
  EXPECT_EQ(h.ReadDb("vor.kvt"), "previous vor.kvt");
  EXPECT_EQ(h.ReadDb("ndb.kvt"), "previous ndb.kvt");
  EXPECT_EQ(h.LogLines().back(), "GetDrawAirways successfull");
  EXPECT_EQ(h.LogLines().size(), 10u);
  EXPECT_EQ(h.ReadDb("msakvt.old"), "previous msa.kvt");  // MSA was complete: not undone
}

TEST(RunDafifUpdate, CancelAtTheCheckAfterReadingProceduresKeepsSidAndStar) {
  RunHome h;
  h.CancelWhen([&] { return !h.state.dafif.SidLegs.empty(); });
  EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Cancelled);
  EXPECT_EQ(h.ReadDb("star.kvt"), "previous star.kvt");
  EXPECT_EQ(h.ReadDb("sid.kvt"), "previous sid.kvt");
  EXPECT_FALSE(h.DbExists("sidkvt.old"));
  EXPECT_EQ(h.LogLines().back(), "ReadDafifInterFile successfull");
  EXPECT_EQ(h.LogLines().size(), 13u);
  EXPECT_EQ(h.ui.bar_values, (std::vector<int>{25, 50, 75}));
}

// Each converter meets a check point before it puts its files in place (its
// new files written under their temporary names): a cancel there keeps its
// databases and those of its group the former ones, and the run's finished
// converters (and groups) their new ones; no log line after it.
TEST(RunDafifUpdate, CancelBeforeAConverterPutsItsFilesInPlaceKeepsItsFormerDatabases) {
  struct Case {
    const char* converter;            // by its first new file
    std::vector<std::string> former;  // still the previous ones ("" where there was none)
    std::vector<std::string> fresh;   // put in place by groups before it
    const char* last_log_line;
  };
  const std::vector<Case> cases{
      {"msa.kvt", {"msa.kvt", "vor.kvt"}, {}, "CreateAirspaceFile successfull"},
      {"dijinter.kvt", {"vor.kvt", "dijinter.kvt"}, {"msa.kvt"}, "AssignAirways2Intersections successfull"},
      // A group's databases go in place together: a cancel inside it keeps all former.
      {"fixes.kvt", {"fixes.kvt", "dijinter.kvt", "vor.kvt"}, {"msa.kvt"}, "MakeDijkstraFile successfull"},
      {"vicways.kvt",
       {"vicways.kvt", "jetways.kvt", "dijinter.kvt", "fixes.kvt"},
       {"msa.kvt"},
       "MakeFixFile successfull"},
      {"vor.kvt",
       {"vor.kvt", "ndb.kvt", "sid.kvt"},
       {"vicways.kvt", "jetways.kvt", "dijinter.kvt", "fixes.kvt"},
       "ReadNavaid successfull"},
      {"star.kvt", {"star.kvt", "sid.kvt"}, {"vor.kvt", "ndb.kvt"}, "RearrangeSids successfull"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("cancel before ") + c.converter + " is put in place");
    RunHome h;
    const std::string temporary = std::string(c.converter) + ".partial";
    h.CancelWhen([&] { return h.DbExists(temporary); });
    EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Cancelled);
    EXPECT_TRUE(h.cancelled);
    for (const std::string& db : c.former) {
      const std::string backup = db.substr(0, db.find('.')) + "kvt.old";
      if (db == "dijinter.kvt" || db == "fixes.kvt" || db == "vicways.kvt" || db == "jetways.kvt") {
        EXPECT_FALSE(h.DbExists(db)) << db << " had no former version";
      } else {
        EXPECT_EQ(h.ReadDb(db), "previous " + db);
        EXPECT_FALSE(h.DbExists(backup)) << backup;
      }
    }
    for (const std::string& db : c.fresh) EXPECT_TRUE(h.DbExists(db)) << db << " was put in place before";
    // The airspace flag is set all through the run: its cancel action puts
    // the former airspace.kvt back.
    EXPECT_EQ(h.ReadDb("airspace.kvt"), "previous airspace.kvt");
    for (const auto& e : std::filesystem::directory_iterator(h.folder / "Database"))
      EXPECT_EQ(e.path().filename().string().find(".partial"), std::string::npos) << e.path();
    EXPECT_EQ(h.LogLines().back(), c.last_log_line);
    EXPECT_FALSE(h.state.RunInProgress());
    EXPECT_FALSE(h.state.log.IsOpen());
    EXPECT_TRUE(h.ui.warnings.empty()) << h.ui.warnings.front();
  }
}

TEST(RunDafifUpdate, CancelAnsweredNoGoesOnWithoutTheBar) {
  RunHome h;
  h.ui.on_yield = [&](int n) {
    if (n == 2) cmdCancel(h.state, h.ui);  // no answer queued: No
  };
  EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Completed);
  EXPECT_FALSE(h.ui.bar_visible);
  EXPECT_EQ(h.LogLines().size(), 17u);
}

TEST(RunDafifUpdate, FilesThatVanishedAfterTheCheckAreWarnedAboutAndTheirDatabasesKept) {
  RunHome h;
  for (const char* f : {"airspace.dat", "msa.dat", "navaid.dat"}) std::filesystem::remove(h.Dafif(f));
  WriteFile(h.Db("airspacekvt.old"), "older airspace");
  EXPECT_EQ(kvt::RunDafifUpdate(h.state, h.ui), RunEnd::Completed);
  EXPECT_EQ(h.LogLines().size(), 17u);
  EXPECT_EQ(h.ui.warnings.size(), 1u + 1u + 3u);  // each read of navaid.dat warns
  for (const char* db : {"airspace", "msa", "vor", "ndb", "star", "sid"})
    EXPECT_EQ(h.ReadDb(std::string(db) + ".kvt"), std::string("previous ") + db + ".kvt") << db;
  EXPECT_EQ(h.ReadDb("airspacekvt.old"), "older airspace");
  EXPECT_FALSE(h.DbExists("msakvt.old"));
}

}  // namespace
}  // namespace kvt::dafif
