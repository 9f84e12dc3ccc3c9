// The map of the sample: every layer drawn, an SVG that parses, a bounding
// box that frames part of it, and the command's PNG.
#include <gtest/gtest.h>

#include "readback/map_drawing.h"
#include "readback/map_painter.h"
#include "readback/sample_databases.h"
#include "readback/svg_canvas.h"
#include "support/temp_folder.h"

namespace kvt::readback {
namespace {

namespace fs = std::filesystem;

// Well-formed enough for a viewer: one root, every element closed in order,
// attribute values quoted, no raw '<' or '&' in text.
bool WellFormed(const std::string& xml, std::string& why) {
  std::vector<std::string> open;
  std::size_t i = xml.find("?>");
  if (xml.rfind("<?xml", 0) != 0 || i == std::string::npos) return why = "no declaration", false;
  i += 2;
  int roots = 0;
  while (i < xml.size()) {
    std::size_t lt = xml.find('<', i);
    std::string text = xml.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
    for (std::size_t amp = text.find('&'); amp != std::string::npos; amp = text.find('&', amp + 1))
      if (text.find(';', amp) == std::string::npos) return why = "bare &", false;
    if (lt == std::string::npos) break;
    std::size_t gt = lt;
    bool quoted = false;
    while (++gt < xml.size() && (quoted || xml[gt] != '>'))
      if (xml[gt] == '"') quoted = !quoted;
    if (gt >= xml.size()) return why = "unclosed tag", false;
    std::string tag = xml.substr(lt + 1, gt - lt - 1);
    if (tag.empty()) return why = "empty tag", false;
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return why = "mismatched </" + tag.substr(1) + ">", false;
      open.pop_back();
    } else if (tag.back() != '/') {
      if (open.empty()) ++roots;
      open.push_back(tag.substr(0, tag.find(' ')));
    } else if (open.empty()) {
      return why = "element outside the root", false;
    }
    i = gt + 1;
  }
  if (!open.empty()) return why = "unclosed <" + open.back() + ">", false;
  if (roots != 1) return why = "not one root", false;
  return true;
}

MapDrawing SampleDrawing() {
  std::vector<std::string> problems;
  MapSources s = ReadMapSources((test::SampleProgramFolder() / "Database").string(), problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  return BuildMapDrawing(s);
}

TEST(MapPreview, SampleSvgParsesWithEveryLayer) {
  MapDrawing d = SampleDrawing();
  std::string svg = MapSvg(d, FitView(d.bounds, 1200, 900));
  std::string why;
  EXPECT_TRUE(WellFormed(svg, why)) << why;
  for (std::size_t l = 0; l < kMapLayerCount; ++l) {
    std::string id = LayerId(static_cast<MapLayer>(l));
    std::size_t at = svg.find("<g id=\"" + id + "\">");
    ASSERT_NE(at, std::string::npos) << id;
    EXPECT_NE(svg.substr(at, 200).find("<poly"), std::string::npos) << id << " is empty";
  }
  // Legend and scale bar.
  EXPECT_NE(svg.find(">VOR</text>"), std::string::npos);
  EXPECT_NE(svg.find(" NM</text>"), std::string::npos);
}

TEST(MapPreview, HiddenLayersAndAreasOutsideTheBoxAreLeftOut) {
  MapDrawing d = SampleDrawing();
  LayerSet layers = kAllLayers;
  layers[static_cast<std::size_t>(MapLayer::Fixes)] = false;
  std::string svg = MapSvg(d, FitView(d.bounds, 800, 600), layers);
  EXPECT_EQ(svg.find("<g id=\"fixes\">"), std::string::npos);
  EXPECT_EQ(svg.find(">Fix</text>"), std::string::npos);

  // Around Seattle: the sample's airports there, none of its European airspaces.
  GeoBox seattle;
  ASSERT_TRUE(ParseBox("47,-123,48.5,-121.5", seattle));
  std::string local = MapSvg(d, FitView(seattle, 800, 600));
  EXPECT_NE(local.find(">KSEA</text>"), std::string::npos);
  std::size_t at = local.find("<g id=\"airspaces\">");
  EXPECT_TRUE(at == std::string::npos || local.substr(at, 30).find("<poly") == std::string::npos);
}

TEST(MapPreview, BoxesAndScaleBars) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"46.5,7.5,48,10", true}, {"-10,-20,10,20", true}, {"48,7.5,46.5,10", false},
                        {"46.5,7.5,48", false},   {"a,b,c,d", false},      {"46.5,7.5,48,10,3", false}};
  for (const Case& c : cases) {
    GeoBox b;
    EXPECT_EQ(ParseBox(c.text, b), c.valid) << c.text;
  }
  MapView v = FitView({47, 8, 48, 9}, 1000, 800);
  double nm = ScaleBarMiles(v);
  double px = nm / 60 * v.scale;
  EXPECT_GT(px, 1000 / 5 / 5.0 - 1);
  EXPECT_LE(px, 1000 / 5 + 1);
  GeoPoint back = v.Unproject(v.Project({47.3, 8.7}));
  EXPECT_NEAR(back.lat, 47.3, 1e-9);
  EXPECT_NEAR(back.lon, 8.7, 1e-9);
}

TEST(MapPreview, CommandWritesSvgAndPng) {
  test::TempFolder t;
  const std::string home = test::SampleProgramFolder().string();
  ASSERT_EQ(test::RunKvtdbCommand({"--home", home, "preview", "--out", (t / "map.svg").string()}), 0);
  EXPECT_NE(test::ReadFile(t / "map.svg").find("<svg"), std::string::npos);
  // A build without cairo (Windows) refuses PNG and says so.
  const int png = test::RunKvtdbCommand(
      {"--home", home, "preview", "--bbox", "46.8,7.9,48.5,11.9", "--out", (t / "map.png").string()}, {}, t / "err");
  if (KVTDB_WRITES_PNG) {
    ASSERT_EQ(png, 0) << test::ReadFile(t / "err");
    EXPECT_EQ(test::ReadFile(t / "map.png").substr(1, 3), "PNG");
  } else {
    EXPECT_EQ(png, 1);
    EXPECT_NE(test::ReadFile(t / "err").find("writes SVG only"), std::string::npos) << test::ReadFile(t / "err");
  }
  EXPECT_EQ(test::RunKvtdbCommand({"--home", home, "preview", "--bbox", "1,2,3", "--out", (t / "x.svg").string()}), 1);
  EXPECT_EQ(test::RunKvtdbCommand({"--home", home, "preview", "--out", (t / "map.gif").string()}), 1);
}

}  // namespace
}  // namespace kvt::readback
