// The map of the sample: every layer drawn, an SVG that parses, a bounding
// box that frames part of it, and the command's PNG; the chart's labels,
// graticule, hatching and legend panel; shapes across 180°.
#include <gtest/gtest.h>

#include <regex>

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
    BoxError error;
    double east;  // when valid
  };
  const Case cases[] = {{"46.5,7.5,48,10", BoxError::None, 10},
                        {"-10,-20,10,20", BoxError::None, 20},
                        {"-25,170,-10,-170", BoxError::None, 190},  // across 180°
                        {"48,7.5,46.5,10", BoxError::SouthAboveNorth, 0},
                        {"7.9,46.8,11.9,48.5", BoxError::None, 48.5},  // W,S,E,N reads as a box in the Arabian sea
                        {"46.8,7.9,48.5,7.9", BoxError::NoWidth, 0},
                        {"-95,0,10,20", BoxError::OutOfRange, 0},
                        {"0,0,10,200", BoxError::OutOfRange, 0},
                        {"46.5,7.5,48", BoxError::NotFourNumbers, 0},
                        {"a,b,c,d", BoxError::NotFourNumbers, 0},
                        {"46.5,7.5,48,10,3", BoxError::NotFourNumbers, 0}};
  for (const Case& c : cases) {
    GeoBox b;
    EXPECT_EQ(ParseBoxText(c.text, b), c.error) << c.text;
    if (c.error == BoxError::None) {
      EXPECT_EQ(b.east, c.east) << c.text;
    }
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
  EXPECT_EQ(test::RunKvtdbCommand({"--home", home, "preview", "--bbox", "1,2,3", "--out", (t / "x.svg").string()}), 2);
  EXPECT_EQ(test::RunKvtdbCommand({"--home", home, "preview", "--out", (t / "map.gif").string()}), 2);
}

// Texts the painter wrote, with where and how large.
struct SvgText {
  double x, y, size;
  std::string text;
};
std::vector<SvgText> Texts(const std::string& svg) {
  static const std::regex kText(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" font-size="([0-9.]+)"[^>]*>([^<]*)</text>)re");
  std::vector<SvgText> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kText); it != std::sregex_iterator(); ++it)
    out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
  return out;
}

// No two texts of the labels layer cover one another (a glyph is taken as
// 0.55 of the size wide, a little less than the painter keeps free).
void ExpectNoOverlap(const std::string& svg) {
  std::size_t from = svg.find("<g id=\"labels\">");
  ASSERT_NE(from, std::string::npos);
  std::vector<SvgText> texts = Texts(svg.substr(from, svg.find("</g>", from) - from));
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const SvgText &a = texts[i], &b = texts[j];
      const double aw = 0.55 * a.size * static_cast<double>(a.text.size());
      const double bw = 0.55 * b.size * static_cast<double>(b.text.size());
      const bool apart = a.x + aw <= b.x || b.x + bw <= a.x || a.y <= b.y - 0.75 * b.size || b.y <= a.y - 0.75 * a.size;
      EXPECT_TRUE(apart) << a.text << " over " << b.text;
    }
}

Record Airspace(const std::string& name, const std::string& cls, std::vector<GeoPoint> ring) {
  Record r;
  r.kind = "airspace";
  r.key = name;
  r.fields = {{"TextB", name}, {"TextE", cls}};
  r.geometry = {Geometry::Type::Polygon, std::move(ring)};
  return r;
}

TEST(MapPreview, TheSampleAsAChart) {
  MapDrawing d = SampleDrawing();
  bool partial = false;
  GeoBox extent = ChartExtent(d, partial);
  // Seattle to Vienna is too wide to read: the chart opens on Europe.
  EXPECT_TRUE(partial);
  EXPECT_GT(extent.west, 0);
  EXPECT_LT(extent.east, 20);
  ChartOptions options;
  options.legend_width = 230;
  options.note = {"A note under the legend"};
  MapView v = FitView(extent, 1190, 900);
  PaintCount count;
  std::string svg = MapSvg(d, v, kAllLayers, options, &count);
  std::string why;
  EXPECT_TRUE(WellFormed(svg, why)) << why;
  EXPECT_NE(svg.find("width=\"1420.00\""), std::string::npos);
  EXPECT_LT(count.shapes, d.primitives.size()) << "Seattle is not drawn";
  EXPECT_GT(count.labels, 10u);

  std::vector<SvgText> texts = Texts(svg);
  auto text_at = [&](const std::string& t) {
    auto it = std::find_if(texts.begin(), texts.end(), [&](const SvgText& s) { return s.text == t; });
    return it == texts.end() ? nullptr : &*it;
  };
  // Airspaces named with their class; restricted areas hatched in red, warning areas apart.
  for (const char* t : {"KLOSTERWIL CTR", "CLASS C", "SCHWARZHORN RESTRICTED", "RESTRICTED", "WARNING"})
    EXPECT_NE(text_at(t), nullptr) << t;
  EXPECT_NE(svg.find("<pattern id=\"hatch-d21414\""), std::string::npos);
  EXPECT_NE(svg.find("fill=\"url(#hatch-d21414)\""), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#eb8200\" stroke-width=\"1.50\" stroke-dasharray"), std::string::npos);
  // A graticule with its degrees.
  EXPECT_NE(svg.find("<g id=\"graticule\">"), std::string::npos);
  EXPECT_NE(text_at("47\u00b0N"), nullptr);
  EXPECT_NE(text_at("10\u00b0E"), nullptr);
  // The legend and the note in the panel right of the map.
  for (const char* t : {"Legend", "VOR", "Restricted, danger, prohibited", "Warning area", "A note under the legend"}) {
    ASSERT_NE(text_at(t), nullptr) << t;
    EXPECT_GE(text_at(t)->x, v.width) << t;
  }
  ExpectNoOverlap(svg);
}

TEST(MapPreview, CrowdedLabelsAreLeftOutNotOverlapped) {
  MapSources s;
  s.airports = DecodedFile{};
  for (int k = 0; k < 60; ++k) {
    Record r;
    r.kind = "airport";
    r.key = "A" + std::to_string(k);
    r.fields = {{"Icao", "K" + std::to_string(1000 + k)}};
    r.geometry = {Geometry::Type::Point, {{47 + (k % 6) * 0.002, 8 + (k / 6) * 0.003}}};
    s.airports->records.push_back(r);
  }
  MapDrawing d = BuildMapDrawing(s);
  PaintCount count;
  std::string svg = MapSvg(d, FitView({46.9, 7.9, 47.1, 8.1}, 800, 600), kAllLayers, {}, &count);
  EXPECT_EQ(count.shapes, 60u);
  EXPECT_GT(count.labels, 0u);
  EXPECT_LT(count.labels, 30u);
  ExpectNoOverlap(svg);
}

TEST(MapPreview, ShapesAcross180AreDrawnWhole) {
  MapSources s;
  s.airspaces = DecodedFile{};
  s.airspaces->records.push_back(Airspace("NADI FIR", "A", {{-10, 174}, {-10, -175}, {-25, -175}, {-25, 174}}));
  s.victor = DecodedFile{};
  Record airway;
  airway.kind = "segment";
  airway.fields = {{"Label", "V1"}};
  airway.geometry = {Geometry::Type::Line, {{-18, 178}, {-14, -172}}};
  s.victor->records.push_back(airway);
  MapDrawing d = BuildMapDrawing(s);
  ASSERT_EQ(d.primitives.size(), 2u);
  for (const Primitive& p : d.primitives) EXPECT_LT(p.box.east - p.box.west, 20) << p.label;
  EXPECT_NEAR(d.bounds.west, 174, 1e-9);
  EXPECT_NEAR(d.bounds.east, 188, 1e-9);

  // Framed whole, and seen from either side of 180° (a box west > east).
  GeoBox across, east_side;
  ASSERT_TRUE(ParseBox("-30,170,0,-170", across));
  ASSERT_TRUE(ParseBox("-30,-178,0,-170", east_side));
  for (const GeoBox& box : {d.bounds, across, east_side}) {
    MapView v = FitView(box, 800, 600);
    PaintCount count;
    std::string svg = MapSvg(d, v, kAllLayers, {}, &count);
    EXPECT_EQ(count.shapes, 2u);
    std::size_t at = svg.find("<g id=\"airspaces\">");
    ASSERT_NE(at, std::string::npos);
    std::string polygon = svg.substr(at, svg.find("</g>", at) - at);
    // Drawn where the box shows it, not as a band round the world.
    static const std::regex kX(R"re([ "](-?[0-9.]+),-?[0-9.]+)re");
    double lo = 1e9, hi = -1e9;
    for (auto it = std::sregex_iterator(polygon.begin(), polygon.end(), kX); it != std::sregex_iterator(); ++it)
      lo = std::min(lo, std::stod((*it)[1])), hi = std::max(hi, std::stod((*it)[1]));
    EXPECT_LT(hi - lo, 11 * v.coslat * v.scale + 1);
  }
}

TEST(MapPreview, DegreesAndAirspaceTypes) {
  struct Degrees {
    double value;
    const char* lat;
    const char* lon;
  };
  const Degrees degrees[] = {{47, "47\u00b0N", "47\u00b0E"},    {-33.5, "33.5\u00b0S", "33.5\u00b0W"},
                             {0, "0\u00b0", "0\u00b0"},         {190, "190\u00b0N", "170\u00b0W"},
                             {-180, "180\u00b0S", "180\u00b0"}, {0.25, "0.25\u00b0N", "0.25\u00b0E"}};
  for (const Degrees& c : degrees) {
    if (std::abs(c.value) <= 90) {
      EXPECT_EQ(LatitudeText(c.value), c.lat) << c.value;
    }
    EXPECT_EQ(LongitudeText(c.value), c.lon) << c.value;
  }
  struct Type {
    const char* cls;
    const char* name;
    AirspaceType type;
  };
  const Type types[] = {{"C", "ZURICH TMA", AirspaceType::Controlled},
                        {"D", "BUCHENAU CTR", AirspaceType::Controlled},
                        {"D", "LIMA DANGER AREA", AirspaceType::Restricted},
                        {"R", "SCHWARZHORN", AirspaceType::Restricted},
                        {"P", "AREA 51", AirspaceType::Restricted},
                        {"", "SOME PROHIBITED AREA", AirspaceType::Restricted},
                        {"W", "GLATTALP GLIDING", AirspaceType::Warning},
                        {"", "W-122 WARNING", AirspaceType::Warning},
                        {"", "MOA", AirspaceType::Other}};
  for (const Type& c : types) EXPECT_EQ(AirspaceTypeOf(c.cls, c.name), c.type) << c.name;
}

TEST(MapPreview, CommandLayersSizesPdfAndBoxes) {
  test::TempFolder t;
  const std::string home = test::SampleProgramFolder().string();
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home, "preview"});
    return test::RunKvtdbCommand(args, {}, t / "err");
  };
  ASSERT_EQ(run({"--layers", "airports,vors", "--size", "800x600", "--out", (t / "a.svg").string()}), 0);
  std::string svg = test::ReadFile(t / "a.svg");
  EXPECT_NE(svg.find("width=\"800.00\" height=\"600.00\""), std::string::npos);
  EXPECT_NE(svg.find("<g id=\"airports\">"), std::string::npos);
  EXPECT_EQ(svg.find("<g id=\"airspaces\">"), std::string::npos);
  // The default opens on the densest part and says so.
  EXPECT_NE(test::ReadFile(t / "err").find("densest part"), std::string::npos) << test::ReadFile(t / "err");

  // "N shapes" counts what the area shows.
  ASSERT_EQ(run({"--bbox", "47,-123,48.5,-121.5", "--out", (t / "s.svg").string()}), 0);
  const std::string seattle = test::ReadFile(t / "err");
  ASSERT_EQ(run({"--bbox", "-90,-180,90,180", "--out", (t / "w.svg").string()}), 0);
  const std::string world = test::ReadFile(t / "err");
  auto shapes = [](const std::string& said) { return std::stoi(said.substr(said.find(" (") + 2)); };
  EXPECT_LT(shapes(seattle), shapes(world)) << seattle << world;

  struct Refusal {
    std::vector<std::string> args;
    const char* says;
  };
  const Refusal refusals[] = {{{"--bbox", "48.5,7.9,46.8,11.9"}, "the order is S,W,N,E"},
                              {{"--bbox", "46.8,7.9,48.5,200"}, "the order is S,W,N,E"},
                              {{"--layers", "airports,roads"}, "unknown layer 'roads'"},
                              {{"--size", "20x20"}, "WIDTHxHEIGHT"},
                              {{"--size", "wide"}, "WIDTHxHEIGHT"}};
  for (const Refusal& r : refusals) {
    std::vector<std::string> args = r.args;
    args.insert(args.end(), {"--out", (t / "r.svg").string()});
    EXPECT_EQ(run(args), 2) << r.says;
    EXPECT_NE(test::ReadFile(t / "err").find(r.says), std::string::npos) << test::ReadFile(t / "err");
    EXPECT_FALSE(fs::exists(t / "r.svg"));
  }
  // A box across 180° is taken; the sample has nothing there, which is said.
  EXPECT_EQ(run({"--bbox", "-30,170,0,-170", "--out", (t / "x.svg").string()}), 1);
  EXPECT_NE(test::ReadFile(t / "err").find("nothing lies in"), std::string::npos) << test::ReadFile(t / "err");

  if (KVTDB_WRITES_PNG) {
    ASSERT_EQ(run({"--out", (t / "map.pdf").string()}), 0) << test::ReadFile(t / "err");
    EXPECT_EQ(test::ReadFile(t / "map.pdf").substr(0, 5), "%PDF-");
  }
}

}  // namespace
}  // namespace kvt::readback
