// GeoJSON as RFC 7946 has it: outlines counter-clockwise, nothing across
// 180° (a Multi geometry of the parts on either side), seven decimals, and
// a polygon's own properties; GDAL's ogrinfo reads it where installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "dafif/airspace.h"
#include "dafif/dafif_tables.h"
#include "io/record_writer.h"
#include "readback/antimeridian.h"
#include "readback/dump_formats.h"
#include "readback/sample_databases.h"
#include "readback/scenery_db_decoder.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kvt::readback {
namespace {

namespace fs = std::filesystem;

// Nested arrays of numbers, as GeoJSON coordinates are.
struct Nested {
  double number = 0;
  std::vector<Nested> items;
  bool is_array = false;
};

Nested ParseNested(const std::string& s, std::size_t& i) {
  Nested n;
  if (s[i] == '[') {
    n.is_array = true;
    ++i;
    while (s[i] != ']') {
      n.items.push_back(ParseNested(s, i));
      if (s[i] == ',') ++i;
    }
    ++i;
    return n;
  }
  char* end = nullptr;
  n.number = std::strtod(s.c_str() + i, &end);
  i = static_cast<std::size_t>(end - s.c_str());
  return n;
}

struct ParsedGeometry {
  std::string type;
  Nested coordinates;
};

// The geometries of a FeatureCollection, in order.
std::vector<ParsedGeometry> Geometries(const std::string& json) {
  std::vector<ParsedGeometry> out;
  const std::string key = "\"geometry\":{\"type\":\"";
  for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
    std::size_t type_end = json.find('"', at + key.size());
    ParsedGeometry g;
    g.type = json.substr(at + key.size(), type_end - at - key.size());
    std::size_t c = json.find("\"coordinates\":", type_end) + 14;
    g.coordinates = ParseNested(json, c);
    out.push_back(std::move(g));
  }
  return out;
}

GeoPath Path(const Nested& positions) {
  GeoPath p;
  for (const Nested& pos : positions.items) p.push_back({pos.items.at(1).number, pos.items.at(0).number});
  return p;
}

// The polygons of a Polygon or MultiPolygon, each a list of rings.
std::vector<std::vector<GeoPath>> Polygons(const ParsedGeometry& g) {
  std::vector<std::vector<GeoPath>> out;
  auto one = [&](const Nested& rings) {
    std::vector<GeoPath> polygon;
    for (const Nested& r : rings.items) polygon.push_back(Path(r));
    out.push_back(polygon);
  };
  if (g.type == "Polygon") one(g.coordinates);
  if (g.type == "MultiPolygon")
    for (const Nested& p : g.coordinates.items) one(p);
  return out;
}

// What a client that reads winding needs: each ring closed, within ±180°,
// no edge longer than half the world, exterior counter-clockwise and holes
// clockwise. Returns the summed area of the exteriors (degrees²).
double CheckWinding(const ParsedGeometry& g, const std::string& what) {
  double area = 0;
  for (const std::vector<GeoPath>& polygon : Polygons(g))
    for (std::size_t r = 0; r < polygon.size(); ++r) {
      const GeoPath& ring = polygon[r];
      EXPECT_GE(ring.size(), 4u) << what;
      if (ring.size() < 4) continue;
      EXPECT_TRUE(ring.front().lat == ring.back().lat && ring.front().lon == ring.back().lon) << what << ": not closed";
      for (std::size_t k = 0; k < ring.size(); ++k) {
        EXPECT_LE(std::abs(ring[k].lon), 180.0) << what;
        // Only a ring round a pole runs along it, from 180° to -180°.
        const bool along_a_pole = k > 0 && std::abs(ring[k].lat) == 90 && ring[k].lat == ring[k - 1].lat;
        if (k > 0 && !along_a_pole) {
          EXPECT_LT(std::abs(ring[k].lon - ring[k - 1].lon), 180.0) << what << ": an edge round the world";
        }
      }
      const double a = SignedArea(GeoPath(ring.begin(), ring.end() - 1)) / 2;
      if (r == 0) {
        EXPECT_GT(a, 0) << what << ": exterior ring clockwise";
        area += a;
      } else {
        EXPECT_LT(a, 0) << what << ": hole counter-clockwise";
      }
    }
  return area;
}

std::string GeoJsonOf(const std::vector<Record>& records, std::size_t* features = nullptr) {
  DecodedFile f;
  f.database = "test";
  f.records = records;
  std::ostringstream out;
  std::size_t n = WriteDump(out, f, DumpFormat::GeoJson);
  if (features) *features = n;
  return out.str();
}

Record Shape(Geometry::Type type, GeoPath points) {
  Record r;
  r.kind = "shape";
  r.key = "S";
  r.geometry = {type, std::move(points)};
  return r;
}

TEST(GeoJson, OutlinesAcross180AreCutIntoCounterClockwiseParts) {
  struct Case {
    const char* what;
    GeoPath ring;
    const char* type;
    std::size_t parts;
    double area;  // degrees², as the ring encloses it on the sphere's flat map
  };
  const Case cases[] = {
      {"clockwise square west of 180", {{10, 170}, {20, 170}, {20, 175}, {10, 175}}, "Polygon", 1, 50},
      {"counter-clockwise across 180", {{-20, 178}, {-20, -178}, {-10, -178}, {-10, 178}}, "MultiPolygon", 2, 40},
      {"clockwise across 180", {{-10, 178}, {-10, -178}, {-20, -178}, {-20, 178}}, "MultiPolygon", 2, 40},
      // A C open to the east whose two arms cross 180°: three parts.
      {"C across 180 twice",
       {{0, 170}, {0, -170}, {2, -170}, {2, 175}, {8, 175}, {8, -170}, {10, -170}, {10, 170}},
       "MultiPolygon",
       3,
       110},
      {"touching 180 from the west", {{0, 170}, {0, 180}, {5, 180}, {5, 170}}, "Polygon", 1, 50},
      {"from -180 eastward", {{0, -180}, {5, -180}, {5, -170}, {0, -170}}, "Polygon", 1, 50},
  };
  for (const Case& c : cases) {
    std::string json = GeoJsonOf({Shape(Geometry::Type::Polygon, c.ring)});
    std::vector<ParsedGeometry> g = Geometries(json);
    ASSERT_EQ(g.size(), 1u) << c.what;
    EXPECT_EQ(g[0].type, c.type) << c.what << "\n" << json;
    EXPECT_EQ(Polygons(g[0]).size(), c.parts) << c.what << "\n" << json;
    EXPECT_NEAR(CheckWinding(g[0], c.what), c.area, 1e-6) << c.what << "\n" << json;
  }
}

TEST(GeoJson, RingsRoundAPoleAndLinesAcross180) {
  // Round the north pole, westward as given: closed through the pole.
  GeoPath arctic;
  for (int lon = 180; lon > -180; lon -= 30) arctic.push_back({80, static_cast<double>(lon)});
  std::vector<ParsedGeometry> g = Geometries(GeoJsonOf({Shape(Geometry::Type::Polygon, arctic)}));
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].type, "Polygon");
  EXPECT_NEAR(CheckWinding(g[0], "arctic"), 360.0 * 10, 1e-6);

  GeoPath antarctic;
  for (int lon = -170; lon < 180; lon += 20) antarctic.push_back({-70, static_cast<double>(lon)});
  g = Geometries(GeoJsonOf({Shape(Geometry::Type::Polygon, antarctic)}));
  ASSERT_EQ(g.size(), 1u);
  EXPECT_NEAR(CheckWinding(g[0], "antarctic"), 360.0 * 20, 1e-6);

  // An airway from Fiji eastward to Samoa, and one that only touches 180°.
  g = Geometries(GeoJsonOf(
      {Shape(Geometry::Type::Line, {{-18, 178}, {-14, -172}}), Shape(Geometry::Type::Line, {{-18, 170}, {-14, 180}})}));
  ASSERT_EQ(g.size(), 2u);
  ASSERT_EQ(g[0].type, "MultiLineString");
  ASSERT_EQ(g[0].coordinates.items.size(), 2u);
  GeoPath west = Path(g[0].coordinates.items[0]), east = Path(g[0].coordinates.items[1]);
  EXPECT_EQ(west.back().lon, 180);
  EXPECT_EQ(east.front().lon, -180);
  EXPECT_NEAR(west.back().lat, -18 + 4 * 2.0 / 10, 1e-9);
  EXPECT_EQ(west.back().lat, east.front().lat);
  EXPECT_EQ(g[1].type, "LineString");
}

TEST(GeoJson, SevenDecimalsAtEveryLongitude) {
  struct Case {
    GeoPoint p;
    const char* position;
  };
  const Case cases[] = {{{-33.8688197, 151.2092955}, "[151.2092955,-33.8688197]"},
                        {{47.5, -122.3088}, "[-122.3088,47.5]"},
                        {{0, -179.9999999}, "[-179.9999999,0]"},
                        {{-0.00000001, 8}, "[8,0]"}};
  for (const Case& c : cases) {
    std::string json = GeoJsonOf({Shape(Geometry::Type::Point, {c.p})});
    EXPECT_NE(json.find(std::string("\"coordinates\":") + c.position), std::string::npos) << json;
  }
}

TEST(GeoJson, APolygonCarriesItsOwnPropertiesNotItsFirstVertexs) {
  RecordWriter w;
  const float corners[4][2] = {{47.0f, 8.0f}, {47.0f, 8.01f}, {47.01f, 8.01f}, {47.01f, 8.0f}};
  for (int v = 0; v < 4; ++v)
    scenery::WritePolyRecord(w, {v == 0 ? "M" : "L", 7, corners[v][0], corners[v][1], 0, "P"});
  DecodedFile poly;
  poly.database = "Poly.kvt";
  DecodePolyDb(w.bytes(), poly);
  ASSERT_EQ(poly.records.size(), 4u);
  std::ostringstream out;
  EXPECT_EQ(WriteDump(out, poly, DumpFormat::GeoJson), 1u) << "four records, one feature";
  const std::string json = out.str();
  EXPECT_NE(json.find("\"properties\":{\"record\":\"polygon\",\"key\":\"POLY 7\",\"Number\":7,\"Tag\":\"P\"}"),
            std::string::npos)
      << json;
  EXPECT_EQ(json.find("\"Lat\""), std::string::npos) << json;
  // The other formats still show every vertex as it is stored.
  std::ostringstream rows;
  EXPECT_EQ(WriteDump(rows, poly, DumpFormat::Csv), 4u);
  EXPECT_NE(rows.str().find("vertex,POLY 7,,M,7,"), std::string::npos) << rows.str();
}

// An airspace across 180° written to airspace.kvt, dumped by kvtdb.
fs::path AirspaceAcross180(const fs::path& folder) {
  RecordWriter w;
  dafif::AirspaceHeader h;
  h.Number = 1;
  h.Ident = "NFFFX";
  h.TextB = "NADI FIR";
  h.TextE = "A";
  // Clockwise, as the source may give it; two of its edges cross 180°.
  const GeoPath ring{{-10, 174}, {-10, -175}, {-25, -175}, {-25, 174}};
  h.PointCount = static_cast<std::int16_t>(ring.size() - 1);
  dafif::WriteAirspaceHeader(w, h);
  for (const GeoPoint& p : ring) dafif::WriteAirspacePoint(w, {static_cast<float>(p.lat), static_cast<float>(p.lon)});
  fs::path kvt = folder / "airspace.kvt";
  test::WriteFile(kvt, std::string(w.bytes().begin(), w.bytes().end()));
  fs::path out = folder / "airspace.geojson";
  EXPECT_EQ(test::RunKvtdbCommand({"dump", kvt.string(), "--format", "geojson", "--out", out.string()}), 0);
  return out;
}

TEST(GeoJson, AnAirspaceAcross180FromTheCommand) {
  test::TempFolder t;
  const std::string json = test::ReadFile(AirspaceAcross180(t.path()));
  std::vector<ParsedGeometry> g = Geometries(json);
  ASSERT_EQ(g.size(), 1u) << json;
  EXPECT_EQ(g[0].type, "MultiPolygon") << json;
  EXPECT_NEAR(CheckWinding(g[0], "NADI FIR"), 11.0 * 15, 1e-3) << json;
  EXPECT_NE(json.find("\"TextB\":\"NADI FIR\""), std::string::npos);
}

// GDAL's ogrinfo, where it is installed (Debian's gdal-bin).
fs::path Ogrinfo() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
#ifdef _WIN32
  const char sep = ';';
  const char* name = "ogrinfo.exe";
#else
  const char sep = ':';
  const char* name = "ogrinfo";
#endif
  for (std::size_t at = 0; at <= dirs.size();) {
    std::size_t end = std::min(dirs.find(sep, at), dirs.size());
    fs::path candidate = fs::path(dirs.substr(at, end - at)) / name;
    std::error_code ec;
    if (end > at && fs::is_regular_file(candidate, ec)) return candidate;
    at = end + 1;
  }
  return {};
}

TEST(GeoJson, OgrinfoReadsTheAirspaceAcross180AndTheSample) {
  const fs::path ogrinfo = Ogrinfo();
  if (ogrinfo.empty()) GTEST_SKIP() << "ogrinfo is not installed (gdal-bin)";
  test::TempFolder t;
  const fs::path geojson = AirspaceAcross180(t.path());
  test::ProcessResult r = test::RunProcess(ogrinfo.string(), {"-ro", "-al", geojson.string()}, {}, t / "info");
  const std::string info = test::ReadFile(t / "info");
  ASSERT_EQ(r.status, 0) << r.err << info;
  EXPECT_NE(info.find("Feature Count: 1"), std::string::npos) << info;
  EXPECT_NE(info.find("MULTIPOLYGON ((("), std::string::npos) << info;
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;

  // Every database of the sample with shapes.
  const fs::path db = test::SampleProgramFolder() / "Database";
  for (const char* file : {"airspace.kvt", "Poly.kvt", "vicways.kvt", "Airport.kvt", "sid.kvt"}) {
    const fs::path out = t / (std::string(file) + ".geojson");
    ASSERT_EQ(test::RunKvtdbCommand({"dump", (db / file).string(), "--format", "geojson", "--out", out.string()}), 0);
    r = test::RunProcess(ogrinfo.string(), {"-ro", "-al", "-so", out.string()}, {}, t / "info");
    EXPECT_EQ(r.status, 0) << file << ": " << r.err;
    EXPECT_NE(test::ReadFile(t / "info").find("Feature Count: "), std::string::npos) << file;
    EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << file << ": " << r.err;
  }
}

}  // namespace
}  // namespace kvt::readback
