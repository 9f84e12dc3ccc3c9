// The map model: the drawing read off the window's thread and handed back
// through it, the scene a view paints, zoom about the pointer, keys as the
// wheel and drags, the map's wrap at 180° and the layer switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "fake_view.h"
#include "map_model.h"
#include "map_window_view.h"
#include "window_texts.h"

namespace kvt::test {
namespace {

using readback::ScreenPoint;

struct FakeMapWindow : desktop::MapWindowView {
  int repaints = 0;
  std::string note;
  bool busy = false;
  int readings = 0;
  void Repaint() override { ++repaints; }
  void SetNote(const std::string& text) override { note = text; }
  void SetBusy(bool b) override { busy = b; }
  void ReadingEnded() override { ++readings; }
};

// Two VORs and an airspace around them, without databases.
readback::MapDrawing SmallDrawing() {
  readback::MapDrawing d;
  readback::Primitive area;
  area.kind = readback::Primitive::Kind::Polygon;
  area.layer = readback::MapLayer::Airspaces;
  area.points = {{47.1, 8.2}, {47.9, 8.2}, {47.9, 8.9}, {47.1, 8.9}};
  area.style.fill = readback::Colour{0, 0, 255};
  area.box = {47.1, 8.2, 47.9, 8.9};
  d.primitives.push_back(area);
  for (auto [lat, lon] : {std::pair{47.25, 8.6}, {47.7, 8.4}}) {
    readback::Primitive vor;
    vor.kind = readback::Primitive::Kind::Symbol;
    vor.layer = readback::MapLayer::Vors;
    vor.symbol = readback::Symbol::Hexagon;
    vor.points = {{lat, lon}};
    vor.box = {lat, lon, lat, lon};
    d.primitives.push_back(vor);
  }
  d.bounds = {47.1, 8.2, 47.9, 8.9};
  return d;
}

struct MapFixture {
  FakeView window;  // its posted calls are the window's thread
  std::thread::id read_on;
  int reads = 0;
  readback::MapDrawing next = SmallDrawing();
  desktop::MapModel map{"db",
                        [this](const std::string&) {
                          read_on = std::this_thread::get_id();
                          ++reads;
                          return next;
                        },
                        [this](std::function<void()> call) { window.Post(std::move(call)); }};
  FakeMapWindow view;
  MapFixture() {
    map.Attach(&view);
    map.Resize(400, 300);
    window.PumpUntil([&] { return !map.Loading(); });
  }
  // The airspace's shapes among the scene's paths: the closed ones of its fill.
  std::size_t AirspacePaths() const {
    const desktop::MapScene scene = map.Scene();
    return static_cast<std::size_t>(std::count_if(scene.begin(), scene.end(), [](const desktop::SceneItem& i) {
      return i.kind == desktop::SceneItem::Kind::Path && i.closed && i.style.fill && i.style.fill->b == 255 &&
             i.style.fill->r == 0;
    }));
  }
};

TEST(MapModel, ReadsOffTheWindowsThreadAndFitsTheFirstDrawing) {
  MapFixture f;
  EXPECT_NE(f.read_on, std::this_thread::get_id());
  EXPECT_EQ(f.view.readings, 1);
  EXPECT_FALSE(f.view.busy);
  EXPECT_EQ(f.view.note, "");
  const readback::GeoBox seen = f.map.view().Visible();
  const readback::GeoBox drawn = f.map.drawing().bounds;
  EXPECT_TRUE(seen.south <= drawn.south && seen.north >= drawn.north && seen.west <= drawn.west &&
              seen.east >= drawn.east);

  // A reading while one runs is followed by one more; an empty drawing says so.
  f.next = {};
  f.map.Reload();
  EXPECT_TRUE(f.view.busy);
  EXPECT_EQ(f.view.note, desktop::kMapReading);
  f.map.Reload();
  f.window.PumpUntil([&] { return !f.map.Loading(); });
  EXPECT_EQ(f.reads, 3);
  EXPECT_EQ(f.view.note, desktop::kMapEmpty);
}

TEST(MapModel, TheSceneFollowsTheLayerSwitches) {
  MapFixture f;
  ASSERT_EQ(f.map.Layers().size(), readback::kMapLayerCount);
  EXPECT_EQ(f.map.Layers()[0].name, "Airspaces");
  EXPECT_EQ(f.map.Layers()[0].id, "airspaces");
  EXPECT_EQ(f.AirspacePaths(), 1u);
  const int repaints = f.view.repaints;
  f.map.SetLayerVisible(readback::MapLayer::Airspaces, false);
  EXPECT_GT(f.view.repaints, repaints);
  EXPECT_EQ(f.AirspacePaths(), 0u);
  EXPECT_FALSE(f.map.Layers()[0].on);
}

TEST(MapModel, ZoomKeysDragsAndTheWrap) {
  MapFixture f;
  const ScreenPoint at{120, 80};
  const readback::GeoPoint before = f.map.view().Unproject(at);
  const double scale = f.map.view().scale;
  f.map.Wheel(1, at);
  EXPECT_GT(f.map.view().scale, scale);
  const readback::GeoPoint after = f.map.view().Unproject(at);
  EXPECT_NEAR(after.lat, before.lat, 1e-9);
  EXPECT_NEAR(after.lon, before.lon, 1e-9);

  auto same = [](const readback::MapView& a, const readback::MapView& b) {
    return std::abs(a.scale - b.scale) < 1e-9 && std::abs(a.centre_lat - b.centre_lat) < 1e-9 &&
           std::abs(a.centre_lon - b.centre_lon) < 1e-9;
  };
  // + and - as a wheel notch over the middle.
  for (auto [key, notches] : {std::pair{desktop::MapKey::Plus, 1.0}, {desktop::MapKey::Minus, -1.0}}) {
    const readback::MapView start = f.map.view();
    f.map.Wheel(notches, {200, 150});
    const readback::MapView by_wheel = f.map.view();
    f.map.ZoomBy(notches > 0 ? 1 / 1.25 : 1.25, {200, 150});
    EXPECT_TRUE(same(f.map.view(), start));
    f.map.Key(key);
    EXPECT_TRUE(same(f.map.view(), by_wheel));
  }
  // An arrow as a drag of an eighth of the shorter side: Left shows more of the west.
  const readback::MapView start = f.map.view();
  f.map.Key(desktop::MapKey::Left);
  const readback::MapView by_key = f.map.view();
  EXPECT_LT(by_key.centre_lon, start.centre_lon);
  f.map.Key(desktop::MapKey::Right);
  EXPECT_TRUE(same(f.map.view(), start));
  f.map.DragStart({100, 100});
  f.map.DragTo({100 + 300 / 8.0, 100});
  EXPECT_TRUE(same(f.map.view(), by_key));

  // A full turn east shows the same.
  f.map.PanBy({-360 * f.map.view().coslat * f.map.view().scale, 0});
  EXPECT_NEAR(f.map.view().centre_lon, by_key.centre_lon, 1e-6);
}

}  // namespace
}  // namespace kvt::test
