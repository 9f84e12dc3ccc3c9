// The end message of a run (texts, the details list, the run log button),
// Enter on the buttons, and dialogs placed over the main window.
#include <QDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

#include "end_dialog.h"
#include "end_message.h"
#include "folder_dialog.h"
#include "scripted_run.h"
#include "support/udb_builder.h"
#include "userwp_dialog.h"
#include "window_fixture.h"

namespace kvt::test {

namespace {

namespace fs = std::filesystem;

void StartWithAirportUpdate(WindowFixture& f) {
  f.WriteSettings(f.Simulator() + "/");
  f.dialogs.scripts.push_back([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
  f.window->StartUp();
}

// The centre of a top-level widget lies within the main window.
bool CentredOver(const QWidget& dialog, const QWidget& main) {
  const QPoint centre = dialog.frameGeometry().center();
  return main.frameGeometry().contains(centre) &&
         (centre - main.frameGeometry().center()).manhattanLength() < main.width() / 2;
}

}  // namespace

class EndMessageTest : public QObject {
  Q_OBJECT

 private slots:
  void EndTexts() {
    struct Case {
      RunEnd end;
      std::optional<std::string> error;
      bool late;
      std::size_t warnings;
      QString expected;
    };
    const Case cases[] = {
        {RunEnd::Completed, {}, false, 0, "The airport update completed."},
        {RunEnd::Completed, {}, false, 1, "The airport update completed with 1 warning."},
        {RunEnd::Completed, {}, false, 12, "The airport update completed with 12 warnings."},
        {RunEnd::Completed,
         {},
         true,
         0,
         "The airport update completed.\nThe cancel came after the run's last check point and changed nothing: the "
         "new databases are in place."},
        {RunEnd::Cancelled,
         {},
         false,
         3,
         "The airport update was cancelled.\nThe former databases have been restored."},
        {RunEnd::Cancelled, std::string("disk full"), false, 0,
         "The airport update stopped on an error: disk full\nIt was cancelled and the former databases have been "
         "restored."},
    };
    for (const auto& c : cases)
      QCOMPARE(gui::EndText({"airport update", c.end, c.error, c.late, c.warnings}), c.expected);
  }

  void WarningsSplitIntoFileAndWhatHappened() {
    struct Case {
      const char* warning;
      QString file;
      QString what;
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
      gui::WarningRow row = gui::SplitWarning(c.warning);
      QCOMPARE(row.file, c.file);
      QCOMPARE(row.what, c.what);
    }
  }

  void TheEndMessageNamesTheRunLogAndOpensIt() {
    WindowFixture f;
    StartWithAirportUpdate(f);
    ScriptedRun run;
    run.before_end = [](Ui& ui) { ui.Warn("/fs/a.bgl: 2 records passed over"); };
    f.window->SetAirportRun(std::ref(run));
    const QString log = QString::fromStdString((f.home / "KVTDBMGR_Airport.LOG").string());
    bool details_shown = false;
    f.dialogs.end_scripts.push_back([&](QDialog& d) {
      auto* list = d.findChild<QTreeWidget*>("lstWarnings");
      QVERIFY(list->isHidden());
      d.findChild<QPushButton*>("cmdDetails")->click();
      details_shown = list->isVisible() && d.isVisible();  // the box stays
      d.findChild<QPushButton*>("cmdOpenLog")->click();
    });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    const auto& end = f.dialogs.ends[0];
    QCOMPARE(end.text, QString("The airport update completed with 1 warning."));
    QCOMPARE(end.log, "Run log: " + log);
    QVERIFY(end.open_log);
    QCOMPARE(end.default_button, QString("cmdOK"));
    QCOMPARE(end.rows, std::vector<QString>{"/fs/a.bgl | 2 records passed over"});
    QVERIFY(details_shown);
    QCOMPARE(f.dialogs.opened, std::vector<QString>{log});
  }

  void ARunWithoutLogSaysSo() {
    WindowFixture f;
    f.window->SetEnabled(Button::AllDafif, true);
    f.window->SetDafifRun([](AppState&, Ui&) { return RunEnd::Completed; });
    f.Control("cmdAllDafif")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    QCOMPARE(f.dialogs.ends[0].text, QString("The DAFIF update completed."));
    QCOMPARE(f.dialogs.ends[0].log, QString("This run wrote no run log."));
    QVERIFY(!f.dialogs.ends[0].open_log);
    QVERIFY(!f.dialogs.ends[0].details);
  }

  void EnterPressesTheFocusedButton() {
    WindowFixture f;
    f.window->show();
    for (const char* name : {"cmdWorld", "cmdAllDafif", "cmdUserWP", "cmdCancel", "cmdExit", "cmdHelp"})
      QVERIFY2(f.Control(name)->autoDefault(), name);
    f.Control("cmdHelp")->setFocus();
    QTest::keyClick(f.Control("cmdHelp"), Qt::Key_Return);
    auto* help = f.window->findChild<QDialog*>("HelpBox");
    QVERIFY(help && help->isVisible());
    help->close();

    // The merge dialog: OK is its default button, Enter on Cancel cancels.
    f.window->SetStartUpTexts();
    gui::UserWpDialog dialog(f.state, *f.window, f.window.get());
    dialog.show();
    auto* ok = dialog.findChild<QPushButton*>("cmdOK");
    auto* cancel = dialog.findChild<QPushButton*>("cmdCancel");
    QVERIFY(ok->isDefault());
    QVERIFY(cancel->autoDefault());
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void DialogsOpenOverTheMainWindow() {
    WindowFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    f.window->move(screen.center() - QPoint(f.window->width() / 2, 0));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    gui::FolderDialog folder(f.state, {QString::fromStdString(f.drive.str())}, f.window.get());
    folder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&folder));
    QVERIFY(CentredOver(folder, *f.window));
    folder.close();

    gui::RunOutcome outcome;
    outcome.run_name = "airport update";
    gui::EndDialog end(outcome, {}, QString(), {}, f.window.get());
    end.show();
    QVERIFY(QTest::qWaitForWindowExposed(&end));
    QVERIFY(CentredOver(end, *f.window));
    QVERIFY(end.findChild<QPushButton*>("cmdOK")->isDefault());
    end.close();
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::EndMessageTest)
#include "end_message_test.moc"
