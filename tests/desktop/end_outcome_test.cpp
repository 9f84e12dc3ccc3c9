// How a run's end is worded: the text and icon of each way a run ends, the
// databases the warnings name, and the warnings split for the details list.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/run_driver.h"
#include "end_outcome.h"

namespace kvt::desktop {
namespace {

TEST(EndOutcome, TextsAndIcons) {
  struct Case {
    const char* name;
    RunReport report;
    std::vector<std::string> warnings;
    bool late;
    std::string expected;
    EndIcon icon;
  };
  auto report = [](RunEnd end, std::optional<std::string> error = {}, int io_failures = 0, std::string refusal = {}) {
    RunReport r;
    r.end = end;
    r.error = std::move(error);
    r.io_failures = io_failures;
    r.refusal = std::move(refusal);
    return r;
  };
  const std::vector<std::string> one_warning = {"/fs/a.bgl: 2 records passed over"};
  const Case cases[] = {
      {"completed", report(RunEnd::Completed), {}, false, "The airport update completed.", EndIcon::Information},
      {"one warning", report(RunEnd::Completed), one_warning, false, "The airport update completed with 1 warning.",
       EndIcon::Warning},
      {"warnings", report(RunEnd::Completed), std::vector<std::string>(12, "x"), false,
       "The airport update completed with 12 warnings.", EndIcon::Warning},
      {"late cancel",
       report(RunEnd::Completed),
       {},
       true,
       "The airport update completed.\nThe cancel came after the run's last check point and changed nothing: the "
       "new databases are in place.",
       EndIcon::Warning},
      {"cancelled", report(RunEnd::Cancelled), one_warning, false,
       "The airport update was cancelled.\nThe former databases have been restored.", EndIcon::Warning},
      {"threw",
       report(RunEnd::Cancelled, std::string("disk full")),
       {},
       false,
       "The airport update stopped on an error: disk full\nIt was cancelled and the former databases have been "
       "restored.",
       EndIcon::Critical},
      {"refused with its reason",
       report(RunEnd::Refused, {}, 1, "1 scenery file could not be read: /fs/Scenery/World/scenery/a.bgl"),
       {"1 scenery file could not be read: /fs/Scenery/World/scenery/a.bgl: the airport databases are left as they "
        "were"},
       false,
       "The airport update was refused: 1 scenery file could not be read: /fs/Scenery/World/scenery/a.bgl\nNothing "
       "was changed.",
       EndIcon::Critical},
      {"refused without a reason", report(RunEnd::Refused, {}, 1), one_warning, false,
       "The airport update was refused: nothing was changed.", EndIcon::Critical},
      {"folder busy",
       report(RunEnd::Cancelled, std::string(kFolderBusy)),
       {},
       false,
       std::string("The airport update was refused: ") + kFolderBusy + "\nNothing was changed.",
       EndIcon::Critical},
      {"set unfinished",
       report(RunEnd::Cancelled, std::string(kSetUnfinished)),
       {},
       false,
       std::string("The airport update was refused: ") + kSetUnfinished + "\nNothing was changed.",
       EndIcon::Critical},
      {"one database not written",
       report(RunEnd::Completed, {}, 1),
       {"Could not write /home/Database/Airport.kvt", "The former airport databases are kept"},
       false,
       "The airport update failed: Airport.kvt was not written.\nThe former database is kept.",
       EndIcon::Critical},
      {"databases not written",
       report(RunEnd::Completed, {}, 2),
       {"vor.kvt and ndb.kvt could not be written: disk full", "Cannot create /home/Database/NDB.KVT"},
       false,
       "The airport update failed: vor.kvt and ndb.kvt were not written.\nThe former databases are kept.",
       EndIcon::Critical},
      {"only the run log not written",
       report(RunEnd::Completed, {}, 1),
       {"The run log /home/KVTDBMGR_Airport.LOG could not be written completely"},
       false,
       "The airport update failed: not every file could be written.\nA database that could not be written keeps "
       "its former version.",
       EndIcon::Critical},
  };
  for (const auto& c : cases) {
    const RunOutcome outcome = OutcomeOf("airport update", c.report, c.warnings, c.late);
    EXPECT_EQ(EndText(outcome), c.expected) << c.name;
    EXPECT_EQ(IconOf(KindOf(outcome)), c.icon) << c.name;
  }
}

TEST(EndOutcome, UnwrittenDatabasesAndShownNames) {
  EXPECT_EQ(UnwrittenDatabases({"Cannot create /db/Taxi.kvt", "/db/Poly.kvt could not be written completely",
                                "Could not write C:\\KV\\Database\\City.kvt", "Could not write /db/taxi.KVT",
                                "/fs/a.bgl: 2 records passed over", "Could not keep /db/Airportkvt.old",
                                "a.kvtx could not be written"}),
            (std::vector<std::string>{"Taxi.kvt", "Poly.kvt", "City.kvt"}));

  struct Case {
    std::string file;
    std::string shown;
  };
  // Folders under the machine's temporary folder, as a run's would be.
  const std::string root = std::filesystem::absolute(std::filesystem::temp_directory_path()).generic_string();
  const std::string sim = root + "/drive/FS9/", dafif = root + "/program/Dafif";
  const std::vector<std::string> folders = {sim, dafif, "C:\\FS9"};
  const Case cases[] = {
      {sim + "Scenery/World/scenery/a.bgl", "Scenery/World/scenery/a.bgl"},
      {root + "/drive/fs9/Addon/b.bgl", "Addon/b.bgl"},  // names without regard to case
      {dafif + "/airway.dat", "airway.dat"},
      {"C:\\FS9\\scenery.cfg", "scenery.cfg"},
      {root + "/drive/FS9x/c.bgl", root + "/drive/FS9x/c.bgl"},  // a neighbour, not below
      {sim, sim},
      {dafif + "//msa.dat", "msa.dat"},
      {"airway.dat", "airway.dat"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownFileName(c.file, folders), c.shown) << c.file;
  EXPECT_EQ(ShownFileName("/a/b.bgl", {"", "/"}), "/a/b.bgl");
}

TEST(EndOutcome, WarningsSplitIntoFileAndWhatHappened) {
  struct Case {
    const char* warning;
    std::string file;
    std::string what;
  };
  const Case cases[] = {
      {"/fs/Scenery/a.bgl: reading ended early: name list at 0x40: 8 bytes wanted, 2 left", "/fs/Scenery/a.bgl",
       "reading ended early: name list at 0x40: 8 bytes wanted, 2 left"},
      {"Cannot read /fs/Scenery/b.bgl", "/fs/Scenery/b.bgl", "Cannot read"},
      {"Scenery area folder not found: /fs/My Scenery/x/", "/fs/My Scenery/x/", "Scenery area folder not found"},
      {"Cannot read the scenery library /fs/scenery.cfg: no scenery area is read.", "/fs/scenery.cfg",
       "Cannot read the scenery library: no scenery area is read."},
      {"C:\\FS9\\scenery.cfg: unreadable", "C:\\FS9\\scenery.cfg", "unreadable"},
      {"airway.dat: 3 records passed over", "airway.dat", "3 records passed over"},
      {"airway.dat ends inside a record; its last 4 bytes are passed over", "airway.dat",
       "airway.dat ends inside a record; its last 4 bytes are passed over"},
      {"airway point ABC DE has more than 4 links", "", "airway point ABC DE has more than 4 links"},
      {"", "", ""},
      {"/", "/", ""},
  };
  for (const auto& c : cases) {
    const WarningRow row = SplitWarning(c.warning);
    EXPECT_EQ(row.file, c.file) << c.warning;
    EXPECT_EQ(row.what, c.what) << c.warning;
  }
}

}  // namespace
}  // namespace kvt::desktop
