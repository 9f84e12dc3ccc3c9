// "Update variation grid": the program folder's grid for today, the former
// one kept, the result in a message box.
#include <QMessageBox>
#include <QtTest>

#include "geo/calendar_date.h"
#include "geo/mag_var_grid_file.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace kvt::test {

class MagVarButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void AsksBeforeReplacingAGrid() {
    WindowFixture f;
    QCOMPARE(f.Control("cmdMagVar")->text(), QString("Update variation &grid"));
    WriteFile(f.home / "magvar.swf", std::string("KVTMAGV1old grid"));
    f.dialogs.answers = {false};
    f.Control("cmdMagVar")->click();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    const auto& question = f.dialogs.questions[0];
    QVERIFY2(question.text.startsWith("Replace the variation grid?\n"), qPrintable(question.text));
    QVERIFY2(question.text.contains("magvar.swf: variation grid of unknown age"), qPrintable(question.text));
    QVERIFY2(question.text.contains(QString::fromStdString(geo::FormatIsoDate(geo::Today()))),
             qPrintable(question.text));
    QCOMPARE(question.icon, QMessageBox::Question);
    QVERIFY(!question.default_yes);
    // No: nothing written, nothing more said.
    QVERIFY(f.dialogs.messages.empty());
    QCOMPARE(ReadFile(f.home / "magvar.swf"), std::string("KVTMAGV1old grid"));
    QVERIFY(!fs::exists(f.home / "magvarswf.old"));

    // Without a grid there is nothing to ask.
    fs::remove(f.home / "magvar.swf");
    f.Control("cmdMagVar")->click();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
  }

  void WritesTodaysGridAndKeepsTheFormer() {
    WindowFixture f;
    WriteFile(f.home / "magvar.swf", std::string("KVTMAGV1old grid"));
    f.dialogs.answers = {true};
    f.Control("cmdMagVar")->click();
    QCOMPARE(f.dialogs.questions.size(), std::size_t(1));
    QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
    const QString text = f.dialogs.messages[0].text;
    QCOMPARE(f.Status(), text);
    const geo::CalendarDate today = geo::Today();
    if (today > geo::CalendarDate{2029, 12, 31}) {
      // Past the model's years nothing is written and the user is told why.
      QVERIFY2(text.contains("not written"), qPrintable(text));
      QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Critical);
      QCOMPARE(ReadFile(f.home / "magvar.swf"), std::string("KVTMAGV1old grid"));
      return;
    }
    QCOMPARE(f.dialogs.messages[0].icon, QMessageBox::Information);
    QVERIFY2(text.contains(QString::fromStdString(geo::FormatIsoDate(today))), qPrintable(text));
    QVERIFY2(text.contains("magvarswf.old"), qPrintable(text));
    std::string grid = ReadFile(f.home / "magvar.swf");
    QCOMPARE(grid.size(), geo::kMagVarGridBytes);
    auto date = geo::MagVarHeaderDate(std::span(reinterpret_cast<const std::uint8_t*>(grid.data()), grid.size()));
    QVERIFY(date.has_value());
    QCOMPARE(geo::FormatIsoDate(*date), geo::FormatIsoDate(today));
    QCOMPARE(ReadFile(f.home / "magvarswf.old"), std::string("KVTMAGV1old grid"));
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::MagVarButtonTest)
#include "magvar_button_test.moc"
