// The window's "Update from X-Plane Data…": the folder choice, the run on
// the sample files with the update's own end message, and the buttons after.
#include <QtTest>

#include "app/xplane_run.h"
#include "support/xplane_builder.h"
#include "window_fixture.h"
#include "xplane/xplane_update.h"

namespace kvt::test {

class XPlaneRunTest : public QObject {
  Q_OBJECT

 private slots:
  void NoFolderChosenStartsNothing() {
    WindowFixture f;
    bool ran = false;
    f.window->SetXPlaneRun([&](AppState&, Ui&, const std::string&) {
      ran = true;
      return RunEnd::Completed;
    });
    f.window->SetXPlaneFolderChoice([](QWidget*) { return QString(); });
    QCOMPARE(f.Control("cmdXPlane")->text(), QString::fromUtf8("Update from &X-Plane Data\u2026"));
    QVERIFY(f.Enabled("cmdXPlane"));
    f.Control("cmdXPlane")->click();
    QVERIFY(!f.window->RunInProgress());
    QVERIFY(!ran);
    QVERIFY(f.dialogs.ends.empty());
  }

  void ChosenFolderIsConvertedAndTheEndSaysSo() {
    WindowFixture f;
    const TempFolder xp;
    WriteXpFolder(xp.path(), SampleXp());
    f.window->SetXPlaneRun(RunXPlaneUpdate);
    f.window->SetXPlaneFolderChoice([&](QWidget*) { return QString::fromStdString(xp.str()); });
    f.Control("cmdXPlane")->click();
    QVERIFY(!f.Enabled("cmdXPlane"));
    QVERIFY(!f.Enabled("cmdAllDafif"));
    QVERIFY(!f.Enabled("cmdUserWP"));
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.ends.size(), std::size_t{1});
    QVERIFY2(f.dialogs.ends[0].text.startsWith("The X-Plane update completed"), qPrintable(f.dialogs.ends[0].text));
    QVERIFY(f.dialogs.ends[0].log.contains(xplane::kXPlaneLogName));
    QVERIFY(QFile::exists(QString::fromStdString((f.home / "Database/vor.kvt").string())));
    // Ready again: the files of a folder can be read again at once.
    QVERIFY(f.Enabled("cmdXPlane"));
    QVERIFY(!f.Enabled("cmdCancel"));
    QVERIFY(f.Enabled("cmdUserWP"));
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::XPlaneRunTest)
#include "xplane_run_test.moc"
