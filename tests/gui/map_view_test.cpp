// The Map view: its layers switch on and off, the wheel and the keys zoom and
// pan, the databases are read off the window's thread (one reading at a
// time), an open map follows an update, and it opens within the screen.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "app/app_state.h"
#include "dafif/airspace.h"
#include "dafif/dafif_tables.h"
#include "dafif/kvt/vor_ndb.h"
#include "io/record_writer.h"
#include "map_view.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace kvt::test {

namespace {
namespace fs = std::filesystem;

void WriteVors(const fs::path& db, bool with_third = false) {
  RecordWriter vor;
  dafif::WriteVorRecord(vor, {"HOR", "HORGEN", 47.25f, 8.6f, 112.1f});
  dafif::WriteVorRecord(vor, {"TRA", "TRASADINGEN", 47.7f, 8.4f, 114.3f});
  if (with_third) dafif::WriteVorRecord(vor, {"KLO", "KLOTEN", 47.45f, 8.55f, 114.85f});
  WriteFile(db / "vor.kvt", vor.bytes());
}

// One class C airspace around two VORs.
void WriteDatabases(const fs::path& db) {
  fs::create_directories(db);
  WriteVors(db);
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

bool HasLabel(const readback::MapDrawing& d, const std::string& label) {
  return std::any_of(d.primitives.begin(), d.primitives.end(),
                     [&](const readback::Primitive& p) { return p.label.find(label) != std::string::npos; });
}

void WaitLoaded(const gui::MapViewDialog& dialog) { QTRY_VERIFY_WITH_TIMEOUT(!dialog.Loading(), 60000); }

// A map load that waits until the test lets it go; it counts its calls and
// notes its thread.
class HeldLoad {
 public:
  ~HeldLoad() { Release(); }  // a failed check leaves no reading waiting for ever

  desktop::MapLoad Load() const {
    return [s = s_](const std::string& folder) {
      {
        std::unique_lock lock(s->m);
        ++s->calls;
        s->thread = std::this_thread::get_id();
        s->changed.wait(lock, [&] { return s->released; });
      }
      return desktop::LoadMapDrawing(folder);
    };
  }
  void Release() {
    std::lock_guard lock(s_->m);
    s_->released = true;
    s_->changed.notify_all();
  }
  int Calls() const {
    std::lock_guard lock(s_->m);
    return s_->calls;
  }
  std::thread::id Thread() const {
    std::lock_guard lock(s_->m);
    return s_->thread;
  }

 private:
  struct Shared {
    std::mutex m;
    std::condition_variable changed;
    bool released = false;
    int calls = 0;
    std::thread::id thread;
  };
  std::shared_ptr<Shared> s_ = std::make_shared<Shared>();
};

// The window's event loop turns: a queued call gets its turn.
bool EventLoopTurns() {
  bool turned = false;
  QTimer::singleShot(0, [&] { turned = true; });
  return QTest::qWaitFor([&] { return turned; }, 60000);
}

gui::MapViewDialog* OpenMap(const WindowFixture& f) { return f.window->findChild<gui::MapViewDialog*>(); }

}  // namespace

class MapViewTest : public QObject {
  Q_OBJECT

 private slots:
  void LayersSwitchAndTheWheelZooms() {
    TempFolder t;
    WriteDatabases(t / "Database");
    AppState state;
    state.program_folder = t.str();
    gui::MapViewDialog dialog(state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WaitLoaded(dialog);
    QCOMPARE(dialog.findChildren<QCheckBox*>().size(), 9);
    QVERIFY(dialog.findChild<QLabel*>("lblMapNote")->isHidden());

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

  // An airspace across 180° opens whole, centred on it, and drawn; the map
  // pans on across 180° as anywhere else.
  void AnAirspaceAcross180IsShownWhole() {
    TempFolder t;
    fs::create_directories(t / "Database");
    RecordWriter as;
    dafif::AirspaceHeader h;
    h.Ident = "NFFFX";
    h.TextE = "A";
    h.PointCount = 3;
    dafif::WriteAirspaceHeader(as, h);
    for (auto [lat, lon] : {std::pair{-10.0f, 174.0f}, {-10.0f, -175.0f}, {-25.0f, -175.0f}, {-25.0f, 174.0f}})
      dafif::WriteAirspacePoint(as, {lat, lon});
    WriteFile(t / "Database/airspace.kvt", as.bytes());
    AppState state;
    state.program_folder = t.str();
    gui::MapViewDialog dialog(state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WaitLoaded(dialog);
    gui::MapWidget* map = dialog.map();
    const readback::GeoBox bounds = map->drawing().bounds;
    QVERIFY(std::abs(bounds.west - 174) < 1e-6 && std::abs(bounds.east - 185) < 1e-6);
    QVERIFY(std::abs(map->view().centre_lon - 179.5) < 1e-6);
    const readback::GeoBox seen = map->view().Visible();
    QVERIFY(seen.west <= 174 && seen.east >= 185);
    QImage drawn = map->grab().toImage();
    dialog.findChild<QCheckBox*>("layer_airspaces")->setChecked(false);
    QVERIFY(map->grab().toImage() != drawn);
    dialog.findChild<QCheckBox*>("layer_airspaces")->setChecked(true);

    // A turn of the world east brings the same picture.
    const double turn = 360 * map->view().coslat * map->view().scale;
    map->PanBy({-turn, 0});
    QVERIFY(std::abs(map->view().centre_lon - 179.5) < 1e-6);
    QCOMPARE(map->grab().toImage(), drawn);
    map->PanBy({-map->width() / 4.0, 0});
    QVERIFY(map->view().centre_lon <= 180 && map->view().centre_lon >= -180);
  }

  void ADamagedDatabaseIsNamed() {
    TempFolder t;
    WriteDatabases(t / "Database");
    WriteFile(t / "Database/vor.kvt", std::string(70, 'x'));
    AppState state;
    state.program_folder = t.str();
    gui::MapViewDialog dialog(state);
    WaitLoaded(dialog);
    auto* label = dialog.findChild<QLabel*>("lblMapNote");
    QVERIFY(!label->isHidden());
    QVERIFY(label->text().contains("vor.kvt"));
  }

  // + and - zoom about the middle as a wheel notch there does; each arrow
  // moves the map as a drag would, the opposite arrow moves it back.
  void KeysZoomAndPanAsTheWheelAndTheDragDo() {
    TempFolder t;
    WriteDatabases(t / "Database");
    AppState state;
    state.program_folder = t.str();
    gui::MapViewDialog dialog(state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WaitLoaded(dialog);
    gui::MapWidget* map = dialog.map();
    // The keys reach the map as soon as it opens.
    QCOMPARE(dialog.focusWidget(), map);
    const QPointF middle(map->width() / 2.0, map->height() / 2.0);
    auto same = [](const readback::MapView& a, const readback::MapView& b) {
      return std::abs(a.scale - b.scale) < 1e-9 * b.scale && std::abs(a.centre_lat - b.centre_lat) < 1e-9 &&
             std::abs(a.centre_lon - b.centre_lon) < 1e-9;
    };

    struct Zoom {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int notches;
    };
    for (Zoom z : {Zoom{Qt::Key_Plus, Qt::NoModifier, 1}, Zoom{Qt::Key_Plus, Qt::KeypadModifier, 1},
                   Zoom{Qt::Key_Equal, Qt::NoModifier, 1}, Zoom{Qt::Key_Minus, Qt::NoModifier, -1},
                   Zoom{Qt::Key_Minus, Qt::KeypadModifier, -1}}) {
      map->ShowAll();
      map->PanBy({37, -21});  // the middle off the drawing's centre
      QWheelEvent wheel(middle, map->mapToGlobal(middle), {}, {0, 120 * z.notches}, Qt::NoButton, {}, Qt::NoScrollPhase,
                        false);
      QApplication::sendEvent(map, &wheel);
      const readback::MapView by_wheel = map->view();
      map->ShowAll();
      map->PanBy({37, -21});
      const readback::MapView start = map->view();
      QTest::keyClick(map, z.key, z.modifiers);
      QVERIFY2(same(map->view(), by_wheel), qPrintable(QString("key %1").arg(z.key, 0, 16)));
      QVERIFY(z.notches > 0 ? map->view().scale > start.scale : map->view().scale < start.scale);
    }

    struct Pan {
      Qt::Key key, back;
      int north, east;  // which way the middle of the view goes
    };
    for (Pan p : {Pan{Qt::Key_Left, Qt::Key_Right, 0, -1}, Pan{Qt::Key_Right, Qt::Key_Left, 0, 1},
                  Pan{Qt::Key_Up, Qt::Key_Down, 1, 0}, Pan{Qt::Key_Down, Qt::Key_Up, -1, 0}}) {
      map->ShowAll();
      const readback::MapView start = map->view();
      QTest::keyClick(map, p.key);
      const readback::MapView moved = map->view();
      QCOMPARE(moved.scale, start.scale);
      const double north = moved.centre_lat - start.centre_lat, east = moved.centre_lon - start.centre_lon;
      QVERIFY2((north > 0) - (north < 0) == p.north && (east > 0) - (east < 0) == p.east,
               qPrintable(QString("key %1").arg(p.key, 0, 16)));
      // A drag by the same distance the other way undoes it.
      const readback::ScreenPoint was = moved.Project({start.centre_lat, start.centre_lon});
      QTest::mousePress(map, Qt::LeftButton, {}, QPoint(100, 100));
      const QPointF to = QPointF(100, 100) + (middle - QPointF(was.x, was.y));
      QMouseEvent drag(QEvent::MouseMove, to, map->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(map, &drag);
      QTest::mouseRelease(map, Qt::LeftButton, {}, to.toPoint());
      QVERIFY(same(map->view(), start));
      QTest::keyClick(map, p.key);
      QTest::keyClick(map, p.back);
      QVERIFY(same(map->view(), start));
    }
  }

  // The reading runs on another thread while the dialog's event loop turns;
  // a reload asked for meanwhile follows it, none starts beside it.
  void ReadsOffTheWindowThread() {
    TempFolder t;
    WriteDatabases(t / "Database");
    AppState state;
    state.program_folder = t.str();
    HeldLoad held;
    gui::MapViewDialog dialog(state, nullptr, held.Load());
    QSignalSpy loaded(&dialog, &gui::MapViewDialog::Loaded);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(held.Calls() == 1, 60000);

    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(EventLoopTurns());
    QVERIFY(held.Thread() != std::this_thread::get_id());
    QVERIFY(dialog.Loading());
    QCOMPARE(dialog.cursor().shape(), Qt::BusyCursor);
    QVERIFY(dialog.findChild<QLabel*>("lblMapNote")->text().startsWith("Reading"));
    QVERIFY(dialog.map()->drawing().primitives.empty());
    dialog.Reload();
    dialog.Reload();
    QVERIFY(EventLoopTurns());
    QCOMPARE(held.Calls(), 1);

    held.Release();
    WaitLoaded(dialog);
    QCOMPARE(held.Calls(), 2);
    QCOMPARE(loaded.count(), 1);
    QVERIFY(HasLabel(dialog.map()->drawing(), "HOR"));
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(dialog.findChild<QLabel*>("lblMapNote")->isHidden());
  }

  // Closing the map while it reads drops the reading's result.
  void ClosedWhileReading() {
    TempFolder t;
    WriteDatabases(t / "Database");
    AppState state;
    state.program_folder = t.str();
    HeldLoad held;
    {
      gui::MapViewDialog dialog(state, nullptr, held.Load());
      QTRY_VERIFY_WITH_TIMEOUT(held.Calls() == 1, 60000);
    }
    held.Release();
    QVERIFY(EventLoopTurns());
  }

  // From the window: a second click while the map reads starts no second
  // reading and opens no second map; each update's end reads it again. The
  // first drawing is fitted to the map, later ones keep the place the user
  // looks at.
  void TheWindowsMapReadsOnceAndFollowsUpdates() {
    WindowFixture f;
    const fs::path db = f.home / "Database";
    HeldLoad held;
    f.window->SetMapLoad(held.Load());
    int runs = 0;
    f.window->SetAirportRun([&](AppState&, Ui&) {
      if (++runs == 1)
        WriteDatabases(db);
      else
        WriteVors(db, true);
      return RunEnd::Completed;
    });
    auto update = [&] {
      f.Control("cmdWorld")->setEnabled(true);
      f.Control("cmdWorld")->click();
      f.WaitForRunEnd();
    };
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    f.Control("cmdMap")->click();
    QTRY_VERIFY_WITH_TIMEOUT(held.Calls() == 1, 60000);
    QVERIFY(EventLoopTurns());
    f.Control("cmdMap")->click();
    QVERIFY(EventLoopTurns());
    QCOMPARE(f.window->findChildren<gui::MapViewDialog*>().size(), 1);
    QCOMPARE(held.Calls(), 1);
    gui::MapViewDialog* map = OpenMap(f);
    QVERIFY(map->isVisible());
    held.Release();
    WaitLoaded(*map);
    QVERIFY(map->findChild<QLabel*>("lblMapNote")->text().startsWith("Nothing to draw"));

    update();
    WaitLoaded(*map);
    QCOMPARE(held.Calls(), 2);
    const readback::MapDrawing& drawing = map->map()->drawing();
    QVERIFY(HasLabel(drawing, "HOR") && !HasLabel(drawing, "KLO"));
    QVERIFY(map->findChild<QLabel*>("lblMapNote")->isHidden());
    const readback::GeoBox seen = map->map()->view().Visible();
    QVERIFY(seen.south <= drawing.bounds.south && seen.north >= drawing.bounds.north &&
            seen.west <= drawing.bounds.west && seen.east >= drawing.bounds.east);

    map->map()->ZoomBy(2, {10, 10});
    const readback::MapView view = map->map()->view();
    update();
    WaitLoaded(*map);
    QCOMPARE(held.Calls(), 3);
    QVERIFY(HasLabel(map->map()->drawing(), "KLO"));
    QCOMPARE(map->map()->view().scale, view.scale);
    QCOMPARE(map->map()->view().centre_lon, view.centre_lon);

    // Closed, it is not read again; a click opens a new one.
    map->close();
    QTRY_VERIFY_WITH_TIMEOUT(OpenMap(f) == nullptr, 60000);
    update();
    QCOMPARE(held.Calls(), 3);
    f.Control("cmdMap")->click();
    QVERIFY(OpenMap(f));
    WaitLoaded(*OpenMap(f));
    QCOMPARE(held.Calls(), 4);
  }

  // Whatever the scale factor (this test also runs at QT_SCALE_FACTOR=2),
  // the map opens within the room the screen leaves, alone or over the window.
  void OpensWithinTheScreen() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
      QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(),
               qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    WindowFixture f;
    WriteDatabases(f.home / "Database");
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();

    gui::MapViewDialog alone(f.state);
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    QVERIFY2(room.contains(alone.frameGeometry()), qPrintable(QString("%1x%2 in %3x%4")
                                                                  .arg(alone.frameGeometry().width())
                                                                  .arg(alone.frameGeometry().height())
                                                                  .arg(room.width())
                                                                  .arg(room.height())));
    WaitLoaded(alone);
    // The drawing fits the map as it is.
    const readback::GeoBox seen = alone.map()->view().Visible();
    const readback::GeoBox drawn = alone.map()->drawing().bounds;
    QVERIFY(seen.south <= drawn.south && seen.north >= drawn.north && seen.west <= drawn.west &&
            seen.east >= drawn.east);

    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.Control("cmdMap")->click();
    gui::MapViewDialog* over = OpenMap(f);
    QVERIFY(QTest::qWaitForWindowExposed(over));
    QVERIFY(room.contains(over->frameGeometry()));
    WaitLoaded(*over);
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::MapViewTest)
#include "map_view_test.moc"
