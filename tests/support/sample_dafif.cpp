#include "support/sample_dafif.h"

#include <cmath>
#include <filesystem>

#include "support/temp_folder.h"

namespace kvt::test {

namespace {

// A point at a bearing and distance (nautical miles) from another, flat.
Point At(Point c, double bearing, double nm) {
  constexpr double kRad = 3.14159265358979323846 / 180;
  double dlat = nm * std::cos(bearing * kRad) / 60;
  double dlon = nm * std::sin(bearing * kRad) / 60 / std::cos(c.lat * kRad);
  return {c.lat + dlat, c.lon + dlon};
}

BoundarySpec Line(char shape, Point from, Point to) {
  BoundarySpec s;
  s.shape = shape;
  s.first = from;
  s.second = to;
  return s;
}

BoundarySpec Arc(char shape, Point centre, double nm, double from_bearing, double to_bearing) {
  BoundarySpec s;
  s.shape = shape;
  s.first = At(centre, from_bearing, nm);
  s.second = At(centre, to_bearing, nm);
  s.centre = centre;
  s.radius = nm;
  return s;
}

BoundarySpec Circle(Point centre, double nm) {
  BoundarySpec s;
  s.shape = 'C';
  s.centre = centre;
  s.radius = nm;
  return s;
}

// A closed chain of straight segments through the corners.
std::vector<BoundarySpec> Polygon(char shape, const std::vector<Point>& corners) {
  std::vector<BoundarySpec> out;
  for (std::size_t i = 0; i < corners.size(); ++i)
    out.push_back(Line(shape, corners[i], corners[(i + 1) % corners.size()]));
  return out;
}

std::vector<NavaidSpec> SampleNavaids() {
  return {
      {"ALB", '4', "SZ", "ALBISTAL", "LS", NavaidFreq(114.85, 'M'), 47.2506, 8.5031, "02310"},
      {"TRA", '2', "SZ", "TRASADINGEN", "LS", NavaidFreq(117.4, 'M'), 47.6844, 8.4372, "01470"},
      {"HOR", '1', "SZ", "HORNWALD", "LS", NavaidFreq(112.1, 'M'), 47.0519, 8.9542, "03020"},
      {"ZE", '5', "SZ", "ZELG", "LS", NavaidFreq(345, 'K'), 47.4022, 8.6011, "01510"},
      {"WIL", '7', "SZ", "WILDHAUS NDB-DME", "LS", NavaidFreq(396.5, 'K'), 47.2033, 9.3019, "03350"},
      {"DUR", '3', "SZ", "DURNTEN TACAN", "LS", NavaidFreq(1133, 'X'), 47.3217, 8.8550, "01640"},
      {"ALD", '9', "SZ", "ALTDORF DME", "LS", NavaidFreq(108.6, 'M'), 46.8861, 8.6394, "01480"},
      {"ARB", '4', "AU", "ARLBERG", "LO", NavaidFreq(115.7, 'M'), 47.1294, 10.2117, "05610"},
      {"TAN", '4', "GM", "TANNHEIM", "ED", NavaidFreq(116.2, 'M'), 47.6400, 9.9903, "02260"},
      {"LBN", '5', "GM", "LINDENBERG", "ED", NavaidFreq(401, 'K'), 47.5997, 9.8892, "02430"},
  };
}

std::vector<AirspaceSpec> SampleAirspaces() {
  std::vector<AirspaceSpec> a;

  Point ctr{47.4583, 8.5481};
  a.push_back(
      {"SZ00001", "LSZX", 1, "KLOSTERWIL CTR", "KLOSTERWIL TOWER", "118.100 M", "C", "SFC", "D", "MSL", "FL040", {}});
  a.back().segments = {Circle(ctr, 5)};

  // Straight sides, great circle and rhumb line.
  a.push_back({"SZ00002",
               "LSZX",
               2,
               "KLOSTERWIL TMA 1",
               "KLOSTERWIL APPROACH",
               "120.750 M",
               "C",
               "FL040",
               "C",
               "MSL",
               "FL195",
               {}});
  a.back().segments = Polygon('G', {{47.60, 8.40}, {47.65, 8.90}, {47.20, 9.10}, {47.05, 8.60}, {47.25, 8.30}});
  a.back().segments[2].shape = 'H';

  // Announced without boundary records: never written.
  a.push_back({"SZ00005",
               "LSZX",
               5,
               "KLOSTERWIL TMA 2",
               "KLOSTERWIL APPROACH",
               "120.750 M",
               "C",
               "FL070",
               "C",
               "MSL",
               "FL195",
               {}});

  // A ring sector: the outer arc clockwise, the inner one back counter-clockwise.
  Point tma{47.3000, 8.7000};
  a.push_back(
      {"SZ00003", "LSZY", 3, "BUCHENAU CTR", "BUCHENAU TOWER", "119.225 M", "D", "SFC", "D", "MSL", "05000", {}});
  a.back().segments = {Arc('R', tma, 12, 30, 150), Line('G', At(tma, 150, 12), At(tma, 150, 6)),
                       Arc('L', tma, 6, 150, 30), Line('G', At(tma, 30, 6), At(tma, 30, 12))};

  // Sectors across north: counter-clockwise and clockwise.
  Point r{47.1000, 8.2000};
  a.push_back(
      {"SZ00004", "LSRX", 4, "SCHWARZHORN RESTRICTED", "SCHWARZHORN OPS", "", "R", "SFC", "R", "MSL", "FL100", {}});
  a.back().segments = {Arc('L', r, 6, 40, 320), Line('G', At(r, 320, 6), r), Line('G', r, At(r, 40, 6))};
  Point g{46.9500, 8.9000};
  a.push_back(
      {"SZ00006", "LSRX", 6, "GLATTALP GLIDING", "GLATTALP GLIDING", "122.475 M", "W", "SFC", "W", "MSL", "FL130", {}});
  a.back().segments = {Arc('R', g, 4, 320, 40), Line('G', At(g, 40, 4), g), Line('G', g, At(g, 320, 4))};
  return a;
}

std::vector<MsaSpec> SampleMsas() {
  std::vector<MsaSpec> out;
  const struct {
    const char* a;
    const char* b;
    double lat, lon;
    const char* c;
  } sectors[] = {
      {"LSZX01", "ALB  ", 47.2506, 8.5031, "0780 25"},  {"LSZX02", "ZE   ", 47.4022, 8.6011, "0680 25"},
      {"LSZY01", "HOR  ", 47.0519, 8.9542, "1020 25"},  {"LSZY02", "WIL  ", 47.2033, 9.3019, "1310 25"},
      {"LOXX01", "ARB  ", 47.1294, 10.2117, "3120 25"}, {"EDXX01", "TAN  ", 47.6400, 9.9903, "1890 25"},
  };
  for (const auto& s : sectors) {
    MsaSpec m;
    m.textA = s.a;
    m.textB = s.b;
    for (int i = 0; i < 4; ++i) {
      Point p = At({s.lat, s.lon}, 90.0 * i, 25);
      m.lat[i] = p.lat;
      m.lon[i] = p.lon;
    }
    m.textC = s.c;
    out.push_back(m);
  }
  return out;
}

IntersectionSpec Fix(const char* ident, const char* country, const char* name, char type, double lat, double lon,
                     const char* nav = "", char nav_type = ' ') {
  return {ident, country, name, type, lat, lon, nav, nav_type, *nav ? country : ""};
}

std::vector<IntersectionSpec> SampleIntersections() {
  return {
      Fix("AMIKI", "SZ", "AMIKI", 'R', 47.5500, 8.2000),
      Fix("BELUS", "SZ", "BELUS", 'R', 47.6500, 8.7000),
      Fix("DEGES", "SZ", "DEGES", 'R', 47.3300, 9.0500, "ALB", '4'),
      Fix("EKRIT", "SZ", "EKRIT", 'R', 47.1500, 8.8000),
      Fix("ESTIN", "SZ", "ESTIN", 'R', 47.3900, 8.3100),
      Fix("GIPOL", "SZ", "GIPOL", 'W', 47.4800, 8.4200),
      Fix("HOREX", "SZ", "HORNWALD EXIT", 'R', 47.1000, 8.9000, "HOR", '1'),
      Fix("KOGAN", "SZ", "KOGAN", 'R', 47.0200, 9.4000, "WIL", '7'),
      Fix("MOLUS", "AU", "MOLUS", 'R', 47.2500, 9.8000),
      Fix("MOLUS", "SZ", "MOLUS", 'R', 46.9500, 8.3000),
      Fix("RILAX", "GM", "RILAX", 'R', 47.7500, 9.5000),
      Fix("ZX502", "SZ", "KLOSTERWIL 502", 'T', 47.5100, 8.5900),
  };
}

std::vector<AirwaySegmentSpec> SampleAirways() {
  return {
      {"UN850", 10, ' ', ' ', 'H', "AMIKI", "SZ", "BELUS", "SZ", "FL245", "FL660"},
      {"UN850", 20, ' ', ' ', 'H', "BELUS", "SZ", "RILAX", "GM", "FL245", "FL660"},
      {"A9", 10, 'E', 'Y', 'L', "GIPOL", "SZ", "DEGES", "SZ", "05000", "FL195"},
      {"A9", 20, ' ', ' ', 'B', "DEGES", "SZ", "KOGAN", "SZ", "05000", "FL660"},
      {"A9", 30, ' ', ' ', 'L', "KOGAN", "SZ", "MOLUS", "AU", "07000", "FL195"},
      {"R17", 10, ' ', ' ', 'L', "EKRIT", "SZ", "MOLUS", "SZ", "06000", "FL195"},
      // The way back of A9's first segment: a link in the route graph, not drawn.
      {"A9", 9980, 'W', 'Y', 'L', "DEGES", "SZ", "GIPOL", "SZ", "05000", "FL195"},
      // One way, drawn with its arrow before the name.
      {"Z50", 10, 'W', 'N', 'H', "RILAX", "GM", "KOGAN", "SZ", "FL245", "FL460"},
  };
}

std::vector<ProcedureLegSpec> SampleLegs() {
  return {
      // A STAR with enroute transitions AMIKI and BELUS, a common route and
      // runway transitions RW14 and RW28: four routes.
      {"LSZX", '1', "BELUS1A", '1', "AMIKI", 10, "AMIKI", "SZ", "E  R", ' '},
      {"LSZX", '1', "BELUS1A", '1', "AMIKI", 20, "GIPOL", "SZ", "E  R", ' '},
      {"LSZX", '1', "BELUS1A", '1', "BELUS", 10, "BELUS", "SZ", "E  R", ' '},
      {"LSZX", '1', "BELUS1A", '1', "BELUS", 20, "GIPOL", "SZ", "E  R", ' '},
      {"LSZX", '1', "BELUS1A", '2', "", 10, "GIPOL", "SZ", "E  R", ' '},
      {"LSZX", '1', "BELUS1A", '2', "", 20, "ZE", "SZ", "N   ", '5'},
      {"LSZX", '1', "BELUS1A", '3', "RW14", 10, "ZX502", "SZ", "E  F", ' '},
      {"LSZX", '1', "BELUS1A", '3', "RW28", 10, "TRA", "SZ", "VE  ", '2'},
      // A common route and a runway transition for all runways.
      {"LSZX", '1', "KOGAN1B", '2', "", 10, "KOGAN", "SZ", "E  R", ' '},
      {"LSZX", '1', "KOGAN1B", '2', "", 20, "WIL", "SZ", "N   ", '7'},
      {"LSZX", '1', "KOGAN1B", '3', "ALL", 10, "HOR", "SZ", "V   ", '1'},
      // Runway transitions alone: no route.
      {"LSZX", '1', "ZE1R", '3', "RW14", 10, "ZE", "SZ", "N   ", '5'},
      // A common route alone. The Austrian VOR is none of a Swiss airport's
      // region, and no point of that name exists: the leg is left out.
      {"LSZY", '1', "HOR1C", '2', "", 10, "EKRIT", "SZ", "E  R", ' '},
      {"LSZY", '1', "HOR1C", '2', "", 20, "ARB", "AU", "VE  ", '4'},
      {"LSZY", '1', "HOR1C", '2', "", 30, "HOR", "SZ", "V   ", '1'},
      // A SID: a runway transition from the runway point, a common route and
      // enroute transitions KOGAN and MOLUS; the fix where pieces meet is shown once.
      {"LSZX", '2', "DEGES2K", '1', "RW28", 10, "", "", "G   ", ' '},
      {"LSZX", '2', "DEGES2K", '1', "RW28", 20, "ALB", "SZ", "V   ", '4'},
      {"LSZX", '2', "DEGES2K", '2', "", 10, "ALB", "SZ", "V   ", '4'},
      {"LSZX", '2', "DEGES2K", '2', "", 20, "DEGES", "SZ", "E  R", ' '},
      {"LSZX", '2', "DEGES2K", '3', "KOGAN", 10, "DEGES", "SZ", "E  R", ' '},
      {"LSZX", '2', "DEGES2K", '3', "KOGAN", 20, "KOGAN", "SZ", "E  R", ' '},
      {"LSZX", '2', "DEGES2K", '3', "MOLUS", 10, "DEGES", "SZ", "E  R", ' '},
      {"LSZX", '2', "DEGES2K", '3', "MOLUS", 20, "MOLUS", "AU", "E  R", ' '},
      // A common route and an enroute transition; the name is cut at its
      // blank and written in two letter cases; an unknown fix is left out.
      {"LSZX", '2', "AMIKI3S RNAV", '2', "ALL", 10, "GIPOL", "SZ", "E  R", ' '},
      {"LSZX", '2', "amiki3s", '2', "ALL", 20, "NOPE", "SZ", "E  R", ' '},
      {"LSZX", '2', "AMIKI3S RNAV", '2', "ALL", 30, "AMIKI", "SZ", "E  R", ' '},
      {"LSZX", '2', "AMIKI3S RNAV", '3', "BELUS", 10, "BELUS", "SZ", "E  R", ' '},
      // Runway transitions alone: copied whole, two blocks.
      {"LSZY", '2', "HOR2Y", '1', "RW07", 10, "HOR", "SZ", "V   ", '1'},
      {"LSZY", '2', "HOR2Y", '1', "RW25", 10, "HOREX", "SZ", "E  R", ' '},
      {"LSZY", '2', "HOR2Y", '1', "RW25", 20, "HOR", "SZ", "V   ", '1'},
      // An approach leg: not read.
      {"LSZX", '3', "I14", '5', "", 10, "ZX502", "SZ", "E  F", ' '},
  };
}

// The other records of airport.dat that the reader passes over.
std::vector<std::string> SampleAirportRecords() {
  return {AirportRecord("01", "LSZX"), AirportRecord("01", "LSZY"), AirportRecord("03", "LSZX"),
          AirportRecord("13", "LSZX"), AirportRecord("14", "LSZY")};
}

}  // namespace

DafifSet SampleDafifSet() {
  DafifSet set;
  set.navaids = SampleNavaids();
  set.msas = SampleMsas();
  set.airspaces = SampleAirspaces();
  set.intersections = SampleIntersections();
  set.airways = SampleAirways();
  set.legs = SampleLegs();
  set.airportRecords = SampleAirportRecords();
  return set;
}

void WriteSampleProgramFiles(const std::string& program_folder) {
  std::filesystem::path home(program_folder);
  WriteDafifFolder((home / "Dafif").string(), SampleDafifSet());
  WriteFile(home / "magvar.swf", MagVarGridFile());
}

const std::filesystem::path& SampleProgramFiles() {
  static TempFolder folder;
  static const bool made = (WriteSampleProgramFiles(folder.str()), true);
  (void)made;
  return folder.path();
}

}  // namespace kvt::test
