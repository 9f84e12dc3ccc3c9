// The main window's controls, start-up with and without a stored folder,
// the settings written on every close, Help.
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

#include "app/settings.h"
#include "folder_dialog.h"
#include "help_dialog.h"
#include "window_fixture.h"

namespace kvt::test {

namespace {

const QString kQuestion = "Please specify path for FS2004 manually!";

void ClickOk(QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); }
void ClickCancel(QDialog& d) { d.findChild<QPushButton*>("cmdCancel")->click(); }
QString FolderShown(QDialog& d) { return d.findChild<QLabel*>("lblFSPath")->text(); }

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void ControlsBeforeStartUp() {
    WindowFixture f;
    f.window->SetStartUpTexts();
    QCOMPARE(f.window->windowTitle(), QString("Korvanta Database Manager"));
    struct Case {
      const char* name;
      QString text;
      bool enabled;
    };
    const Case buttons[] = {
        {"cmdWorld", "Update  &Airports from Flight Simulator 2004", false},
        {"cmdAllDafif", "&Update all Airways-Airspaces-Intersections-Sids-Stars-Navaids from old DAFIF File only",
         false},
        {"cmdUserWP", "&Merge User Waypoint Databases", true},
        {"cmdMagVar", "Update variation &grid", true},
        {"cmdCancel", "&Cancel", false},
        {"cmdExit", "&Exit", true},
        {"cmdHelp", "&Help", true},
    };
    for (const auto& b : buttons) {
      QVERIFY2(f.Control(b.name), b.name);
      QCOMPARE(f.Control(b.name)->text(), b.text);
      QCOMPARE(f.Enabled(b.name), b.enabled);
    }
    QCOMPARE(f.Control<QLabel>("Intro1Label")->text(), QString("Korvanta 7.73"));
    QCOMPARE(f.Control<QLabel>("Label1")->text(), QString("Database Manager for FS2004"));
    QVERIFY(f.Control<QLabel>("Build")->text().endsWith(" (Build: 191106)"));
    QCOMPARE(f.Status(), QString("This program reads Flight Simulator's Airport and Facility Data files as well as "
                                 "DAFIF files and updates the Korvanta databases. Run this program after you have "
                                 "installed new scenery files or if you have downloaded new DAFIF files."));
    QVERIFY(f.Control<QProgressBar>("ShowBar")->isHidden());
    QVERIFY(f.Control<QLabel>("Intro1Label")->font().pointSizeF() > f.Control<QLabel>("Build")->font().pointSizeF());
  }

  void FirstStartCreatesSettingsAndAsks_No() {
    WindowFixture f;
    f.dialogs.answers = {false};
    f.window->StartUp();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QCOMPARE(f.dialogs.questions[0].text, kQuestion);
    QVERIFY(f.dialogs.questions[0].default_yes);  // the folder question keeps Yes as its default
    QVERIFY(f.dialogs.shown.empty());
    QVERIFY(!f.Enabled("cmdWorld"));
    QCOMPARE(f.state.settings.FSPath, std::string("/"));
    QCOMPARE(f.state.settings.StockScenery, std::string("/Scenery"));
    QCOMPARE(f.Settings(), std::string("URL=") + kDefaultDafifURL + "\r\nFSPATH=\r\n");
    f.window->close();
    QCOMPARE(f.Settings(), std::string("URL=") + kDefaultDafifURL + "\r\nFSPATH=\r\n");
  }

  void StoredFolderWithoutSceneryCfgForgottenOnNo() {
    WindowFixture f;
    f.WriteSettings((f.drive / "Empty/").string());
    f.dialogs.answers = {false};
    f.window->StartUp();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QVERIFY(!f.Enabled("cmdWorld"));
    f.window->close();
    QVERIFY(f.Settings().ends_with("\r\nFSPATH=\r\n"));
    QVERIFY(f.Settings().starts_with("URL=https://example.org/products/digitalaero/index.cfm\r\n"));
  }

  void AnsweredYesThenOk() {
    WindowFixture f;
    std::string sim = f.Simulator("Games/FS9");
    f.window->SetDefaultFolder([&](AppState&) { return sim; });
    f.dialogs.answers = {true};
    QString shown;
    f.dialogs.scripts.push_back([&](QDialog& d) {
      shown = FolderShown(d);
      ClickOk(d);
    });
    f.window->StartUp();
    QCOMPARE(f.dialogs.shown, std::vector<QString>{"GetPath"});
    QCOMPARE(shown, QString::fromStdString(sim));
    QVERIFY(f.Enabled("cmdWorld"));
    QCOMPARE(f.state.settings.FSPath, sim + "/");
    QCOMPARE(f.state.settings.IniFSPath, sim + "/");
    QVERIFY(std::filesystem::is_directory(f.home / "DAFIF"));
    f.window->close();
    QVERIFY(f.Settings().ends_with("\r\nFSPATH=" + sim + "/\r\n"));
  }

  void AnsweredYesThenCancel() {
    WindowFixture f;
    f.WriteSettings((f.drive / "Gone/").string());
    f.dialogs.answers = {true};
    f.dialogs.scripts.push_back(ClickCancel);
    f.window->StartUp();
    QCOMPARE(f.dialogs.shown.size(), std::size_t(1));
    QVERIFY(!f.Enabled("cmdWorld"));
    QCOMPARE(f.state.settings.StockScenery, std::string());
    QVERIFY(!std::filesystem::exists(f.home / "DAFIF"));
    f.window->close();
    // The stored folder is kept, without its trailing separator.
    QVERIFY(f.Settings().ends_with("\r\nFSPATH=" + (f.drive / "Gone").string() + "\r\n"));
  }

  void StoredFolderWithSceneryCfgOpensTheDialogThere() {
    const char* endings[] = {"/", "\\", ""};
    for (const char* ending : endings) {
      WindowFixture f;
      std::string sim = f.Simulator();
      f.WriteSettings(sim + ending);
      QString shown;
      f.dialogs.scripts.push_back([&](QDialog& d) {
        shown = FolderShown(d);
        ClickOk(d);
      });
      f.window->StartUp();
      QVERIFY2(f.dialogs.questions.empty(), ending);
      QCOMPARE(shown, QString::fromStdString(sim));
      QVERIFY(f.Enabled("cmdWorld"));
      QCOMPARE(f.state.settings.StockScenery, UpperCaseForTest(sim + "/") + "Scenery");
      f.window->close();
      QVERIFY(f.Settings().ends_with("\r\nFSPATH=" + sim + "/\r\n"));
    }
  }

  void StoredFolderConfirmedThenCancelled() {
    WindowFixture f;
    std::string sim = f.Simulator();
    f.WriteSettings(sim + "/");
    f.dialogs.scripts.push_back(ClickCancel);
    f.window->StartUp();
    QVERIFY(!f.Enabled("cmdWorld"));
    QCOMPARE(f.state.settings.FSPath, sim);
    QCOMPARE(f.state.settings.StockScenery, std::string());
    f.window->close();
    QVERIFY(f.Settings().ends_with("\r\nFSPATH=" + sim + "\r\n"));
  }

  void CompleteDafifFilesEnableTheDafifUpdate() {
    for (bool complete : {false, true}) {
      WindowFixture f;
      bool checked = false;
      f.window->SetDafifCheck([&](AppState& s) {
        checked = std::filesystem::exists(std::filesystem::path(s.ProgramFile("kvtdbmanager.ini")));
        return complete;
      });
      f.window->StartUp();
      QVERIFY(checked);  // after the settings were read
      QCOMPARE(f.Enabled("cmdAllDafif"), complete);
    }
  }

  void ExitWritesTheSettingsAndCloses() {
    WindowFixture f;
    f.window->StartUp();
    QVERIFY(f.window->isVisible());
    std::filesystem::remove(f.home / "kvtdbmanager.ini");
    f.state.settings.DafifURL = "https://example.org/products/digitalaero/index.cfm";
    f.state.settings.IniFSPath = "/x/";
    f.Control("cmdExit")->click();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.Settings(), std::string("URL=https://example.org/products/digitalaero/index.cfm\r\nFSPATH=/x/\r\n"));
  }

  void HelpShowsTheShippedPage() {
    WindowFixture f;
    f.window->SetProgramFolderNote("/data/kvtdb (the per-user data folder)");
    f.window->show();
    f.Control("cmdHelp")->click();
    auto* help = f.window->findChild<QDialog*>("HelpBox");
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QString text = help->findChild<QTextBrowser*>()->toPlainText();
    for (const char* expected : {"Update Airports from Flight Simulator 2004", "Merge User Waypoint Databases",
                                 "Cancel", "kvtdbmanager.ini", "Database/", "Dafif/", "UserWP.udb", "scenery.cfg"})
      QVERIFY2(text.contains(expected), expected);
    auto* folder = help->findChild<QLabel*>("programFolder");
    QVERIFY(folder);
    QCOMPARE(folder->text(), QString("Program folder: /data/kvtdb (the per-user data folder)"));
    QCOMPARE(f.state.settings.IniFSPath, std::string());  // nothing else changes
    f.window->close();
    QVERIFY(!help->isVisible());
  }

 private:
  static std::string UpperCaseForTest(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::StartUpTest)
#include "startup_test.moc"
