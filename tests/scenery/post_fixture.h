#pragma once
// Small in-memory airport tables and the airport databases opened in a
// temporary folder, for the tests of the post-processing stages and writers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "scenery/kvt/airport_databases.h"
#include "scenery/scenery_tables.h"
#include "support/recording_ui.h"
#include "support/run_parts.h"
#include "support/temp_folder.h"

namespace kvt::scenery::test {

// One nautical mile of latitude, in degrees.
inline constexpr float kNm = 1.0f / 60.0f;

inline AirportEntry Airport(std::string icao, std::string country = "United States", std::string state = "Washington",
                            std::string city = "Seattle") {
  AirportEntry a;
  a.Icao = std::move(icao);
  a.Name = *a.Icao + " INTL";
  a.Country = std::move(country);
  a.State = std::move(state);
  a.City = std::move(city);
  a.FileName = "APX.bgl";
  return a;
}

inline RunwayEntry Runway(std::string icao, std::string primary, std::string secondary, float lat, float lon,
                          std::string primary_ils = "", std::string secondary_ils = "") {
  RunwayEntry r;
  r.Icao = std::move(icao);
  r.PrimaryEnd = std::move(primary);
  r.SecondaryEnd = std::move(secondary);
  r.Lat = lat;
  r.Lon = lon;
  r.PrimaryIls = std::move(primary_ils);
  r.SecondaryIls = std::move(secondary_ils);
  r.Kind = "R";
  return r;
}

inline void AddRunway(AirportEntry& a, RunwayEntry r) {
  a.Runways.push_back(std::move(r));
  a.RunwayCount = static_cast<std::int32_t>(a.Runways.size());
}

// An ILS as the reader leaves it: Link 0, Spare and RunwayEnd unassigned.
inline IlsEntry Ils(std::string ident, float lat, float lon, std::string name = "ILS") {
  IlsEntry i;
  i.Ident = std::move(ident);
  i.Name = std::move(name);
  i.Lat = lat;
  i.Lon = lon;
  i.GsLat = lat + 0.001f;
  i.GsLon = lon;
  i.GsPitch = 3.0f;
  i.Freq = 110.3f;
  i.LocHeading = 163.5f;
  i.Elevation = 430;
  i.FileName = "NVX.bgl";
  i.Kind = "I";
  return i;
}

inline void AddIls(AirportEntry& a, IlsEntry i) {
  a.IlsList.push_back(std::move(i));
  a.IlsCount = static_cast<std::int32_t>(a.IlsList.size());
}

// Reads little-endian values and texts at offsets of a file image.
struct Image {
  std::string bytes;

  std::size_t size() const { return bytes.size(); }
  std::int32_t I32(std::size_t at) const {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(bytes.at(at + static_cast<std::size_t>(k)));
    return static_cast<std::int32_t>(v);
  }
  std::int16_t I16(std::size_t at) const {
    auto v = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(at)) |
                                        (static_cast<std::uint8_t>(bytes.at(at + 1)) << 8));
    return static_cast<std::int16_t>(v);
  }
  std::uint8_t U8(std::size_t at) const { return static_cast<std::uint8_t>(bytes.at(at)); }
  float F32(std::size_t at) const { return std::bit_cast<float>(static_cast<std::uint32_t>(I32(at))); }
  std::string Text(std::size_t at, std::size_t width) const { return bytes.substr(at, width); }
};

// A text field image: blank-padded, or NUL bytes.
inline std::string Padded(std::string_view s, std::size_t width) {
  std::string r(s);
  r.resize(width, ' ');
  return r;
}
inline std::string Nuls(std::size_t width) { return std::string(width, '\0'); }

// What an airport run works on, with the nine airport databases open in a temporary folder.
struct PostFixture {
  kvt::test::TempFolder folder;
  kvt::test::AirportRunParts state;
  kvt::test::RecordingUi ui;

  PostFixture() {
    state.program_folder = folder.str();
    for (int db = 0; db < kAirportDbCount; ++db)
      state.airport_run.dbs.files[static_cast<std::size_t>(db)].Create(
          state.paths, (folder / kAirportDbNames[static_cast<std::size_t>(db)].file).string());
  }

  SceneryTables& tables() { return state.scenery; }
  ChunkedTable<AirportEntry>& airports() { return state.scenery.AirportTable; }

  // Closes the database and returns its bytes.
  Image File(AirportDb db) {
    state.airport_run.dbs[db].Close();
    return {kvt::test::ReadFile(folder / kAirportDbNames[static_cast<std::size_t>(db)].file)};
  }
};

}  // namespace kvt::scenery::test
