// An input that is empty or not of its format replaces nothing: the run is
// refused, names the input, and every former database stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_start.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "support/bgl_builder.h"
#include "support/database_names.h"
#include "support/recording_ui.h"
#include "support/sample_dafif.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

using namespace kvt::test;
namespace fs = std::filesystem;

std::string Said(const RecordingUi& ui) {
  std::string said;
  for (const auto& w : ui.warnings) said += w + "\n";
  return said;
}

// A program folder with the sample DAFIF files and former databases.
struct DafifProgram {
  TempFolder t;
  AppState state;
  DafifProgram() {
    state.program_folder = (t / "home").string();
    fs::copy(SampleProgramFiles(), t / "home", fs::copy_options::recursive);
    fs::create_directories(t / "home/Database");
    for (const auto& n : kDafifDbs) WriteFile(t / "home/Database" / n, "former " + n);
  }
  fs::path Dafif(const std::string& name) const { return t / "home/Dafif" / name; }
  fs::path Database() const { return t / "home/Database"; }
};

TEST(ForeignInput, EmptyOrForeignDafifFileChangesNothing) {
  const std::string html =
      "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n<body><h1>Not Found</h1>"
      "<p>The requested URL was not found on this server.</p></body></html>\n";
  std::string page;
  while (page.size() < 40 * 202) page += html;
  // Not a whole number of records either: as a download cut short.
  const std::string ys(202 * 60 + 17, 'Y');
  struct Case {
    const char* file;
    std::function<std::string(const DafifProgram&)> content;
  };
  auto of = [](const char* other) { return [other](const DafifProgram& p) { return ReadFile(p.Dafif(other)); }; };
  auto text = [](std::string s) { return [s](const DafifProgram&) { return s; }; };
  const std::vector<Case> cases{
      {"navaid.dat", text("")},
      {"intersection.dat", text("")},
      {"airway.dat", text("")},
      {"airport.dat", text("")},
      {"airspace.dat", text("")},
      {"msa.dat", text("")},
      {"navaid.dat", text(page)},
      {"airport.dat", text(page)},
      {"navaid.dat", text(ys)},
      {"msa.dat", text(std::string(142 * 30, 'Y'))},
      {"navaid.dat", of("intersection.dat")},
      {"intersection.dat", of("navaid.dat")},
      {"intersection.dat", of("msa.dat")},
      {"airway.dat", of("intersection.dat")},
      {"msa.dat", of("airway.dat")},
      {"airspace.dat", of("airport.dat")},
      {"airport.dat", of("intersection.dat")},
  };
  for (const Case& c : cases) {
    DafifProgram p;
    const std::string bytes = c.content(p);
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(bytes.size()) + " bytes");
    WriteFile(p.Dafif(c.file), bytes);
    const auto before = FolderFiles(p.Database());
    RecordingUi ui;
    const RunReport report = DriveRun(p.state, ui, RunDafifWithStartChecks);
    EXPECT_FALSE(report.error);
    EXPECT_EQ(report.end, RunEnd::Refused);
    EXPECT_EQ(report.refusal.rfind(p.state.DafifFile(c.file) + " holds", 0), 0u) << report.refusal;
    EXPECT_EQ(FolderFiles(p.Database()), before);
    EXPECT_NE(Said(ui).find(p.state.DafifFile(c.file) + " holds"), std::string::npos) << Said(ui);
    EXPECT_NE(Said(ui).find("the DAFIF databases are left as they were"), std::string::npos) << Said(ui);
    EXPECT_FALSE(p.state.RunInProgress());
  }
}

TEST(ForeignInput, EveryDafifFileAtFaultIsNamedInOneRefusal) {
  DafifProgram p;
  WriteFile(p.Dafif("navaid.dat"), "");
  WriteFile(p.Dafif("intersection.dat"), "");
  const auto before = FolderFiles(p.Database());
  RecordingUi ui;
  const RunReport report = DriveRun(p.state, ui, RunDafifWithStartChecks);
  EXPECT_EQ(report.end, RunEnd::Refused);
  EXPECT_NE(report.refusal.find("(and 1 more)"), std::string::npos) << report.refusal;
  EXPECT_EQ(FolderFiles(p.Database()), before);
  EXPECT_NE(Said(ui).find(p.state.DafifFile("navaid.dat") + " holds no navaid record"), std::string::npos);
  EXPECT_NE(Said(ui).find(p.state.DafifFile("intersection.dat") + " holds no intersection record"), std::string::npos);
}

// A usable file with some records that do not parse: the run goes on and
// the warnings count them and give their lines.
TEST(ForeignInput, RecordsThatDoNotParseAreCountedWithTheirLines) {
  DafifProgram p;
  std::string navaids = ReadFile(p.Dafif("navaid.dat"));
  ASSERT_GT(navaids.size(), 202u * 4);
  for (std::size_t line : {2, 4}) navaids.replace((line - 1) * 202 + 89, 9, "YYYYYYYYY");
  WriteFile(p.Dafif("navaid.dat"), navaids);
  RecordingUi ui;
  const RunReport report = DriveRun(p.state, ui, RunDafifWithStartChecks);
  EXPECT_FALSE(report.Failed()) << Said(ui);
  EXPECT_NE(Said(ui).find(p.state.DafifFile("navaid.dat") + ": 2 records do not parse (lines 2, 4)"), std::string::npos)
      << Said(ui);
  EXPECT_NE(ReadFile(p.Database() / "vor.kvt"), "former vor.kvt");
}

TEST(ForeignInput, LibraryWithoutAirportsChangesNothing) {
  struct Case {
    const char* what;
    Bytes bgl;
  };
  const std::vector<Case> cases{
      {"valid BGL files without sections", BuildBgl(BglFileDesc{})},
      {"BGL files holding only a VOR", BuildBgl(BglFileDesc{}.VorIls({Vor(1, "SEA", 116800000, 47.4, -122.3)}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder t;
    AppState state;
    state.program_folder = (t / "home").string();
    fs::create_directories(t / "home/Database");
    WriteSampleSimFolder(t / "fs9");
    for (const auto& e : fs::recursive_directory_iterator(t / "fs9"))
      if (e.path().extension() == ".bgl" || e.path().extension() == ".BGL")
        WriteFile(e.path(), std::string(c.bgl.begin(), c.bgl.end()));
    AcceptSimulatorFolder(state, (t / "fs9").string());
    for (const auto& n : kAirportDbs) WriteFile(t / "home/Database" / n, "former " + n);
    const auto before = FolderFiles(t / "home/Database");
    RecordingUi ui;
    const RunReport report = DriveRun(state, ui, RunAirportUpdate);
    EXPECT_FALSE(report.error);
    EXPECT_EQ(report.end, RunEnd::Refused);
    EXPECT_EQ(report.refusal, "No airport was found in the scenery library of " + state.settings.FSPath);
    EXPECT_EQ(FolderFiles(t / "home/Database"), before);
    ASSERT_FALSE(ui.warnings.empty());
    EXPECT_EQ(ui.warnings.back(), "No airport was found in the scenery library of " + state.settings.FSPath +
                                      ": the airport databases are left as they were");
    EXPECT_NE(state.settings.FSPath.find("fs9"), std::string::npos);
    EXPECT_FALSE(state.RunInProgress());
  }
}

}  // namespace
}  // namespace kvt
