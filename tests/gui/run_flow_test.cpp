// What the window does around a run: button states, the cancel question
// answered No and Yes, closing during a run, one run at a time, the status
// line's repaints, the end message. The scripted run runs on the worker
// thread; its hooks act on the window through OnWindow.
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include "app/cancel.h"
#include "support/scripted_run.h"
#include "window_fixture.h"

namespace kvt::test {

namespace {

namespace fs = std::filesystem;

const QString kCancelText =
    "WARNING!\nCancelling this process will restore the old database files!\nDo you wish to cancel this process?";

// Both update buttons available: a confirmed folder and complete DAFIF files.
void StartWithBothUpdates(WindowFixture& f) {
  f.WriteSettings(f.Simulator() + "/");
  f.window->SetDafifCheck([](AppState&) { return true; });
  f.dialogs.scripts.push_back([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
  f.window->StartUp();
  QVERIFY(f.Enabled("cmdWorld"));
  QVERIFY(f.Enabled("cmdAllDafif"));
}

// A click at a moment of the run, handled before the run goes on.
void Press(const WindowFixture& f, const char* button) {
  f.OnWindow([&] { f.Control(button)->click(); });
}

// Former databases and an older generation of backups.
void WriteFormerDatabases(const WindowFixture& f) {
  for (const auto& n : kAirportDbNames) {
    WriteFile(f.home / "Database" / n.file, std::string("former ") + n.file);
    WriteFile(f.home / "Database" / n.backup, "older");
  }
}

}  // namespace

class RunFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void ButtonsAroundACompletedRun() {
    WindowFixture f;
    StartWithBothUpdates(f);
    ScriptedRun run;
    struct During {
      bool world, dafif, magvar, cancel, exit, bar, running;
    } during{};
    run.at_check = [&](int n) {
      if (n != 1) return;
      f.OnWindow([&] {
        during = {f.Enabled("cmdWorld"),    f.Enabled("cmdAllDafif"), f.Enabled("cmdMagVar"),
                  f.Enabled("cmdCancel"),   f.Enabled("cmdExit"),     f.Control<QProgressBar>("ShowBar")->isVisible(),
                  f.window->RunInProgress()};
      });
      // A click on the other update button finds it disabled: no second run.
      Press(f, "cmdAllDafif");
    };
    int dafif_runs = 0;
    f.window->SetAirportRun(std::ref(run));
    f.window->SetDafifRun([&](AppState&, Ui&) {
      ++dafif_runs;
      return RunEnd::Completed;
    });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();

    QVERIFY(run.completed);
    QCOMPARE(dafif_runs, 0);
    QVERIFY(!during.world);
    QVERIFY(!during.dafif);
    QVERIFY(!during.magvar);
    QVERIFY(during.cancel);
    QVERIFY(!during.exit);
    QVERIFY(during.bar);
    QVERIFY(during.running);
    QVERIFY(!f.window->RunInProgress());
    QVERIFY(!f.Enabled("cmdWorld"));
    QVERIFY(f.Enabled("cmdAllDafif"));
    QVERIFY(f.Enabled("cmdMagVar"));
    QVERIFY(!f.Enabled("cmdCancel"));
    QVERIFY(f.Enabled("cmdExit"));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
    QCOMPARE(f.Status(), QString("Finished!"));
    QVERIFY(f.dialogs.messages.empty());
  }

  void CancelAnsweredNoGoesOnWithTheBar() {
    WindowFixture f;
    StartWithBothUpdates(f);
    WriteFormerDatabases(f);
    ScriptedRun run;
    run.at_check = [&](int n) {
      if (n == 1) Press(f, "cmdCancel");
    };
    bool bar_at_end = false;
    run.before_end = [&](Ui&) { f.OnWindow([&] { bar_at_end = f.Control<QProgressBar>("ShowBar")->isVisible(); }); };
    f.window->SetAirportRun(std::ref(run));
    f.dialogs.answers = {false};
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();

    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QCOMPARE(f.dialogs.questions[0].text, kCancelText);
    QCOMPARE(f.dialogs.questions[0].icon, QMessageBox::Critical);
    QVERIFY(!f.dialogs.questions[0].default_yes);  // Enter keeps the run going
    QVERIFY(run.completed);
    QCOMPARE(run.checks, 2);
    QVERIFY(bar_at_end);
    for (const auto& n : kAirportDbNames) {
      QCOMPARE(ReadFile(f.home / "Database" / n.file), std::string("newnewnew"));
      QCOMPARE(ReadFile(f.home / "Database" / n.backup), std::string("former ") + n.file);
    }
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
  }

  void CancelAnsweredYesRestoresTheDatabases() {
    WindowFixture f;
    StartWithBothUpdates(f);
    WriteFormerDatabases(f);
    ScriptedRun run;
    run.at_check = [&](int n) {
      if (n == 1) Press(f, "cmdCancel");
    };
    f.window->SetAirportRun(std::ref(run));
    f.dialogs.answers = {true};
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();

    QVERIFY(!run.completed);
    QCOMPARE(run.checks, 1);
    for (const auto& n : kAirportDbNames) {
      QCOMPARE(ReadFile(f.home / "Database" / n.file), std::string("former ") + n.file);
      QCOMPARE(ReadFile(f.home / "Database" / n.backup), std::string("older"));  // untouched by a cancel
    }
    QVERIFY(!f.state.RunInProgress());
    QCOMPARE(f.Status(), QString(" "));
    QVERIFY(f.Enabled("cmdWorld"));    // a cancelled run can be run again
    QVERIFY(!f.Enabled("cmdCancel"));  // no run to cancel: no second question
    QVERIFY(f.Enabled("cmdExit"));
    QVERIFY(f.Enabled("cmdAllDafif"));  // former state
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    QCOMPARE(f.dialogs.ends[0].icon, desktop::EndIcon::Warning);

    // The same run again, to its end.
    ScriptedRun again;
    f.window->SetAirportRun(std::ref(again));
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QVERIFY(again.completed);
    QCOMPARE(ReadFile(f.home / "Database" / "Airport.kvt"), std::string("newnewnew"));
  }

  void ARefusedRunEndsReadyToRunAgain() {
    WindowFixture f;
    StartWithBothUpdates(f);
    WriteFormerDatabases(f);
    // As a run that finds a scenery file it cannot read: the bar full, Exit
    // disabled, the refusal as a warning, nothing changed.
    int runs = 0;
    f.window->SetAirportRun([&](AppState&, Ui& ui) {
      ++runs;
      ui.SetStatus("Searching for *.bgl files!");
      ui.SetEnabled(Button::Cancel, true);
      ui.SetEnabled(Button::Exit, false);
      ui.SetBarVisible(true);
      ui.SetBar(100);
      ui.Warn("1 scenery file could not be read: /fs/a.bgl: the airport databases are left as they were");
      ui.SetStatus(" ");
      ui.SetEnabled(Button::Cancel, false);
      return RunEnd::Refused;
    });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();

    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    const auto& end = f.dialogs.ends[0];
    QVERIFY2(end.text.startsWith("The airport update was refused: "), qPrintable(end.text));
    QVERIFY(!end.text.contains("completed"));
    QCOMPARE(end.icon, desktop::EndIcon::Critical);
    QVERIFY(end.details);
    QCOMPARE(f.Status(), end.text.section('\n', 0, 0));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
    QVERIFY(f.Enabled("cmdWorld"));
    QVERIFY(f.Enabled("cmdAllDafif"));
    QVERIFY(f.Enabled("cmdUserWP"));
    QVERIFY(f.Enabled("cmdMagVar"));
    QVERIFY(!f.Enabled("cmdCancel"));
    QVERIFY(f.Enabled("cmdExit"));
    for (const auto& n : kAirportDbNames)
      QCOMPARE(ReadFile(f.home / "Database" / n.file), std::string("former ") + n.file);

    // Retried at once.
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(runs, 2);
    QCOMPARE(f.dialogs.ends.size(), std::size_t(2));
  }

  void ARunThatCouldNotWriteNamesTheDatabases() {
    WindowFixture f;
    StartWithBothUpdates(f);
    const std::string db = f.state.DatabaseFolder();
    f.window->SetDafifRun([&](AppState& s, Ui& ui) {
      ui.SetEnabled(Button::Cancel, true);
      ui.SetBarVisible(true);
      s.io_failures += 2;
      ui.Warn("vor.kvt and ndb.kvt could not be written: No space left on device");
      ui.Warn("Could not write " + db + "/fixes.kvt");
      ui.SetStatus("Finished!");
      return RunEnd::Completed;
    });
    f.Control("cmdAllDafif")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    const auto& end = f.dialogs.ends[0];
    QCOMPARE(end.text, QString("The DAFIF update failed: vor.kvt, ndb.kvt and fixes.kvt were not written.\nThe former "
                               "databases are kept."));
    QCOMPARE(end.icon, desktop::EndIcon::Critical);
    QCOMPARE(end.rows,
             (std::vector<QString>{"vor.kvt | vor.kvt and ndb.kvt could not be written: No space left on device",
                                   "fixes.kvt | Could not write"}));
    QCOMPARE(f.Status(), QString("The DAFIF update failed: vor.kvt, ndb.kvt and fixes.kvt were not written."));
    QVERIFY(f.Enabled("cmdAllDafif"));  // to be tried again
    QVERIFY(!f.Enabled("cmdCancel"));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
  }

  void DafifRunKeepsTheAirportButtonAsItWas() {
    for (bool folder_confirmed : {false, true}) {
      WindowFixture f;
      if (folder_confirmed) {
        StartWithBothUpdates(f);
      } else {
        f.window->SetDafifCheck([](AppState&) { return true; });
        f.window->StartUp();  // question answered No
      }
      ScriptedRun run;
      run.at_check = [&](int n) {
        if (n == 1) Press(f, "cmdCancel");
      };
      f.window->SetDafifRun(std::ref(run));
      f.dialogs.answers = {true};
      f.Control("cmdAllDafif")->click();
      f.WaitForRunEnd();
      QVERIFY(!run.completed);
      QVERIFY(f.Enabled("cmdAllDafif"));
      QCOMPARE(f.Enabled("cmdWorld"), folder_confirmed);

      ScriptedRun to_end;
      f.window->SetDafifRun(std::ref(to_end));
      f.Control("cmdAllDafif")->click();
      f.WaitForRunEnd();
      QVERIFY(to_end.completed);
      QVERIFY(!f.Enabled("cmdAllDafif"));
      QCOMPARE(f.Enabled("cmdWorld"), folder_confirmed);
    }
  }

  void ClosingDuringARunAsksTheCancelQuestion() {
    // No: the window stays and the run goes on to its end.
    {
      WindowFixture f;
      StartWithBothUpdates(f);
      ScriptedRun run;
      run.at_check = [&](int n) {
        if (n == 1) f.OnWindow([&] { f.window->close(); });
      };
      f.window->SetAirportRun(std::ref(run));
      f.dialogs.answers = {false};
      f.Control("cmdWorld")->click();
      f.WaitForRunEnd();
      QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
      QCOMPARE(f.dialogs.questions[0].text, kCancelText);
      QVERIFY(run.completed);
      QVERIFY(f.window->isVisible());
    }
    // Yes: the cancel actions, then the window closes and writes the settings.
    {
      WindowFixture f;
      StartWithBothUpdates(f);
      WriteFormerDatabases(f);
      fs::remove(f.home / "kvtdbmanager.ini");
      ScriptedRun run;
      bool open_at_check = false;
      run.at_check = [&](int n) {
        if (n == 1) f.OnWindow([&] { f.window->close(); });
        if (n == 2) open_at_check = true;
      };
      f.window->SetAirportRun(std::ref(run));
      f.dialogs.answers = {true};
      f.Control("cmdWorld")->click();
      f.WaitForRunEnd();
      QVERIFY(!run.completed);
      QVERIFY(!open_at_check);  // stopped at the check point that followed
      QTRY_VERIFY(!f.window->isVisible());
      QCOMPARE(ReadFile(f.home / "Database" / "Airport.kvt"), std::string("former Airport.kvt"));
      QVERIFY(f.Settings().ends_with("\r\nFSPATH=" + f.state.settings.IniFSPath + "\r\n"));
      QVERIFY(!f.state.settings.IniFSPath.empty());
    }
  }

  void StatusRepaintsAtOnceOrAtTheNextCheckPoint() {
    WindowFixture f;
    f.window->show();
    // Far apart: every text is shown at once.
    f.window->SetRepaintInterval(std::chrono::milliseconds(0));
    f.window->SetStatus("first");
    QCOMPARE(f.Status(), QString("first"));
    f.window->SetStatus("area\r ... reading:  a.bgl");
    QCOMPARE(f.Status(), QString("area\n ... reading:  a.bgl"));

    // Close together: a text waits for the next check point or stage end.
    f.window->SetRepaintInterval(std::chrono::hours(1));
    f.window->SetStatus("second");
    QCOMPARE(f.Status(), QString("area\n ... reading:  a.bgl"));
    f.window->Yield();
    QCOMPARE(f.Status(), QString("second"));
    f.window->SetStatus("third");
    f.window->SetBar(50);
    QCOMPARE(f.Status(), QString("third"));
    f.window->SetStatus("fourth");
    f.window->MessageOk("a message");
    QCOMPARE(f.Status(), QString("fourth"));

    // The last text of a run always shows.
    ScriptedRun run;
    f.window->SetAirportRun(std::ref(run));
    f.window->SetEnabled(Button::World, true);
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.Status(), QString("Finished!"));
  }

  void WarningsAndErrorsAreShownAfterTheRun() {
    WindowFixture f;
    StartWithBothUpdates(f);
    WriteFormerDatabases(f);
    ScriptedRun run;
    run.at_check = [&](int n) {
      if (n == 1) f.window->Warn("a.bgl: read up to 0x40 only");
    };
    run.before_end = [](Ui& ui) { ui.Warn("b.bgl: 2 records passed over"); };
    f.window->SetAirportRun(std::ref(run));
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    // One end message: the count, and the warnings in the details list.
    QVERIFY(f.dialogs.messages.empty());
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    QCOMPARE(f.dialogs.ends[0].text, QString("The airport update completed with 2 warnings."));
    QVERIFY(f.dialogs.ends[0].details);
    QCOMPARE(f.dialogs.ends[0].rows,
             (std::vector<QString>{"a.bgl | read up to 0x40 only", "b.bgl | 2 records passed over"}));

    // A run that fails is undone as a cancel would undo it.
    WindowFixture g;
    StartWithBothUpdates(g);
    WriteFormerDatabases(g);
    ScriptedRun failing;
    failing.at_check = [](int) { throw std::runtime_error("out of memory"); };
    g.window->SetAirportRun(std::ref(failing));
    g.Control("cmdWorld")->click();
    g.WaitForRunEnd();
    QVERIFY(g.dialogs.messages.empty());
    QCOMPARE(g.dialogs.ends.size(), std::size_t(1));
    QVERIFY(g.dialogs.ends[0].text.contains("out of memory"));
    QVERIFY(g.dialogs.ends[0].text.contains("former databases have been restored"));
    QCOMPARE(ReadFile(g.home / "Database" / "Airport.kvt"), std::string("former Airport.kvt"));
    QVERIFY(!g.state.RunInProgress());
    QVERIFY(g.Enabled("cmdExit"));
    QVERIFY(g.Enabled("cmdWorld"));
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::RunFlowTest)
#include "run_flow_test.moc"
