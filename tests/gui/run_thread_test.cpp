// A run on its worker thread: the event loop turns while its stages are
// slow, Cancel asks at once and its Yes is honoured at the run's next check
// point, a Yes after the last check point changes nothing.
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/airport_update_run.h"
#include "hooked_ui.h"
#include "scenery/airport_update.h"
#include "scenery/kvt/airport_databases.h"
#include "support/bgl_builder.h"
#include "window_fixture.h"

namespace kvt::test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Holds the run where it is until the test lets it go (a slow file or stage).
class Gate {
 public:
  void Hold() {
    std::unique_lock lock(mutex_);
    held_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, 30s, [&] { return released_; });
    held_ = false;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  bool Held() const {
    std::lock_guard lock(mutex_);
    return held_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool released_ = false;
};

Bytes AirportFile(const std::string& icao, double lat, float runway_m = 2000) {
  BglFileDesc f;
  f.NameList(NameListDesc().Add(icao, "NAME " + icao, "CITY", "STATE", "COUNTRY", "REGION"));
  RunwayDesc rw;
  rw.primary_number = 9;
  rw.secondary_number = 27;
  rw.lat = lat;
  rw.lon = 10;
  rw.length_m = runway_m;
  f.Airports({AirportAt(icao, lat, 10, {Runway(rw)})});
  return BuildBgl(f);
}

// One area of three scenery files; b.bgl holds a runway too long for its
// field, so its reading sends a warning: the moment the run is "inside" it.
struct ThreeFileRun : WindowFixture {
  Gate gate;
  std::atomic<int> checks_reached{0};
  std::mutex check_mutex;
  std::condition_variable check_changed;
  std::atomic<bool> post_processing_seen{false};

  ThreeFileRun() {
    std::string sim = Simulator();
    WriteFile(drive / "FS9/scenery.cfg",
              "[Area.001]\r\nTitle=Default Scenery\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n");
    WriteFile(drive / "FS9/Scenery/World/scenery/a.bgl", AirportFile("EDDF", 50.0));
    WriteFile(drive / "FS9/Scenery/World/scenery/b.bgl", AirportFile("EDDM", 48.3, 1.0e6f));
    WriteFile(drive / "FS9/Scenery/World/scenery/c.bgl", AirportFile("EDDH", 53.6));
    for (const auto& n : kAirportDbNames) {
      WriteFile(home / "Database" / n.file, std::string("former ") + n.file + std::string(1, '\0') + "\xff");
      WriteFile(home / "Database" / n.backup, "older");
    }
    WriteSettings(sim + "/");
    dialogs.scripts.push_back([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
    window->StartUp();
  }
  // The run, held where hold says.
  void HoldWhen(std::function<bool(std::string_view status, std::string_view warning)> hold) {
    window->SetAirportRun(WithHooks(
        [this, hold](HookedUi& h) {
          h.at_check = [this](int n) {
            {
              std::lock_guard lock(check_mutex);
              checks_reached = n;
            }
            check_changed.notify_all();
          };
          h.at_status = [this, hold](std::string_view text) {
            if (text.find("assigning ILS") != std::string_view::npos) post_processing_seen = true;
            if (hold(text, {})) gate.Hold();
          };
          h.at_warn = [this, hold](std::string_view text) {
            if (hold({}, text)) gate.Hold();
          };
        },
        RunAirportUpdate));
  }
  // Until the run is held and the window shows what the run sent before.
  void WaitUntilHeld() {
    QTRY_VERIFY_WITH_TIMEOUT(gate.Held(), 30000);
    QTRY_VERIFY(Enabled("cmdCancel"));
  }
  // Until the run has come to its check point n (a hang guard of 30 s).
  void WaitForCheck(int n) {
    std::unique_lock lock(check_mutex);
    check_changed.wait_for(lock, 30s, [&] { return checks_reached >= n; });
  }
  std::string Db(const char* name) const { return ReadFile(home / "Database" / name); }
};

}  // namespace

class RunThreadTest : public QObject {
  Q_OBJECT

 private slots:
  void EventLoopTurnsWhileStagesAreSlow() {
    WindowFixture f;
    f.WriteSettings(f.Simulator() + "/");
    f.dialogs.scripts.push_back([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
    f.window->StartUp();
    // A timer on the window's thread counts the turns of its event loop.
    std::atomic<int> turns{0};
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, [&] { ++turns; });
    timer.start();
    // Ten stages, each flooding the status line and bar until the window's
    // loop has turned a few times: a window that turns its loop only between
    // stages, or not while the run floods it, never gets past the first
    // stage (the test's time limit then ends it).
    int stages_seen_turning = 0;
    f.window->SetAirportRun([&](AppState&, Ui& ui) {
      ui.SetEnabled(Button::Cancel, true);
      ui.SetBarVisible(true);
      for (int stage = 0; stage < 10; ++stage) {
        const int from = turns;
        for (int i = 0; turns < from + 3; ++i) {
          ui.SetStatus("stage " + std::to_string(stage) + " record " + std::to_string(i));
          ui.SetBar(i % 101);
        }
        ++stages_seen_turning;
        ui.Yield();
      }
      ui.SetStatus("Finished!");
      return RunEnd::Completed;
    });

    f.Control("cmdWorld")->click();
    QVERIFY(f.window->RunInProgress());  // the click came back while the run goes on
    f.WaitForRunEnd();
    timer.stop();

    QCOMPARE(stages_seen_turning, 10);
    QCOMPARE(f.Status(), QString("Finished!"));  // the last text shows
  }

  void CancelWhileASlowSceneryFileIsRead() {
    ThreeFileRun f;
    f.HoldWhen(
        [](std::string_view, std::string_view warning) { return warning.find("b.bgl") != std::string_view::npos; });
    // While the question is open the run reaches its next check point and
    // waits there: nothing after it happens before the answer.
    bool waited_at_check = false;
    f.dialogs.while_asked = [&] {
      f.gate.Release();
      f.WaitForCheck(2);
      // A run that did not wait would reach its post-processing meanwhile.
      std::this_thread::sleep_for(150ms);
      waited_at_check = f.checks_reached == 2 && !f.post_processing_seen && f.window->RunInProgress();
    };
    f.dialogs.answers = {true};
    f.Control("cmdWorld")->click();
    f.WaitUntilHeld();

    f.Control("cmdCancel")->click();
    // Asked at once, while the file was still being read.
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QCOMPARE(f.dialogs.questions[0].text,
             QString("WARNING!\nCancelling this process will restore the old database files!\n"
                     "Do you wish to cancel this process?"));
    f.WaitForRunEnd();

    QVERIFY(waited_at_check);
    QVERIFY(!f.post_processing_seen);
    QCOMPARE(int(f.checks_reached), 2);
    for (const auto& n : kAirportDbNames) {
      QCOMPARE(f.Db(n.file), std::string("former ") + n.file + std::string(1, '\0') + "\xff");
      QCOMPARE(ReadFile(f.home / "Database" / n.backup), std::string("older"));  // untouched by a cancel
    }
    QVERIFY(!f.state.RunInProgress());
    QCOMPARE(f.Status(), QString(" "));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
    QVERIFY(f.Enabled("cmdWorld"));
    QVERIFY(f.Enabled("cmdExit"));
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    QVERIFY(f.dialogs.ends[0].text.startsWith("The airport update was cancelled."));
    QVERIFY(f.dialogs.ends[0].text.contains("former databases have been restored"));
  }

  // A cancel counts until the set is put in place: Yes during the
  // post-processing ends the run at its next check point with everything
  // as it was; No lets it complete.
  void CancelDuringThePostProcessingCountsUntilTheCommit() {
    for (bool yes : {true, false}) {
      ThreeFileRun f;
      f.HoldWhen([](std::string_view status, std::string_view) {
        return status.find("assigning ILS") != std::string_view::npos;
      });
      f.dialogs.answers = {yes};
      f.Control("cmdWorld")->click();
      f.WaitUntilHeld();

      f.Control("cmdCancel")->click();
      QCOMPARE(f.dialogs.questions.size(), std::size_t(1));  // at once
      QVERIFY(f.gate.Held());                                // while the stage was still busy
      f.gate.Release();
      f.WaitForRunEnd();

      QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
      const QString& text = f.dialogs.ends[0].text;
      if (yes) {
        QVERIFY2(text.startsWith("The airport update was cancelled."), qPrintable(text));
        for (const auto& n : kAirportDbNames) {
          QCOMPARE(f.Db(n.file), std::string("former ") + n.file + std::string(1, '\0') + "\xff");
          QCOMPARE(ReadFile(f.home / "Database" / n.backup), std::string("older"));
        }
        QVERIFY(f.Enabled("cmdWorld"));
      } else {
        QCOMPARE(f.Status(), QString("Finished!"));
        QVERIFY(f.Db("Airport.kvt") != std::string("former Airport.kvt") + std::string(1, '\0') + "\xff");
        QCOMPARE(f.Db("Airportkvt.old"), std::string("former Airport.kvt") + std::string(1, '\0') + "\xff");
        QVERIFY2(text.startsWith("The airport update completed with 1 warning."), qPrintable(text));
        QVERIFY(!text.contains("changed nothing"));
      }
      QVERIFY(!f.state.RunInProgress());
    }
  }

  void QuestionsOfTheRunAreAskedOnTheWindowsThread() {
    WindowFixture f;
    f.window->SetEnabled(Button::AllDafif, true);
    bool answer = false;
    bool asked_on_window_thread = false;
    f.dialogs.while_asked = [&] { asked_on_window_thread = QThread::currentThread() == f.window->thread(); };
    f.dialogs.answers = {true};
    f.window->SetDafifRun([&](AppState&, Ui& ui) {
      ui.MessageOk("a note", "a title");
      answer = ui.AskYesNoCritical("Go on?");
      return RunEnd::Completed;
    });
    f.Control("cmdAllDafif")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
    QCOMPARE(f.dialogs.messages[0].text, QString("a note"));
    QCOMPARE(f.dialogs.messages[0].title, QString("a title"));
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QVERIFY(asked_on_window_thread);
    QVERIFY(answer);  // the run waited for it
  }

  // Closing asks the cancel question; Yes during the post-processing ends
  // the run at its next check point, the former databases kept, and then
  // the window closes.
  void ClosingDuringThePostProcessingCancelsTheRunThenCloses() {
    ThreeFileRun f;
    f.HoldWhen([](std::string_view status, std::string_view) {
      return status.find("assigning ILS") != std::string_view::npos;
    });
    // The run goes on to its next check point while the question is open.
    f.dialogs.while_asked = [&] { f.gate.Release(); };
    f.dialogs.answers = {true};
    f.Control("cmdWorld")->click();
    f.WaitUntilHeld();
    f.window->close();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    f.WaitForRunEnd();
    QTRY_VERIFY(!f.window->isVisible());
    QVERIFY(f.dialogs.ends.empty());  // closing: no end message
    for (const auto& n : kAirportDbNames) {
      QCOMPARE(f.Db(n.file), std::string("former ") + n.file + std::string(1, '\0') + "\xff");
      QCOMPARE(ReadFile(f.home / "Database" / n.backup), std::string("older"));
    }
    QVERIFY(f.Settings().ends_with("\r\nFSPATH=" + (f.drive / "FS9").string() + "/\r\n"));
  }

  void ButtonsThatMustNotActDuringARun() {
    ThreeFileRun f;
    f.HoldWhen(
        [](std::string_view, std::string_view warning) { return warning.find("b.bgl") != std::string_view::npos; });
    f.window->SetDafifCheck([](AppState&) { return true; });
    f.window->SetEnabled(Button::AllDafif, true);
    f.Control("cmdWorld")->click();
    f.WaitUntilHeld();
    QVERIFY(!f.Enabled("cmdWorld"));
    QVERIFY(!f.Enabled("cmdAllDafif"));
    QVERIFY(!f.Enabled("cmdUserWP"));
    QVERIFY(f.Enabled("cmdHelp"));
    QVERIFY(f.Enabled("cmdCancel"));
    // Help opens beside the running update, which goes on.
    f.Control("cmdHelp")->click();
    auto* help = f.window->findChild<QDialog*>("HelpBox");
    QVERIFY(help && help->isVisible() && !help->isModal());
    f.gate.Release();
    f.WaitForRunEnd();
    QCOMPARE(f.Status(), QString("Finished!"));
    QVERIFY(f.Enabled("cmdUserWP"));
    QVERIFY(f.Enabled("cmdAllDafif"));
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::RunThreadTest)
#include "run_thread_test.moc"
