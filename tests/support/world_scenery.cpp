#include "support/world_scenery.h"

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kvt::test {

namespace {

std::string Ident(int i) {
  const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string s = "K";
  // Three characters up to the 1x world, four beyond it (the larger worlds).
  const int chars = i < 36 * 36 * 36 ? 3 : 4;
  for (int k = 0; k < chars; ++k) {
    s.insert(s.begin() + 1, digits[i % 36]);
    i /= 36;
  }
  return s;
}

}  // namespace

Bytes WorldSceneryFile(int file) {
  NameListDesc names;
  std::vector<AirportDesc> airports;
  std::vector<VorIlsDesc> ils;
  std::vector<MarkerDesc> markers;
  for (int k = 0; k < kWorldAirportsPerFile; ++k) {
    int i = file * kWorldAirportsPerFile + k;
    std::string icao = Ident(i);
    double lat = -60 + (i % 1200) * 0.1, lon = -180 + (i / 1200) * 0.5;
    names.Add(icao, "AIRPORT " + icao, "CITY " + std::to_string(i % 500), "STATE " + std::to_string(i % 50),
              "COUNTRY " + std::to_string(i % 200), "REGION " + std::to_string(i % 10));
    std::vector<BglSubrecord> subs;
    int runways = 1 + (i % 2 == 0 ? 1 : 0) - (i % 7 == 0 ? 1 : 0) + (i % 5 == 0 ? 1 : 0);
    for (int r = 0; r < runways; ++r) {
      RunwayDesc rw;
      rw.primary_number = static_cast<std::uint8_t>(1 + r * 4);
      rw.secondary_number = static_cast<std::uint8_t>(19 + r * 4);
      rw.primary_ils = r == 0 && i % 3 == 0 ? "I" + icao.substr(1) : "";
      rw.lat = lat;
      rw.lon = lon;
      rw.length_m = 2000;
      rw.width_m = 45;
      rw.subrecords = {Unknown(0xCE, Bytes(6, 0))};
      subs.push_back(Runway(rw));
    }
    subs.push_back(Com(1, 127600000, "ATIS"));
    subs.push_back(Com(5, 118300000, "TOWER"));
    std::vector<PointDesc> points;
    for (int p = 0; p < 10; ++p) points.push_back({lat + p * 0.001, lon});
    subs.push_back(TaxiPoints(points));
    std::vector<ParkingDesc> spots(4);
    for (auto& s : spots) s.lat = lat;
    subs.push_back(Parkings(spots));
    std::vector<TaxiPathDesc> paths;
    for (int p = 0; p < 8; ++p)
      paths.push_back({.start = static_cast<std::int16_t>(p),
                       .end = static_cast<std::uint16_t>(p + 1),
                       .end_junk = 0,
                       .type = 1,
                       .name_index = 0});
    subs.push_back(TaxiPaths(paths));
    subs.push_back(TaxiNames({"A"}));
    subs.push_back(Polygon({{lat, lon}, {lat + 0.01, lon}, {lat, lon + 0.01}}));
    airports.push_back(AirportAt(icao, lat, lon, std::move(subs)));
    if (i % 3 == 0)
      ils.push_back(Ils("I" + icao.substr(1), 110300000, lat, lon,
                        {Localizer(90), GlideSlope(lat, lon, 0, 10, 3), NameSubrecord("ILS " + icao)}));
    if (i % 6 == 0) markers.push_back(Marker(2, lat, lon));
  }
  return BuildBgl(BglFileDesc().NameList(names).Airports(airports).VorIls(ils).Markers(markers));
}

void WriteWorldSimFolder(const std::filesystem::path& fs_folder, int files) {
  WriteFile(fs_folder / "scenery.cfg",
            "[Area.001]\r\nTitle=World\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n");
  for (int f = 0; f < files; ++f)
    WriteFile(fs_folder / "Scenery/World/scenery" / ("WORLD" + std::to_string(f) + ".BGL"), WorldSceneryFile(f));
}

}  // namespace kvt::test
