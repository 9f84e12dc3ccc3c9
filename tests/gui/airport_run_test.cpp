// The airport update started from the window: its end states, the cancel
// question at its check points, closing the window while it runs.
#include <QLabel>
#include <QtTest>

#include "app/airport_update_run.h"
#include "hooked_ui.h"
#include "scenery/kvt/airport_databases.h"
#include "support/bgl_builder.h"
#include "window_fixture.h"

namespace kvt::test {

namespace {

namespace fs = std::filesystem;

const QString kCancelText =
    "WARNING!\nCancelling this process will restore the old database files!\nDo you wish to cancel this process?";

Bytes AirportFile(const std::string& icao, double lat) {
  BglFileDesc f;
  f.NameList(NameListDesc().Add(icao, "NAME " + icao, "CITY", "STATE", "COUNTRY", "REGION"));
  RunwayDesc rw;
  rw.primary_number = 9;
  rw.secondary_number = 27;
  rw.lat = lat;
  rw.lon = 10;
  rw.length_m = 2000;
  f.Airports({AirportAt(icao, lat, 10, {Runway(rw)})});
  return BuildBgl(f);
}

// A simulator whose one area holds three scenery files (two check points),
// confirmed in the folder dialog; the former databases in place.
struct AirportRunFixture : WindowFixture {
  AirportRunFixture() {
    std::string sim = Simulator();
    WriteFile(drive / "FS9/scenery.cfg",
              "[Area.001]\r\nTitle=Default Scenery\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n");
    WriteFile(drive / "FS9/Scenery/World/scenery/a.bgl", AirportFile("EDDF", 50.0));
    WriteFile(drive / "FS9/Scenery/World/scenery/b.bgl", AirportFile("EDDM", 48.3));
    WriteFile(drive / "FS9/Scenery/World/scenery/c.bgl", AirportFile("EDDH", 53.6));
    for (const auto& n : kAirportDbNames) WriteFile(home / "Database" / n.file, std::string("former ") + n.file);
    WriteSettings(sim + "/");
    window->SetAirportRun(RunAirportUpdate);
    window->SetDafifCheck([](AppState&) { return true; });
    dialogs.scripts.push_back([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
    window->StartUp();
  }
  std::string Db(const char* name) const { return ReadFile(home / "Database" / name); }
  // Done on the window's thread when the run reaches its first check point.
  void AtFirstCheckPoint(const std::function<void()>& action) {
    window->SetAirportRun(WithHooks(
        [this, action](HookedUi& h) {
          h.at_check = [this, action](int n) {
            if (n == 1) OnWindow(action);
          };
        },
        RunAirportUpdate));
  }
};

}  // namespace

class AirportRunTest : public QObject {
  Q_OBJECT

 private slots:
  void CompletedRun() {
    AirportRunFixture f;
    QVERIFY(f.Enabled("cmdWorld"));
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.Status(), QString("Finished!"));
    QVERIFY(!f.Enabled("cmdWorld"));
    QVERIFY(f.Enabled("cmdAllDafif"));
    QVERIFY(!f.Enabled("cmdCancel"));
    QVERIFY(f.Enabled("cmdExit"));
    QVERIFY(f.Db("Airport.kvt").size() > 0);
    QCOMPARE(f.Db("Airportkvt.old"), std::string("former Airport.kvt"));
    auto log = ReadLines(f.home / "KVTDBMGR_Airport.LOG");
    QVERIFY(!log.empty());
    QCOMPARE(log.back(), std::string("FillCityTable successfull"));
    QVERIFY(f.dialogs.messages.empty());
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    QCOMPARE(f.dialogs.ends[0].text, QString("The airport update completed."));
  }

  void CancelAnsweredYesRestoresTheDatabases() {
    AirportRunFixture f;
    f.dialogs.answers = {true};
    f.AtFirstCheckPoint([&] { f.Control("cmdCancel")->click(); });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QCOMPARE(f.dialogs.questions[0].text, kCancelText);
    for (const auto& n : kAirportDbNames) {
      QCOMPARE(f.Db(n.file), std::string("former ") + n.file);
      QVERIFY(!fs::exists(f.home / "Database" / n.backup));
    }
    QCOMPARE(f.Status(), QString(" "));
    QVERIFY(f.Enabled("cmdWorld"));
    QVERIFY(!f.Enabled("cmdCancel"));
    QVERIFY(f.Enabled("cmdExit"));
    QVERIFY(f.Enabled("cmdAllDafif"));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
  }

  void CancelAnsweredNoFinishes() {
    AirportRunFixture f;
    f.dialogs.answers = {false};
    f.AtFirstCheckPoint([&] { f.Control("cmdCancel")->click(); });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QCOMPARE(f.Status(), QString("Finished!"));
    QCOMPARE(f.Db("Airportkvt.old"), std::string("former Airport.kvt"));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
  }

  void ARunThatReadsNoSceneryIsNotShownAsCompleted() {
    AirportRunFixture f;
    const fs::path scenery = f.drive / "FS9/Scenery/World/scenery";
    fs::rename(scenery, f.drive / "kept");
    fs::create_directories(scenery);
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    const auto& end = f.dialogs.ends[0];
    QVERIFY2(!end.text.contains("completed"), qPrintable(end.text));
    QCOMPARE(end.icon, desktop::EndIcon::Critical);
    for (const auto& n : kAirportDbNames) QCOMPARE(f.Db(n.file), std::string("former ") + n.file);
    QCOMPARE(f.Status(), end.text.section('\n', 0, 0));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
    QVERIFY(!f.Enabled("cmdCancel"));
    QVERIFY(f.Enabled("cmdExit"));

    // With the files back it runs again at once, to its end.
    fs::remove(scenery);
    fs::rename(f.drive / "kept", scenery);
    QVERIFY(f.Enabled("cmdWorld"));
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.ends.size(), std::size_t(2));
    QCOMPARE(f.dialogs.ends[1].text, QString("The airport update completed."));
    QCOMPARE(f.dialogs.ends[1].icon, desktop::EndIcon::Information);
  }

  void ClosedDuringTheRun() {
    AirportRunFixture f;
    f.dialogs.answers = {true};
    f.AtFirstCheckPoint([&] { f.window->close(); });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QTRY_VERIFY(!f.window->isVisible());
    QCOMPARE(f.Db("Airport.kvt"), std::string("former Airport.kvt"));
    QVERIFY(f.Settings().ends_with("\r\nFSPATH=" + (f.drive / "FS9").string() + "/\r\n"));
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::AirportRunTest)
#include "airport_run_test.moc"
