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
#include "end_outcome.h"
#include "folder_dialog.h"
#include "support/scripted_run.h"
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
    QCOMPARE(end.icon, desktop::EndIcon::Warning);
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

    desktop::RunOutcome outcome;
    outcome.run_name = "airport update";
    gui::EndDialog end(desktop::MakeEndMessage(outcome, {}, {}, false, {}), {}, f.window.get());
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
