// frmUserWP opened from the main window: its list, its messages and merges.
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>

#include "support/udb_builder.h"
#include "window_fixture.h"

namespace kvt::test {

namespace {

namespace fs = std::filesystem;

struct UserWpFixture : WindowFixture {
  explicit UserWpFixture(bool files = true) {
    fs::create_directories(home / "Database");
    if (files) WriteUdbFixture(home / "Database");
  }
  fs::path Db(const char* name) const { return home / "Database" / name; }
  // Opens the dialog from the main window; script runs while it is shown.
  void Open(std::function<void(QDialog&)> script) {
    dialogs.scripts.push_back(std::move(script));
    Control("cmdUserWP")->click();
  }
  std::vector<QString> Messages() const {
    std::vector<QString> out;
    for (const auto& m : dialogs.messages) out.push_back(m.text);
    return out;
  }
};

QListWidget* List(QDialog& d) { return d.findChild<QListWidget*>("lstUserFile"); }
QPushButton* Ok(QDialog& d) { return d.findChild<QPushButton*>("cmdOK"); }
QString Message(QDialog& d) { return d.findChild<QLabel*>("lblMessage")->text(); }

void ClickRow(QDialog& d, int row) {
  QListWidget* list = List(d);
  QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

class UserWpDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ListsAndMergesTwoFilesInOneOpening() {
    UserWpFixture f;
    std::vector<QString> names;
    QString caption, message;
    f.Open([&](QDialog& d) {
      caption = d.windowTitle();
      message = Message(d);
      for (int i = 0; i < List(d)->count(); ++i) names.push_back(List(d)->item(i)->text());
      Ok(d)->click();  // nothing selected yet
      ClickRow(d, 2);
      Ok(d)->click();
      QVERIFY(List(d)->selectedItems().isEmpty());
      // One Enter too many merges nothing twice.
      QVERIFY(Ok(d)->isDefault());
      QTest::keyClick(&d, Qt::Key_Return);
      ClickRow(d, 1);
      Ok(d)->click();
      QCOMPARE(List(d)->count(), 3);  // the list stays as it was
      QVERIFY(d.isVisible());         // and the dialog open
    });
    QCOMPARE(f.dialogs.shown, std::vector<QString>{"frmUserWP"});
    QCOMPARE(caption, QString("Korvanta - User Waypoints"));
    QCOMPARE(message, QString("Select file to be merged with User Waypoint Database!"));
    QCOMPARE(names, (std::vector<QString>{"Broken.udb", "Club.udb", "Friends.udb"}));
    // Friends.udb holds two waypoints and an empty slot.
    QCOMPARE(f.Messages(), (std::vector<QString>{
                               "Please select file to be merged", "File successfully merged!\n2 waypoints merged.",
                               "Please select file to be merged", "File successfully merged!\n1 waypoint merged."}));
    for (const auto& m : f.dialogs.messages) QCOMPARE(m.title, QString("Database Manager"));
    const std::vector<QMessageBox::Icon> icons = {QMessageBox::Warning, QMessageBox::Information, QMessageBox::Warning,
                                                  QMessageBox::Information};
    for (std::size_t i = 0; i < icons.size(); ++i) QCOMPARE(f.dialogs.messages[i].icon, icons[i]);
    QCOMPARE(ReadFile(f.Db("UserWP.udb")), "KVTUSERDB" + UdbOwnRecords() + UdbFriendsRecords() + UdbClubRecords());
    QVERIFY(!fs::exists(f.Db("userwp.udb")));
    QVERIFY(!fs::exists(f.Db("TMPUserWP.udb")));
  }

  void FileWithoutMagicIsRefused() {
    UserWpFixture f;
    std::string before = ReadFile(f.Db("userwp.udb"));
    f.Open([&](QDialog& d) {
      ClickRow(d, 0);
      Ok(d)->click();
    });
    QCOMPARE(f.Messages(), std::vector<QString>{"The file Broken.udb is not a valid user waypoint file!"});
    QCOMPARE(f.dialogs.messages[0].title, QString("Korvanta Database Manager"));
    QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(ReadFile(f.Db("userwp.udb")), before);
  }

  void NothingToMerge() {
    struct Case {
      const char* name;
      std::function<void(UserWpFixture&)> setup;
    };
    const Case cases[] = {
        {"only the database, in another case", [](UserWpFixture& f) { WriteFile(f.Db("USERWP.UDB"), "KVTUSERDB"); }},
        {"no Database folder", [](UserWpFixture& f) { fs::remove(f.home / "Database"); }},
    };
    for (const auto& c : cases) {
      UserWpFixture f(false);
      c.setup(f);
      bool list_enabled = true, ok_enabled = true;
      QString message;
      f.Open([&](QDialog& d) {
        list_enabled = List(d)->isEnabled();
        ok_enabled = Ok(d)->isEnabled();
        message = Message(d);
      });
      QVERIFY2(!list_enabled, c.name);
      QVERIFY2(!ok_enabled, c.name);
      QCOMPARE(message, QString("No mergeable files found!"));
      QVERIFY2(f.dialogs.messages.empty(), c.name);
    }
  }

  // A damaged database is said at the opening; OK merges nothing and leaves it as it was.
  void CorruptedDatabaseIsReportedAndKept() {
    UserWpFixture f;
    const std::string damaged = "NOTKVTUDB" + UdbRecord("KEPT", "still here");
    WriteFile(f.Db("userwp.udb"), damaged);
    std::vector<QString> at_open;
    f.Open([&](QDialog& d) {
      at_open = f.Messages();
      ClickRow(d, 1);
      Ok(d)->click();
    });
    QCOMPARE(at_open, std::vector<QString>{"Corrupted User Waypoint File!"});
    QCOMPARE(f.Messages().size(), std::size_t{2});
    QVERIFY2(f.Messages()[1].contains("damaged: nothing was merged"), qPrintable(f.Messages()[1]));
    QCOMPARE(ReadFile(f.Db("userwp.udb")), damaged);
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::UserWpDialogTest)
#include "userwp_dialog_test.moc"
