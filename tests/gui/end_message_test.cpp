// The end message of a run (texts, the details list, the run log button),
// Enter on the buttons, and dialogs placed over the main window.
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

#include <QPlainTextEdit>

#include "app/run_driver.h"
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
  void EndTextsAndIcons() {
    using gui::EndIcon;
    struct Case {
      const char* name;
      RunReport report;
      std::vector<std::string> warnings;
      bool late;
      QString expected;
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
         QString("The airport update was refused: ") + kFolderBusy + "\nNothing was changed.",
         EndIcon::Critical},
        {"set unfinished",
         report(RunEnd::Cancelled, std::string(kSetUnfinished)),
         {},
         false,
         QString("The airport update was refused: ") + kSetUnfinished + "\nNothing was changed.",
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
      const gui::RunOutcome outcome = gui::OutcomeOf("airport update", c.report, c.warnings, c.late);
      QVERIFY2(gui::EndText(outcome) == c.expected, qPrintable(QString(c.name) + ": " + gui::EndText(outcome)));
      QVERIFY2(gui::IconOf(gui::KindOf(outcome)) == c.icon, c.name);
    }
  }

  void UnwrittenDatabasesAndShownNames() {
    QCOMPARE(gui::UnwrittenDatabases({"Cannot create /db/Taxi.kvt", "/db/Poly.kvt could not be written completely",
                                      "Could not write C:\\KV\\Database\\City.kvt", "Could not write /db/taxi.KVT",
                                      "/fs/a.bgl: 2 records passed over", "Could not keep /db/Airportkvt.old",
                                      "a.kvtx could not be written"}),
             (QStringList{"Taxi.kvt", "Poly.kvt", "City.kvt"}));

    struct Case {
      QString file;
      QString shown;
    };
    // Folders under the machine's temporary folder, as a run's would be.
    const QString root = QDir(QDir::tempPath()).absolutePath();
    const QString sim = root + "/drive/FS9/", dafif = root + "/program/Dafif";
    const QStringList folders = {sim, dafif, "C:\\FS9"};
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
    for (const auto& c : cases) QCOMPARE(gui::ShownFileName(c.file, folders), c.shown);
    QCOMPARE(gui::ShownFileName("/a/b.bgl", {"", "/"}), QString("/a/b.bgl"));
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
    QCOMPARE(end.icon, gui::EndIcon::Warning);
    QCOMPARE(end.log, "Run log: " + log);
    QVERIFY(end.open_log);
    QCOMPARE(end.default_button, QString("cmdOK"));
    QCOMPARE(end.rows, std::vector<QString>{"/fs/a.bgl | 2 records passed over"});
    QVERIFY(details_shown);
    QCOMPARE(f.dialogs.opened, std::vector<QString>{log});
    QVERIFY(f.dialogs.shown.back() != "RunLogView");  // the desktop opened it
  }

  void DetailsAreReadable() {
    WindowFixture f;
    StartWithAirportUpdate(f);
    const std::string area = f.Simulator() + "/Scenery/World/scenery/";
    const std::string long_what =
        "reading ended early: taxiway names count at 0x6BA: count -26152 below zero, and every record after it in "
        "the file is passed over, which a reader of this list must see whole";
    ScriptedRun run;
    run.before_end = [&](Ui& ui) {
      ui.Warn(area + "a.bgl: 2 records passed over");
      ui.Warn(area + "b.bgl: " + long_what);
      ui.Warn("airway point ABC DE has more than 4 links");
    };
    f.window->SetAirportRun(std::ref(run));
    QString file_tip, hide_text, show_again_text;
    QSize closed, opened;
    bool short_one_line = false, hidden_again = false;
    f.dialogs.end_scripts.push_back([&](QDialog& d) {
      auto* list = d.findChild<QTreeWidget*>("lstWarnings");
      auto* details = d.findChild<QPushButton*>("cmdDetails");
      QCOMPARE(details->text(), QString("&Details..."));
      file_tip = list->topLevelItem(1)->toolTip(0);
      closed = d.size();
      details->click();
      hide_text = details->text();
      opened = d.size();
      // The long message takes more than one line instead of being cut off.
      const int line = list->fontMetrics().lineSpacing();
      QTRY_VERIFY(list->visualItemRect(list->topLevelItem(1)).height() >= 2 * line);
      short_one_line = list->visualItemRect(list->topLevelItem(0)).height() < 2 * line;
      details->click();
      show_again_text = details->text();
      hidden_again = list->isHidden();
    });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.ends.size(), std::size_t(1));
    QCOMPARE(f.dialogs.ends[0].rows,
             (std::vector<QString>{"Scenery/World/scenery/a.bgl | 2 records passed over",
                                   "Scenery/World/scenery/b.bgl | " + QString::fromStdString(long_what),
                                   " | airway point ABC DE has more than 4 links"}));
    QCOMPARE(file_tip, QString::fromStdString(area + "b.bgl"));
    QCOMPARE(hide_text, QString("Hide &Details"));
    QVERIFY2(opened.width() > closed.width() && opened.height() > closed.height(),
             qPrintable(QString("%1x%2 -> %3x%4")
                            .arg(closed.width())
                            .arg(closed.height())
                            .arg(opened.width())
                            .arg(opened.height())));
    QVERIFY(short_one_line);
    QCOMPARE(show_again_text, QString("&Details..."));
    QVERIFY(hidden_again);
  }

  void TheRunLogOpensInAWindowWhereTheDesktopCannot() {
    WindowFixture f;
    StartWithAirportUpdate(f);
    f.dialogs.desktop_opens = false;
    ScriptedRun run;
    f.window->SetAirportRun(std::ref(run));
    QString shown_text;
    bool read_only = false;
    f.dialogs.end_scripts.push_back([](QDialog& d) { d.findChild<QPushButton*>("cmdOpenLog")->click(); });
    f.dialogs.scripts.push_back([&](QDialog& d) {
      auto* text = d.findChild<QPlainTextEdit*>("txtLog");
      shown_text = text->toPlainText();
      read_only = text->isReadOnly();
    });
    f.Control("cmdWorld")->click();
    f.WaitForRunEnd();
    QCOMPARE(f.dialogs.opened.size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown.back(), QString("RunLogView"));
    QVERIFY(read_only);
    QVERIFY2(shown_text.startsWith("Database Manager for Korvanta 7.73"), qPrintable(shown_text));
    QVERIFY(!shown_text.contains('\r'));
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
    gui::EndDialog end(outcome, {}, QString(), {}, {}, f.window.get());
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
