#include "support/world_layouts.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kvt::test {

namespace {

constexpr const char* kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegree = 111120.0;
// ILS identifiers are few letters: the same one stands at many places.
constexpr int kIlsIdents = 1500;

std::string Base36(int value, int chars) {
  std::string s(static_cast<std::size_t>(chars), '0');
  for (int k = chars - 1; k >= 0; --k) {
    s[static_cast<std::size_t>(k)] = kDigits[value % 36];
    value /= 36;
  }
  return s;
}

// Four characters, one airport each.
std::string AirportIdent(int i) { return std::string(1, "EKLY"[i % 4]) + Base36(i / 4, 3); }

// A fixed sequence of numbers in [0, 1), the same in every run.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  int Below(int n) { return static_cast<int>(Next() * n); }

 private:
  std::uint32_t state_;
};

struct Place {
  double lat = 0, lon = 0;
};

// The point `metres` from `from` along `heading` (degrees true).
Place Along(Place from, double heading, double metres) {
  const double h = heading * kPi / 180.0;
  const double dlat = metres * std::cos(h) / kMetresPerDegree;
  const double dlon = metres * std::sin(h) / (kMetresPerDegree * std::cos(from.lat * kPi / 180.0));
  return {from.lat + dlat, from.lon + dlon};
}

enum class Size { Small, Medium, Large };

Size SizeOf(int i) {
  const int k = i % 100;
  if (k < 2) return Size::Large;
  if (k < 14) return Size::Medium;
  return Size::Small;
}

struct Layout {
  int runways = 1;
  bool ils_both_ends = false;
  bool ils = false;
  int coms = 2;
  int points = 8;
  int parkings = 4;
  int paths = 8;
  int names = 1;
  int aprons = 1;
  int apron_vertices = 4;
};

Layout LayoutOf(Size size, Dice& dice) {
  switch (size) {
    case Size::Large:
      return {.runways = 3 + dice.Below(2),
              .ils_both_ends = true,
              .ils = true,
              .coms = 8 + dice.Below(5),
              .points = 250 + dice.Below(150),
              .parkings = 150 + dice.Below(150),
              .paths = 350 + dice.Below(200),
              .names = 20,
              .aprons = 6,
              .apron_vertices = 24};
    case Size::Medium:
      return {.runways = 2,
              .ils = true,
              .coms = 4 + dice.Below(3),
              .points = 30 + dice.Below(20),
              .parkings = 16 + dice.Below(12),
              .paths = 40 + dice.Below(30),
              .names = 6,
              .aprons = 2,
              .apron_vertices = 10};
    case Size::Small:
    default:
      return {.runways = 1 + dice.Below(4) / 3, .coms = 1 + dice.Below(2), .points = 6 + dice.Below(6)};
  }
}

struct FileParts {
  NameListDesc names;
  std::vector<AirportDesc> airports;
  std::vector<VorIlsDesc> navaids;
  std::vector<MarkerDesc> markers;
};

// The runway's ILS at one end: the localizer beyond the far end, the glide
// slope beside the touchdown zone, the markers out on the approach.
void AddIls(FileParts& parts, const std::string& ident, Place centre, double heading, double length_m, int i) {
  const Place localizer = Along(centre, heading, length_m / 2 + 300);
  const Place touchdown = Along(centre, heading + 180, length_m / 2 - 300);
  const Place glide_slope = Along(touchdown, heading + 90, 120);
  parts.navaids.push_back(
      Ils(ident, 108100000 + 50000 * (i % 80), localizer.lat, localizer.lon,
          {Localizer(static_cast<float>(heading), 5.0f), GlideSlope(glide_slope.lat, glide_slope.lon, 0, 10, 3),
           Dme(localizer.lat, localizer.lon, 0, 20), NameSubrecord("ILS RWY " + ident)},
          0));
  const Place outer = Along(centre, heading + 180, 7400);
  const Place middle = Along(centre, heading + 180, 1100);
  parts.markers.push_back(Marker(2, outer.lat, outer.lon));
  parts.markers.push_back(Marker(1, middle.lat, middle.lon));
}

AirportDesc LayoutAirport(FileParts& parts, int i, Place at, Dice& dice) {
  const std::string icao = AirportIdent(i);
  const Layout layout = LayoutOf(SizeOf(i), dice);
  std::vector<BglSubrecord> subs;
  const double base_heading = 10.0 * (1 + dice.Below(18));
  for (int r = 0; r < layout.runways; ++r) {
    // Parallel pairs, then a crossing runway.
    const double heading = r < 2 ? base_heading : base_heading + 60;
    const Place centre = Along(at, heading + 90, r == 1 ? 1300 : 0);
    const double length = layout.ils ? 2400 + 400 * dice.Below(5) : 600 + 100 * dice.Below(12);
    const auto number = static_cast<std::uint8_t>(std::lround(heading / 10));
    RunwayDesc rw;
    rw.surface = static_cast<std::int16_t>(layout.ils ? 4 : dice.Below(8));
    rw.primary_number = number;
    rw.secondary_number = static_cast<std::uint8_t>(number > 18 ? number - 18 : number + 18);
    if (r < 2 && layout.runways > 2) {
      rw.primary_designator = r == 0 ? 1 : 2;
      rw.secondary_designator = r == 0 ? 2 : 1;
    }
    rw.lat = centre.lat;
    rw.lon = centre.lon;
    rw.length_m = static_cast<float>(length);
    rw.width_m = layout.ils ? 45 : 23;
    rw.heading = static_cast<float>(heading);
    if (layout.ils && (r == 0 || layout.ils_both_ends)) {
      // Some runways do not name their ILS: it goes to Ils.kvt.
      const bool named = i % 10 != 7;
      const std::string primary = "I" + Base36((i * 7 + r * 2) % kIlsIdents, 3);
      AddIls(parts, primary, centre, heading, length, i);
      if (named) rw.primary_ils = primary;
      if (layout.ils_both_ends) {
        const std::string secondary = "I" + Base36((i * 7 + r * 2 + 1) % kIlsIdents, 3);
        AddIls(parts, secondary, centre, heading + 180, length, i);
        if (named) rw.secondary_ils = secondary;
      }
    }
    // Lights, VASI and approach lights: read past by the airport walk.
    rw.subrecords = {Unknown(0x05, Bytes(10, 0)), Unknown(0x0B, Bytes(18, 0)), Unknown(0x0D, Bytes(2, 0))};
    subs.push_back(Runway(rw));
  }
  static constexpr std::int16_t kComTypes[] = {1, 5, 6, 7, 8, 9, 2, 3, 4, 10, 11, 12};
  static constexpr const char* kComNames[] = {"ATIS",     "TOWER",  "GROUND", "CLEARANCE", "APPROACH", "DEPARTURE",
                                              "MULTICOM", "UNICOM", "CTAF",   "FSS",       "CENTER",   "AWOS"};
  for (int c = 0; c < layout.coms; ++c)
    subs.push_back(Com(kComTypes[c % 12], 118000000 + 25000 * ((i + c * 37) % 760), kComNames[c % 12]));

  std::vector<PointDesc> points;
  for (int p = 0; p < layout.points; ++p) {
    const Place q = Along(at, 360.0 * p / layout.points, 200 + 15.0 * (p % 40));
    points.push_back({q.lat, q.lon});
  }
  subs.push_back(TaxiPoints(points));

  std::vector<ParkingDesc> spots(static_cast<std::size_t>(layout.parkings));
  for (std::size_t s = 0; s < spots.size(); ++s) {
    ParkingDesc& spot = spots[s];
    const Place q = Along(at, 90 + 0.5 * static_cast<double>(s), 500 + 4.0 * static_cast<double>(s));
    spot.lat = q.lat;
    spot.lon = q.lon;
    spot.name_code = static_cast<std::uint32_t>(s % 12);
    spot.type_code = static_cast<std::uint32_t>(layout.parkings > 20 ? 8 + s % 4 : 1 + s % 3);
    spot.number = static_cast<std::uint32_t>(1 + s);
    spot.radius = layout.parkings > 20 ? 30.0f : 12.0f;
    spot.heading = static_cast<float>(s * 13 % 360);
    if (layout.parkings > 20 && s % 3 == 0) spot.airlines = {"BAW", "DLH"};
  }
  subs.push_back(Parkings(spots));

  std::vector<TaxiPathDesc> paths;
  static constexpr std::uint8_t kPathTypes[] = {1, 1, 1, 1, 2, 3, 4, 1};
  for (int p = 0; p < layout.paths; ++p)
    paths.push_back({.start = static_cast<std::int16_t>(p % layout.points),
                     .end = static_cast<std::uint16_t>((p * 7 + 1) % layout.points),
                     .end_junk = 0,
                     .type = kPathTypes[p % 8],
                     .name_index = static_cast<std::uint8_t>(p % layout.names)});
  subs.push_back(TaxiPaths(paths));
  std::vector<std::string> taxi_names;
  for (int n = 0; n < layout.names; ++n)
    taxi_names.push_back(std::string(1, static_cast<char>('A' + n % 26)) + (n >= 26 ? std::to_string(n / 26) : ""));
  subs.push_back(TaxiNames(taxi_names));

  for (int a = 0; a < layout.aprons; ++a) {
    std::vector<PointDesc> vertices;
    const Place centre = Along(at, 90 + 40.0 * a, 600);
    for (int v = 0; v < layout.apron_vertices; ++v) {
      const Place q = Along(centre, 360.0 * v / layout.apron_vertices, 150);
      vertices.push_back({q.lat, q.lon});
    }
    subs.push_back(Polygon(vertices, 8));
  }
  subs.push_back(NameSubrecord(icao + " AIRPORT"));
  return AirportAt(icao, at.lat, at.lon, std::move(subs), 1000 * dice.Below(2000));
}

// The airports `first` to `first + count - 1` of the world, with the place
// names of their file: one region, a few countries, states shared by many
// airports, cities by some.
FileParts LayoutFileParts(int file, int first, int count) {
  FileParts parts;
  NameListDesc& n = parts.names;
  n.regions = {"REGION " + std::to_string(file % 12)};
  for (int c = 0; c < 4; ++c) n.countries.push_back("COUNTRY " + std::to_string((file * 3 + c) % 190));
  for (int s = 0; s < 24; ++s)
    n.states.push_back(s == 0 ? "" : "STATE " + std::to_string(file % 40) + "-" + std::to_string(s));
  for (int c = 0; c < 150; ++c) n.cities.push_back("CITY " + std::to_string(file) + "-" + std::to_string(c));

  // The file's airports in a box of the world, at random places.
  const double south = -50 + 8.0 * (file % 14), west = -180 + 12.0 * (file / 14 % 30);
  Dice dice(static_cast<std::uint32_t>(file));
  for (int k = 0; k < count; ++k) {
    const int i = first + k;
    const Place at{south + 8 * dice.Next(), west + 12 * dice.Next()};
    n.names.push_back("AIRPORT " + AirportIdent(i));
    n.idents.push_back({.region = 0,
                        .country = static_cast<std::uint8_t>(k % 4),
                        .state = static_cast<std::int16_t>(k % 24),
                        .city = static_cast<std::int16_t>(dice.Below(150)),
                        .name = static_cast<std::int16_t>(k),
                        .icao = AirportIdent(i)});
    parts.airports.push_back(LayoutAirport(parts, i, at, dice));
    if (k % 5 == 0)
      parts.navaids.push_back(Vor(1 + static_cast<std::uint8_t>(k % 3), Base36(i % 46656, 3),
                                  112000000 + 50000 * (k % 160), at.lat + 0.1, at.lon + 0.1,
                                  {NameSubrecord("VOR " + std::to_string(i))}));
  }
  return parts;
}

Bytes BuildParts(const FileParts& parts) {
  return BuildBgl(
      BglFileDesc().NameList(parts.names).Airports(parts.airports).VorIls(parts.navaids).Markers(parts.markers));
}

}  // namespace

Bytes LayoutWorldFile(int file) {
  return BuildParts(LayoutFileParts(file, file * kLayoutAirportsPerFile, kLayoutAirportsPerFile));
}

void WriteLayoutWorldSimFolder(const std::filesystem::path& fs_folder, int files) {
  WriteFile(fs_folder / "scenery.cfg",
            "[Area.001]\r\nTitle=World\r\nLocal=Scenery\\World\r\nLayer=1\r\nActive=TRUE\r\n\r\n"
            "[Area.002]\r\nTitle=Layouts\r\nLocal=Addon Scenery\\Layouts\r\nLayer=2\r\nActive=TRUE\r\n");
  for (int f = 0; f < files; ++f)
    WriteFile(fs_folder / "Scenery/World/scenery" / ("APX" + std::to_string(f) + ".BGL"), LayoutWorldFile(f));
  // Add-on files with the first airports of some stock files again: the
  // add-on area supplies them, and each pair of its files holds the same
  // ones (the second fewer of them).
  for (int f = 0; f < kLayoutAddOnFiles; ++f) {
    const int stock = f / 2 * (files / 3);
    WriteFile(fs_folder / "Addon Scenery/Layouts/scenery" / ("AF2_" + std::to_string(f) + ".BGL"),
              BuildParts(LayoutFileParts(stock, stock * kLayoutAirportsPerFile, f % 2 == 0 ? 40 : 30)));
  }
}

}  // namespace kvt::test
