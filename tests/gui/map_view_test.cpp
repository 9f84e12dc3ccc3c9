// The Map view: its layers switch on and off, the wheel zooms about the
// pointer, and what it paints changes with them.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include "app/app_state.h"
#include "dafif/airspace.h"
#include "dafif/dafif_tables.h"
#include "dafif/kvt/vor_ndb.h"
#include "io/record_writer.h"
#include "map_view.h"
#include "support/temp_folder.h"

namespace kvt::test {

namespace {
namespace fs = std::filesystem;

// One class C airspace around two VORs.
void WriteDatabases(const fs::path& db) {
  fs::create_directories(db);
  RecordWriter vor;
  dafif::WriteVorRecord(vor, {"HOR", "HORGEN", 47.25f, 8.6f, 112.1f});
  dafif::WriteVorRecord(vor, {"TRA", "TRASADINGEN", 47.7f, 8.4f, 114.3f});
  WriteFile(db / "vor.kvt", vor.bytes());
  RecordWriter as;
  dafif::AirspaceHeader h;
  h.Ident = "SZ00001";
  h.TextE = "C";
  h.PointCount = 3;
  dafif::WriteAirspaceHeader(as, h);
  for (auto [lat, lon] : {std::pair{47.1f, 8.2f}, {47.9f, 8.2f}, {47.9f, 8.9f}, {47.1f, 8.9f}})
    dafif::WriteAirspacePoint(as, {lat, lon});
  WriteFile(db / "airspace.kvt", as.bytes());
}

}  // namespace

class MapViewTest : public QObject {
  Q_OBJECT

 private slots:
  void LayersSwitchAndTheWheelZooms() {
    TempFolder t;
    WriteDatabases(t / "Database");
    AppState state;
    state.ProgramFolder = t.str();
    gui::MapViewDialog dialog(state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.findChildren<QCheckBox*>().size(), 9);
    QVERIFY(dialog.findChild<QObject*>("lblMapProblems") == nullptr);

    gui::MapWidget* map = dialog.map();
    QImage all = map->grab().toImage();
    auto* airspaces = dialog.findChild<QCheckBox*>("layer_airspaces");
    QVERIFY(airspaces);
    airspaces->setChecked(false);
    QImage without = map->grab().toImage();
    QVERIFY(all != without);
    airspaces->setChecked(true);
    QCOMPARE(map->grab().toImage(), all);

    // The point under the pointer stays put while the scale grows.
    QPointF at(map->width() / 3.0, map->height() / 3.0);
    readback::GeoPoint before = map->view().Unproject({at.x(), at.y()});
    double scale = map->view().scale;
    QWheelEvent wheel(at, map->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &wheel);
    QVERIFY(map->view().scale > scale);
    readback::GeoPoint after = map->view().Unproject({at.x(), at.y()});
    QVERIFY(std::abs(after.lat - before.lat) < 1e-9 && std::abs(after.lon - before.lon) < 1e-9);

    // Dragging pans.
    QTest::mousePress(map, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 100), map->mapToGlobal(QPointF(140, 100)), Qt::NoButton,
                     Qt::LeftButton, {});
    double lon = map->view().centre_lon;
    QApplication::sendEvent(map, &move);
    QVERIFY(map->view().centre_lon < lon);
  }

  void ADamagedDatabaseIsNamed() {
    TempFolder t;
    WriteDatabases(t / "Database");
    WriteFile(t / "Database/vor.kvt", std::string(70, 'x'));
    AppState state;
    state.ProgramFolder = t.str();
    gui::MapViewDialog dialog(state);
    auto* label = dialog.findChild<QLabel*>("lblMapProblems");
    QVERIFY(label);
    QVERIFY(label->text().contains("vor.kvt"));
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::MapViewTest)
#include "map_view_test.moc"
