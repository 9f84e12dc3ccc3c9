#include "support/sample_scenery.h"

#include <string>
#include <vector>

#include "support/bgl_builder.h"
#include "support/temp_folder.h"

namespace kvt::test {

namespace {

RunwayDesc Rwy(std::uint8_t prim, std::uint8_t prim_des, std::uint8_t sec, std::uint8_t sec_des, double lat, double lon,
               float heading, float length_m, const std::string& prim_ils = "", const std::string& sec_ils = "") {
  RunwayDesc r;
  r.surface = 4;
  r.primary_number = prim;
  r.primary_designator = prim_des;
  r.secondary_number = sec;
  r.secondary_designator = sec_des;
  r.primary_ils = prim_ils;
  r.secondary_ils = sec_ils;
  r.lat = lat;
  r.lon = lon;
  r.heading = heading;
  r.length_m = length_m;
  r.width_m = 45;
  r.altitude_mm = 130000;
  return r;
}

std::vector<BglSubrecord> Ground(double lat, double lon) {
  std::vector<PointDesc> points;
  for (int k = 0; k < 5; ++k) points.push_back({lat + 0.002 * k, lon + 0.001 * k});
  std::vector<ParkingDesc> spots;
  for (std::uint32_t k = 0; k < 3; ++k)
    spots.push_back({.name_code = 11,
                     .type_code = 8,
                     .number = k + 1,
                     .radius = 20,
                     .heading = 90.0f * static_cast<float>(k),
                     .lat = lat + 0.001 * k,
                     .lon = lon - 0.001,
                     .airlines = k == 0 ? std::vector<std::string>{"DLH"} : std::vector<std::string>{}});
  return {
      TaxiPoints(points), Parkings(spots),
      TaxiPaths({{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0},
                 {.start = 1, .end = 2, .end_junk = 0, .type = 1, .name_index = 1},
                 {.start = 2, .end = 4, .end_junk = 0, .type = 2, .name_index = 1}}),
      TaxiNames({"A", "B1"}),
      Polygon(
          {{lat - 0.01, lon - 0.01}, {lat + 0.01, lon - 0.01}, {lat + 0.01, lon + 0.01}, {lat - 0.01, lon + 0.01}})};
}

std::vector<BglSubrecord> With(std::vector<BglSubrecord> a, const std::vector<BglSubrecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes NorthAmerica() {
  NameListDesc names;
  names.regions = {"North America"};
  names.countries = {"United States"};
  names.states = {"Washington"};
  names.cities = {"Seattle", "Everett"};
  names.names = {"Seattle-Tacoma Intl", "Boeing Fld King Co Intl", "Snohomish Co (Paine Fld)"};
  names.idents = {{0, 0, 0, 0, 0, "KSEA"}, {0, 0, 0, 0, 1, "KBFI"}, {0, 0, 0, 1, 2, "KPAE"}};
  BglFileDesc f;
  f.NameList(names);
  f.Airports({
      AirportAt(
          "KSEA", 47.4490, -122.3093,
          With({Runway(Rwy(16, 1, 34, 2, 47.4490, -122.3080, 180.0f, 3627, "ISNQ", "")),
                Runway(Rwy(16, 2, 34, 1, 47.4480, -122.3110, 180.0f, 2873)), Com(1, 118000000, "SEATTLE-TACOMA INTL"),
                Com(6, 119900000, "SEATTLE TOWER"), NameSubrecord("Seattle-Tacoma Intl")},
               Ground(47.4490, -122.3093)),
          131978),
      AirportAt(
          "KBFI", 47.5300, -122.3019,
          {Runway(Rwy(13, 2, 31, 1, 47.5300, -122.3019, 135.0f, 3050, "IBFI", "")), Com(1, 127750000, "BOEING FIELD")},
          6400),
      AirportAt("KPAE", 47.9063, -122.2815, {Runway(Rwy(16, 2, 34, 1, 47.9063, -122.2815, 180.0f, 2745, "IPAE", ""))},
                185000),
      AirportAt("KXXX", 47.0, -122.0, {Runway(Rwy(9, 0, 27, 0, 47.0, -122.0, 90.0f, 800))}),  // not in the name list
  });
  f.VorIls({
      Ils("ISNQ", 110300000, 47.4350, -122.3080,
          {Localizer(180.0f), GlideSlope(47.4600, -122.3085, 120000, 10, 3.0f), NameSubrecord("ILS RWY 16L")}, 120000),
      Ils("IBFI", 110900000, 47.5200, -122.2950, {Localizer(135.0f), NameSubrecord("ILS RWY 13R")}, 6000),
      Ils("IPAE", 109300000, 47.8950, -122.2815,
          {Localizer(180.0f), GlideSlope(47.9150, -122.2820, 180000, 10, 3.0f), NameSubrecord("ILS RWY 16R")}, 180000),
      Ils("IOLM", 111100000, 46.9700, -122.9000,
          {Localizer(170.0f), GlideSlope(46.9800, -122.9000, 60000, 10, 3.0f), NameSubrecord("OLYMPIA ILS")}, 60000),
      Vor(1, "SEA", 116800000, 47.4354, -122.3098),
  });
  f.Markers({Marker(2, 47.5700, -122.3080, 120000), Marker(1, 47.4800, -122.3080, 120000)});
  return BuildBgl(f);
}

Bytes Europe() {
  NameListDesc names;
  names.regions = {"Europe"};
  names.countries = {"Germany", "Austria"};
  names.states = {""};
  names.cities = {"Frankfurt", "Munich", "Vienna"};
  names.names = {"Frankfurt Main", "Munich", "Vienna Schwechat"};
  names.idents = {{0, 0, 0, 0, 0, "EDDF"}, {0, 0, 0, 1, 1, "EDDM"}, {0, 1, 0, 2, 2, "LOWW"}};
  BglFileDesc f;
  f.NameList(names);
  f.Airports({
      AirportAt("EDDF", 50.0333, 8.5706,
                With({Runway(Rwy(7, 3, 25, 3, 50.0330, 8.5340, 69.0f, 4000, "IFNW", "")),
                      Runway(Rwy(18, 0, 36, 0, 50.0340, 8.5260, 180.0f, 4000)), Com(1, 118025000, "FRANKFURT ATIS")},
                     Ground(50.0333, 8.5706)),
                111000),
      AirportAt("EDDM", 48.3538, 11.7861,
                {Runway(Rwy(8, 1, 26, 2, 48.3400, 11.7500, 80.0f, 4000, "IMNW", "")), Com(1, 123125000, "MUNICH ATIS")},
                453000),
      AirportAt("LOWW", 48.1103, 16.5697, {Runway(Rwy(11, 0, 29, 0, 48.1103, 16.5697, 115.0f, 3500, "", "OEZ"))},
                183000),
  });
  f.VorIls({
      Ils("IFNW", 110700000, 50.0400, 8.5800,
          {Localizer(69.0f), GlideSlope(50.0300, 8.5100, 110000, 10, 3.0f), NameSubrecord("ILS 07C")}, 110000),
      Ils("IMNW", 108700000, 48.3450, 11.8200,
          {Localizer(80.0f), GlideSlope(48.3380, 11.7450, 450000, 10, 3.0f), NameSubrecord("ILS 08L")}, 450000),
      Ils("OEZ", 108500000, 48.1000, 16.6200, {Localizer(290.0f), NameSubrecord("LOC 29")}, 183000),
  });
  f.Markers({Marker(0, 50.0250, 8.5100, 110000)});
  return BuildBgl(f);
}

// An add-on Seattle: its KSEA wins over the stock one, which is then passed over.
Bytes AddonSeattle() {
  BglFileDesc f;
  f.NameList(NameListDesc().Add("KSEA", "Seattle-Tacoma Intl (add-on)", "Seattle", "Washington", "United States",
                                "North America"));
  f.Airports({AirportAt("KSEA", 47.4490, -122.3093,
                        With({Runway(Rwy(16, 1, 34, 2, 47.4490, -122.3080, 180.0f, 3627, "ISNQ", "")),
                              Runway(Rwy(16, 3, 34, 3, 47.4470, -122.3100, 180.0f, 2873)),
                              Runway(Rwy(16, 2, 34, 1, 47.4460, -122.3120, 180.0f, 2591)),
                              Com(1, 118000000, "SEATTLE-TACOMA INTL"), Com(8, 121700000, "SEATTLE GROUND")},
                             Ground(47.4490, -122.3093)),
                        131978)});
  return BuildBgl(f);
}

}  // namespace

void WriteSampleSimFolder(const std::filesystem::path& fs_folder) {
  WriteFile(
      fs_folder / "scenery.cfg",
      "[General]\r\nTitle=FS9 World Scenery\r\nDescription=FS9 Scenery Data\r\nClean_on_Exit=TRUE\r\n\r\n"
      "[Area.001]\r\nTitle=Default Terrain\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\nRequired=TRUE\r\n\r\n"
      "[Area.002]\r\nTitle=Disabled Add-on\r\nLocal=Addon "
      "Scenery\\Disabled\r\nLayer=2\r\nActive=FALSE\r\nRequired=FALSE\r\n\r\n"
      "[Area.003]\r\nTitle=Seattle Add-on\r\nLocal=Addon "
      "Scenery\\Seattle\r\nLayer=3\r\nActive=TRUE\r\nRequired=FALSE\r\n");
  WriteFile(fs_folder / "Scenery/World/scenery/AP_NorthAmerica.bgl", NorthAmerica());
  WriteFile(fs_folder / "Scenery/World/scenery/AP_Europe.bgl", Europe());
  WriteFile(fs_folder / "Addon Scenery/Seattle/scenery/KSEA_addon.BGL", AddonSeattle());
}

}  // namespace kvt::test
