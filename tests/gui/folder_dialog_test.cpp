// GetPath: drives, the folder tree, the validity of a folder and OK; the
// Wine registry's simulator folder.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "app/app_state.h"
#include "folder_dialog.h"
#include "support/temp_folder.h"
#include "wine_registry.h"

namespace kvt::test {

namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

struct DialogFixture {
  TempFolder home;
  TempFolder c;  // two drives: the simulator on the first
  TempFolder d;
  AppState state;
  std::unique_ptr<gui::FolderDialog> dialog;
  DialogFixture() {
    state.program_folder = home.str();
    WriteFile(c / "Games/FS9/SCENERY.CFG", "[General]\r\n");
    fs::create_directories(c / ".wine");
    fs::create_directories(d / "Data");
    dialog = std::make_unique<gui::FolderDialog>(state, std::vector<QString>{Q(c.path()), Q(d.path())});
  }
  QString Shown() const { return dialog->findChild<QLabel*>("lblFSPath")->text(); }
  bool InvalidShown() const { return !dialog->findChild<QLabel*>("lblInvalidPath")->isHidden(); }
  bool OkEnabled() const { return dialog->findChild<QPushButton*>("cmdOK")->isEnabled(); }
  QComboBox* Drives() const { return dialog->findChild<QComboBox*>("drvFS"); }
  QTreeWidget* Tree() const { return dialog->findChild<QTreeWidget*>("dirFS"); }
};

QTreeWidgetItem* Child(QTreeWidgetItem* item, const QString& name) {
  for (int i = 0; i < item->childCount(); ++i)
    if (item->child(i)->text(0) == name) return item->child(i);
  return nullptr;
}

}  // namespace

class FolderDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ControlsAndTexts() {
    DialogFixture f;
    QCOMPARE(f.dialog->windowTitle(), QString("Database Manager - Flight Simulator Path"));
    QCOMPARE(f.dialog->findChild<QLabel*>("NameLabel")->text(), QString("Flight Simulator Path:"));
    QCOMPARE(f.dialog->findChild<QLabel*>("lblInvalidPath")->text(),
             QString("Invalid path!!! Choose different path!!!"));
    QCOMPARE(f.dialog->findChild<QPushButton*>("cmdOK")->text(), QString("&OK"));
    QCOMPARE(f.dialog->findChild<QPushButton*>("cmdCancel")->text(), QString("C&ancel"));
    QVERIFY(f.dialog->findChild<QFrame*>("SFPanel"));
    QCOMPARE(f.Drives()->count(), 2);
  }

  void ChangingTheDriveChecksItsFolder() {
    DialogFixture f;
    f.dialog->SetFolder(Q(f.c / "Games/FS9"));
    QCOMPARE(f.Shown(), Q(f.c / "Games/FS9"));
    QCOMPARE(f.Drives()->currentIndex(), 0);
    QVERIFY(!f.InvalidShown());
    QVERIFY(f.OkEnabled());

    f.Drives()->setCurrentIndex(1);
    QCOMPARE(f.Shown(), Q(f.d.path()));
    QVERIFY(f.InvalidShown());
    QVERIFY(!f.OkEnabled());

    // Back on the first drive: its current folder again.
    f.Drives()->setCurrentIndex(0);
    QCOMPARE(f.Shown(), Q(f.c / "Games/FS9"));
    QVERIFY(!f.InvalidShown());
  }

  void TheTreeOpensFolderByFolder() {
    DialogFixture f;
    f.dialog->SetFolder(Q(f.c.path()));
    QTreeWidgetItem* root = f.Tree()->topLevelItem(0);
    QVERIFY(root);
    QCOMPARE(f.Tree()->currentItem(), root);
    QVERIFY(f.InvalidShown());
    // Hidden folders are offered: a Wine prefix usually is one.
    QVERIFY(Child(root, ".wine"));
    QTreeWidgetItem* games = Child(root, "Games");
    QVERIFY(games);
    games->setExpanded(true);
    QTreeWidgetItem* fs9 = Child(games, "FS9");
    QVERIFY(fs9);
    f.Tree()->setCurrentItem(fs9);
    QCOMPARE(f.Shown(), Q(f.c / "Games/FS9"));
    QVERIFY(!f.InvalidShown());  // SCENERY.CFG in any letter case
    f.Tree()->setCurrentItem(games);
    QVERIFY(f.InvalidShown());
  }

  void MissingFolderOpensTheDeepestThatExists() {
    DialogFixture f;
    f.dialog->SetFolder(Q(f.c / "Games/Gone/Deeper"));
    QCOMPARE(f.Shown(), Q(f.c / "Games"));
  }

  void OkStoresTheFolderCancelNothing() {
    DialogFixture f;
    f.dialog->SetFolder(Q(f.c / "Games/FS9"));
    f.dialog->findChild<QPushButton*>("cmdCancel")->click();
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(f.state.settings.FSPath, std::string());

    f.dialog->findChild<QPushButton*>("cmdOK")->click();
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    std::string sim = (f.c / "Games/FS9").string() + "/";
    QCOMPARE(f.state.settings.FSPath, sim);
    QCOMPARE(f.state.settings.IniFSPath, sim);
    std::string upper = sim;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    QCOMPARE(f.state.settings.StockScenery, upper + "Scenery");
    QVERIFY(fs::is_directory(f.home / "DAFIF"));
  }

  void MachineDrivesStartAtTheRootAndEndAtHome() {
    auto drives = gui::MachineDrives();
    QVERIFY(!drives.empty());
    QCOMPARE(drives.front(), QString("/"));
    QCOMPARE(drives.back(), QDir::cleanPath(QDir::homePath()));
    for (const auto& d : drives) QVERIFY2(!d.startsWith("/proc") && !d.startsWith("/sys"), qPrintable(d));
  }

  void WineRegistryValue() {
    struct Case {
      const char* name;
      std::string reg;
      std::string expected;
    };
    const std::string key = "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0] 1700000000\n";
    const Case cases[] = {
        {"plain", "WINE REGISTRY Version 2\n\n" + key + "#time=1\n\"EXE Path\"=\"C:\\\\FS9\\\\\"\n", "C:\\FS9\\"},
        {"crlf, other values first, name case", key + "\"Setup\"=\"x\"\r\n\"exe path\"=\"C:\\\\Games\\\\FS 9\"\r\n",
         "C:\\Games\\FS 9"},
        {"expandable string", key + "\"EXE Path\"=str(2):\"D:\\\\FS9\"\n", "D:\\FS9"},
        {"a subkey holds it",
         "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0\\\\Other]\n"
         "\"EXE Path\"=\"C:\\\\X\"\n",
         ""},
        {"another key follows", key + "\n[Software\\\\Other]\n\"EXE Path\"=\"C:\\\\X\"\n", ""},
        {"no closing quote", key + "\"EXE Path\"=\"C:\\\\X\n", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) QCOMPARE(gui::SimulatorExePath(c.reg), c.expected);

    TempFolder prefix;
    WriteFile(prefix / "system.reg", key + "\"EXE Path\"=\"C:\\\\Program Files\\\\FS9\\\\\"\n");
    QCOMPARE(gui::WineSimulatorFolder(prefix.path()), std::string());  // no scenery.cfg there
    WriteFile(prefix / "drive_c/Program Files/FS9/scenery.cfg", "x");
    QCOMPARE(gui::WineSimulatorFolder(prefix.path()), (prefix / "drive_c/Program Files/FS9").string());
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::FolderDialogTest)
#include "folder_dialog_test.moc"
