// The main window's flows against a fake view: start-up, the buttons'
// states around a run, Cancel (during, after the last check point, on
// close), the end messages, the run log, Help and the X-Plane entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/settings.h"
#include "fake_view.h"
#include "geo/calendar_date.h"
#include "io/run_log.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"
#include "window_model.h"
#include "window_texts.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using desktop::Command;
using desktop::EndIcon;
using desktop::MessageIcon;

struct WindowFixture {
  TempFolder home;
  TempFolder drive;  // the one drive the folder dialog offers
  AppState state;
  FakeView view;
  std::unique_ptr<desktop::WindowModel> model;

  WindowFixture() {
    state.program_folder = home.str();
    view.drives = {{drive.str()}, drive.str()};
    model = std::make_unique<desktop::WindowModel>(state, view);
  }
  // A folder on the drive that holds scenery.cfg.
  std::string Simulator(const char* rel = "FS9") const {
    WriteFile(drive / rel / "scenery.cfg", "[General]\r\n");
    return (drive / rel).string();
  }
  void WriteSettings(const std::string& fspath) const {
    WriteFile(home / "kvtdbmanager.ini",
              "URL=https://example.org/products/digitalaero/index.cfm\r\nFSPATH=" + fspath + "\r\n");
  }
  // Start-up with a stored simulator folder, confirmed with OK: the
  // airport update is ready.
  void StartReady() {
    WriteSettings(Simulator() + "/");
    view.folder_scripts.push_back([](desktop::FolderDialogModel& d, FakeFolderDialog&) { d.Ok(); });
    model->StartUp();
  }
  void Click(Command c) { model->Click(c); }
  void WaitForRunEnd() {
    view.PumpUntil([&] { return !model->RunInProgress(); });
  }
  std::vector<std::string> Questions() const {
    std::vector<std::string> out;
    for (const auto& m : view.messages)
      if (m.buttons == desktop::MessageButtons::YesNo) out.push_back(m.text);
    return out;
  }
};

std::string Lf(std::string s) {
  for (char& c : s)
    if (c == '\r') c = '\n';
  return s;
}

TEST(WindowModel, ControlsBeforeAndAtStartUp) {
  WindowFixture f;
  for (std::size_t b = 0; b < desktop::kCommandCount; ++b) {
    const auto c = static_cast<Command>(b);
    EXPECT_EQ(f.view.Enabled(c), c != Command::cmdWorld && c != Command::cmdAllDafif && c != Command::cmdCancel)
        << desktop::ButtonName(c);
  }
  EXPECT_FALSE(f.view.bar_shown);
  EXPECT_EQ(f.view.captions[desktop::Caption::Label1], "Database Manager for FS2004");
  f.model->SetStartUpTexts();
  EXPECT_EQ(f.view.captions[desktop::Caption::Intro1Label], "Korvanta 7.73");
  EXPECT_EQ(f.view.captions[desktop::Caption::Build], "Copyright (C) the Korvanta authors (Build: 191106)");
  EXPECT_EQ(f.view.Status().rfind("This program reads Flight Simulator's Airport and Facility Data files", 0), 0u);
  EXPECT_STREQ(desktop::ButtonText(Command::cmdXPlane), "Update from &X-Plane Data\u2026");
}

TEST(WindowModel, StartUpFlows) {
  struct Case {
    const char* name;
    bool stored;  // a stored folder that holds scenery.cfg
    std::deque<bool> answers;
    bool ok;  // the folder dialog's answer, when it opens
    bool dafif;
    bool asked, dialog, world;
  };
  const Case cases[] = {
      {"first start, No", false, {false}, false, false, true, false, false},
      {"first start, Yes, OK", false, {true}, true, false, true, true, true},
      {"first start, Yes, Cancel", false, {true}, false, false, true, true, false},
      {"stored folder, OK", true, {}, true, true, false, true, true},
      {"stored folder, Cancel", true, {}, false, false, false, true, false},
  };
  for (const auto& c : cases) {
    WindowFixture f;
    const std::string sim = f.Simulator();
    if (c.stored) f.WriteSettings(sim + "/");
    f.view.answers = c.answers;
    f.model->SetDafifCheck([&](AppState&) { return c.dafif; });
    std::string opened_at;
    f.view.folder_scripts.push_back([&](desktop::FolderDialogModel& d, FakeFolderDialog& v) {
      // The folder question's Yes starts on the home folder's drive, the stored folder at itself.
      opened_at = v.chain.back();
      if (!c.stored) d.SelectFolder(sim);
      if (c.ok)
        d.Ok();
      else
        d.Cancel();
    });
    f.model->StartUp();
    EXPECT_TRUE(f.view.shown) << c.name;
    ASSERT_EQ(f.Questions().size(), c.asked ? 1u : 0u) << c.name;
    if (c.asked) {
      EXPECT_EQ(f.view.messages[0].text, "Please specify path for FS2004 manually!");
      EXPECT_EQ(f.view.messages[0].icon, MessageIcon::Critical);
      EXPECT_TRUE(f.view.messages[0].default_yes) << c.name;
    }
    EXPECT_EQ(f.view.dialogs.size(), c.dialog ? 1u : 0u) << c.name;
    if (c.stored) {
      EXPECT_EQ(opened_at, sim) << c.name;
    }
    EXPECT_EQ(f.view.Enabled(Command::cmdWorld), c.world) << c.name;
    EXPECT_EQ(f.view.Enabled(Command::cmdAllDafif), c.dafif) << c.name;
    if (c.world) {
      EXPECT_EQ(f.state.settings.FSPath, sim + "/") << c.name;
    }
    if (!c.dialog) {
      EXPECT_EQ(f.state.settings.FSPath, "/");
      EXPECT_EQ(f.state.settings.StockScenery, "/Scenery");
      EXPECT_EQ(ReadFile(f.home / "kvtdbmanager.ini"), std::string("URL=") + kDefaultDafifURL + "\r\nFSPATH=\r\n");
    }
  }
}

// The buttons during a run and after each way it ends, and its end message.
TEST(WindowModel, ButtonsAndEndMessageOfEachEnd) {
  struct Case {
    const char* name;
    std::deque<bool> answers;  // to the cancel question at the first check point
    bool cancel_at_check;
    bool cancel_after_last;
    std::string text;
    EndIcon icon;
    bool world_after;
  };
  const Case cases[] = {
      {"completed", {}, false, false, "The airport update completed.", EndIcon::Information, false},
      {"cancel, No", {false}, true, false, "The airport update completed.", EndIcon::Information, false},
      {"cancelled",
       {true},
       true,
       false,
       "The airport update was cancelled.\nThe former databases have been restored.",
       EndIcon::Warning,
       true},
      {"cancel after the last check point",
       {true},
       false,
       true,
       "The airport update completed.\nThe cancel came after the run's last check point and changed nothing: the "
       "new databases are in place.",
       EndIcon::Warning,
       false},
  };
  for (const auto& c : cases) {
    WindowFixture f;
    f.StartReady();
    f.view.answers = c.answers;
    struct During {
      bool world = true, dafif = true, userwp = true, xplane = true, magvar = true, cancel = false, exit = true;
      bool timer = false;
    } during;
    ScriptedRun run;
    run.at_check = [&](int n) {
      if (n != 1) return;
      f.view.OnWindow([&] {
        during = {f.view.Enabled(Command::cmdWorld),  f.view.Enabled(Command::cmdAllDafif),
                  f.view.Enabled(Command::cmdUserWP), f.view.Enabled(Command::cmdXPlane),
                  f.view.Enabled(Command::cmdMagVar), f.view.Enabled(Command::cmdCancel),
                  f.view.Enabled(Command::cmdExit),   f.view.timer_on};
        if (c.cancel_at_check) f.Click(Command::cmdCancel);
      });
    };
    run.before_end = [&](Ui&) {
      if (c.cancel_after_last) f.view.OnWindow([&] { f.Click(Command::cmdCancel); });
    };
    f.model->SetAirportRun(std::ref(run));
    f.Click(Command::cmdWorld);
    EXPECT_TRUE(f.model->RunInProgress());
    f.WaitForRunEnd();

    EXPECT_FALSE(during.world || during.dafif || during.userwp || during.xplane || during.magvar) << c.name;
    EXPECT_TRUE(during.cancel && !during.exit && during.timer) << c.name;
    ASSERT_EQ(f.view.ends.size(), 1u) << c.name;
    const desktop::EndMessage& end = f.view.ends[0];
    EXPECT_EQ(end.text, c.text) << c.name;
    EXPECT_EQ(end.icon, c.icon) << c.name;
    EXPECT_EQ(end.title, "Korvanta Database Manager");
    const std::string log = (f.home / kAirportLogName).lexically_normal().string();
    EXPECT_EQ(end.log_line, "Run log: " + log) << c.name;
    EXPECT_EQ(end.log_path, log) << c.name;
    EXPECT_TRUE(end.rows.empty());
    EXPECT_EQ(f.view.Enabled(Command::cmdWorld), c.world_after) << c.name;
    EXPECT_FALSE(f.view.Enabled(Command::cmdCancel));
    EXPECT_TRUE(f.view.Enabled(Command::cmdExit) && f.view.Enabled(Command::cmdUserWP) &&
                f.view.Enabled(Command::cmdXPlane) && f.view.Enabled(Command::cmdMagVar))
        << c.name;
    EXPECT_FALSE(f.view.bar_shown);
    EXPECT_FALSE(f.view.timer_on);
    if (!c.answers.empty()) {
      // Enter must not cancel a run.
      const desktop::MessageRequest& q = f.view.messages.back();
      EXPECT_EQ(q.text, Lf(kCancelQuestion));
      EXPECT_FALSE(q.default_yes);
    }
  }
}

TEST(WindowModel, WarningsGoToTheDetailsRelativeToTheSimulatorFolder) {
  WindowFixture f;
  f.StartReady();
  ScriptedRun run;
  const std::string bgl = f.state.settings.FSPath + "Scenery/a.bgl";
  run.before_end = [&](Ui& ui) {
    ui.Warn(bgl + ": 2 records passed over");
    ui.Warn("airway point ABC DE has more than 4 links");
  };
  f.model->SetAirportRun(std::ref(run));
  f.Click(Command::cmdWorld);
  f.WaitForRunEnd();
  ASSERT_EQ(f.view.ends.size(), 1u);
  const desktop::EndMessage& end = f.view.ends[0];
  EXPECT_EQ(end.text, "The airport update completed with 2 warnings.");
  EXPECT_EQ(end.icon, EndIcon::Warning);
  ASSERT_EQ(end.rows.size(), 2u);
  EXPECT_EQ(end.rows[0].file, "Scenery/a.bgl");
  EXPECT_EQ(end.rows[0].file_whole, bgl);
  EXPECT_EQ(end.rows[0].what, "2 records passed over");
  EXPECT_EQ(end.rows[1].file, "");
}

// A run that did not do its work says so on the status line too, and can be
// started again.
TEST(WindowModel, RefusedAndThrowingRuns) {
  struct Case {
    const char* name;
    std::function<RunEnd(AppState&, Ui&)> run;
    std::string status;
  };
  const Case cases[] = {
      {"refused", [](AppState&, Ui&) { return RunEnd::Refused; },
       "The DAFIF update was refused: the run changed nothing"},
      {"threw", [](AppState&, Ui&) -> RunEnd { throw std::runtime_error("disk full"); },
       "The DAFIF update stopped on an error: disk full"},
  };
  for (const auto& c : cases) {
    WindowFixture f;
    f.model->SetDafifCheck([](AppState&) { return true; });
    f.view.answers = {false};
    f.model->StartUp();
    f.model->SetDafifRun(c.run);
    f.Click(Command::cmdAllDafif);
    f.WaitForRunEnd();
    EXPECT_EQ(f.view.Status(), c.status) << c.name;
    ASSERT_EQ(f.view.ends.size(), 1u);
    EXPECT_EQ(f.view.ends[0].icon, EndIcon::Critical) << c.name;
    EXPECT_EQ(f.view.ends[0].log_line, "This run wrote no run log.") << c.name;
    EXPECT_TRUE(f.view.ends[0].log_path.empty());
    EXPECT_TRUE(f.view.Enabled(Command::cmdAllDafif)) << c.name;
  }
}

TEST(WindowModel, ADatabaseFolderThatCannotBeMadeStartsNoRun) {
  WindowFixture f;
  f.StartReady();
  WriteFile(f.home / "Database", "a file where the folder belongs");
  bool ran = false;
  f.model->SetAirportRun([&](AppState&, Ui&) {
    ran = true;
    return RunEnd::Completed;
  });
  f.Click(Command::cmdWorld);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(f.model->RunInProgress());
  ASSERT_FALSE(f.view.messages.empty());
  const desktop::MessageRequest& m = f.view.messages.back();
  EXPECT_EQ(m.icon, MessageIcon::Critical);
  EXPECT_NE(m.text.find(": nothing is changed."), std::string::npos) << m.text;
  EXPECT_TRUE(f.view.Enabled(Command::cmdWorld));
}

// Closing during a run asks; a Yes closes the window once the run has
// ended, with no end message; outside a run it writes the settings.
TEST(WindowModel, CloseDuringARunAsksAndClosesAfterIt) {
  WindowFixture f;
  f.StartReady();
  f.view.answers = {true};
  ScriptedRun run;
  bool closed_at_once = true;
  run.at_check = [&](int n) {
    if (n == 1) f.view.OnWindow([&] { closed_at_once = f.model->CloseRequested(); });
  };
  f.model->SetAirportRun(std::ref(run));
  f.Click(Command::cmdWorld);
  f.WaitForRunEnd();
  EXPECT_FALSE(closed_at_once);
  EXPECT_FALSE(run.completed);
  EXPECT_EQ(f.view.closes_later, 1);
  EXPECT_TRUE(f.view.ends.empty());
  fs::remove(f.home / "kvtdbmanager.ini");
  EXPECT_TRUE(f.model->CloseRequested());
  EXPECT_TRUE(fs::exists(f.home / "kvtdbmanager.ini"));
  EXPECT_EQ(f.view.help_closes, 1);
}

TEST(WindowModel, StatusLinesOfARunShowWithTheirLineBreaks) {
  WindowFixture f;
  f.StartReady();
  ScriptedRun run;
  std::string at_check;
  run.at_check = [&](int n) {
    if (n == 2)
      f.view.OnWindow([&] {
        f.model->OnTimer();
        at_check = f.view.Status();
      });
  };
  f.model->SetRepaintInterval(std::chrono::milliseconds(0));
  f.model->SetAirportRun(std::ref(run));
  f.Click(Command::cmdWorld);
  f.WaitForRunEnd();
  EXPECT_EQ(at_check, "Scenery\n ... reading:  file2.bgl");
  EXPECT_EQ(f.view.Status(), "Finished!");  // the last of a run always shows
  EXPECT_EQ(f.view.bar, 0);
}

TEST(WindowModel, TheRunLogOpensInTheDesktopOrInATextWindow) {
  WindowFixture f;
  WriteFile(f.home / kAirportLogName, "line 1\r\nline 2\r\n");
  const std::string log = (f.home / kAirportLogName).string();
  f.model->OpenRunLog(log);
  EXPECT_EQ(f.view.opened, std::vector<std::string>{log});
  EXPECT_TRUE(f.view.texts.empty());

  f.view.desktop_opens = false;
  f.model->OpenRunLog(log);
  ASSERT_EQ(f.view.texts.size(), 1u);
  EXPECT_EQ(f.view.texts[0].first, std::string("Run log - ") + kAirportLogName);
  EXPECT_EQ(f.view.texts[0].second, "line 1\nline 2\n");
  f.model->OpenRunLog(log + ".gone");
  EXPECT_EQ(f.view.texts[1].second, "The run log " + log + ".gone cannot be read.");
}

TEST(WindowModel, HelpNamesTheProgramFolder) {
  WindowFixture f;
  const std::string note = f.home.str() + " (the per-user data folder)";
  f.model->SetProgramFolderNote(note);
  f.Click(Command::cmdHelp);
  ASSERT_EQ(f.view.helps.size(), 1u);
  const desktop::HelpContent& help = f.view.helps[0];
  EXPECT_EQ(help.title, "Korvanta Database Manager - Help");
  EXPECT_EQ(help.program_folder_line, "Program folder: " + note);
  EXPECT_NE(help.html.find("<h3>At start</h3>"), std::string::npos);
  EXPECT_EQ(help.text.find('<'), std::string::npos);
  EXPECT_NE(help.text.find("\n\nAt start\n\n"), std::string::npos);
  EXPECT_NE(help.text.find("holds no scenery.cfg; OK is available only"), std::string::npos);
}

TEST(WindowModel, XPlaneUpdateRunsOnTheChosenFolderAndGivesTheDafifButtonBack) {
  WindowFixture f;
  f.model->SetDafifCheck([](AppState&) { return true; });
  f.view.answers = {false};
  f.model->StartUp();
  std::vector<std::string> folders;
  f.model->SetXPlaneRun([&](AppState&, Ui& ui, const std::string& folder) {
    folders.push_back(folder);
    bool dafif_during = true;
    f.view.OnWindow([&] { dafif_during = f.view.Enabled(Command::cmdAllDafif); });
    EXPECT_FALSE(dafif_during);
    ui.SetStatus("Finished!");
    return RunEnd::Completed;
  });
  f.Click(Command::cmdXPlane);  // the chooser cancelled
  EXPECT_FALSE(f.model->RunInProgress());
  f.view.chosen_folder = (f.drive / "xp").string();
  f.Click(Command::cmdXPlane);
  f.WaitForRunEnd();
  EXPECT_EQ(folders, std::vector<std::string>{f.view.chosen_folder});
  ASSERT_EQ(f.view.ends.size(), 1u);
  EXPECT_EQ(f.view.ends[0].text, "The X-Plane update completed.");
  EXPECT_TRUE(f.view.Enabled(Command::cmdAllDafif));
  EXPECT_TRUE(f.view.Enabled(Command::cmdXPlane));  // a folder's files can be read again at any time
}

// The grid is replaced only after a Yes, and the result is said twice: on
// the status line and in a message box.
TEST(WindowModel, VariationGridAsksFirstAndSaysWhatItWrote) {
  WindowFixture f;
  WriteFile(f.home / "magvar.swf", std::string("KVTMAGV1old grid"));
  f.view.answers = {false, true};
  f.Click(Command::cmdMagVar);
  ASSERT_EQ(f.view.messages.size(), 1u);
  const desktop::MessageRequest question = f.view.messages[0];
  EXPECT_EQ(question.text.rfind("Replace the variation grid?\n", 0), 0u) << question.text;
  EXPECT_NE(question.text.find(geo::FormatIsoDate(geo::Today())), std::string::npos) << question.text;
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_FALSE(question.default_yes);
  EXPECT_EQ(ReadFile(f.home / "magvar.swf"), "KVTMAGV1old grid");

  f.Click(Command::cmdMagVar);
  ASSERT_EQ(f.view.messages.size(), 3u);
  const desktop::MessageRequest& said = f.view.messages[2];
  EXPECT_EQ(said.buttons, desktop::MessageButtons::Ok);
  EXPECT_EQ(f.view.Status(), said.text);
  const bool written = said.text.rfind("Written: ", 0) == 0;
  EXPECT_EQ(said.icon, written ? MessageIcon::Information : MessageIcon::Critical) << said.text;
  EXPECT_EQ(fs::exists(f.home / "magvarswf.old"), written);
}

}  // namespace
}  // namespace kvt::test
