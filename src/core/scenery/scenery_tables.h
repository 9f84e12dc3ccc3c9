#pragma once
// Tables of the airport update, filled while the scenery is read and
// post-processed afterwards. Text fields are bytes, held cut to their field
// width (the number beside them) but not padded; a text that was never
// assigned is std::nullopt and is written as NUL bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scenery/chunked_table.h"
#include "scenery/key_index.h"
#include "scenery/short_text.h"

namespace kvt::scenery {

using OptText = std::optional<std::string>;

struct IlsEntry {
  std::int32_t Link = 0;  // -1 or an airport index, set by post-processing
  ShortText<5> Ident;
  OptText Name;            // 40
  ShortText<5> Spare;      // never assigned
  float Lat = 0, Lon = 0;  // localizer transmitter
  float GsLat = 0, GsLon = 0;
  float GsPitch = 0;
  float Freq = 0;
  float LocHeading = 0;
  std::int32_t Elevation = 0;
  OptText FileName;        // 15
  ShortText<5> RunwayEnd;  // only in copies attached to airports
  ShortText<1> Kind;       // "I" with glide slope, "L" without
};

struct RunwayEntry {
  ShortText<5> Icao;
  ShortText<5> PrimaryEnd;
  ShortText<5> SecondaryEnd;
  float Lat = 0, Lon = 0;
  float Heading = 0;
  std::int32_t Elevation = 0;
  std::int16_t Length = 0;
  std::int16_t Width = 0;
  std::int16_t Surface = 0;
  ShortText<5> PrimaryIls;
  ShortText<5> SecondaryIls;
  ShortText<1> Kind;  // "R"
};

struct ComEntry {
  ShortText<5> Icao;
  OptText Name;  // 40, NUL when the file gives none
  float Lat = 0, Lon = 0;
  float Freq = 0;
  std::uint8_t ComType = 0;
};

struct ParkingEntry {
  ShortText<5> Icao;
  float Lat = 0, Lon = 0;
  std::int32_t Number = 0;
  std::int32_t ParkType = 0;
  std::int32_t ParkName = 0;
  float Heading = 0;
};

struct AirportEntry {
  std::int32_t Index = 0;
  OptText Icao;     // 5
  OptText Name;     // 40
  OptText Country;  // 40
  OptText State;    // 40, "0" when none
  OptText City;     // 40
  float Lat = 0, Lon = 0;
  float AtisFreq = 0;
  std::int32_t Elevation = 0;
  OptText FileName;  // 15
  std::int32_t RunwayCount = 0;
  std::int32_t ComCount = 0;
  std::int32_t IlsCount = 0;
  std::int32_t ParkingCount = 0;
  std::vector<RunwayEntry> Runways;
  std::vector<ComEntry> Coms;
  std::vector<IlsEntry> IlsList;
  std::vector<ParkingEntry> Parkings;
};

// A text of the name list: where it stands in NameTexts.
struct NameText {
  std::uint32_t At = 0, Size = 0;
};

struct NameListEntry {
  NameText Region, Country, State, City, Name;
  std::string Icao;
};

struct TaxiPoint {
  float Lon = 0, Lat = 0;
};

struct SceneryTables {
  // Airport table: AirportLast = size - 1.
  ChunkedTable<AirportEntry> AirportTable;
  std::int32_t AirportLast() const { return static_cast<std::int32_t>(AirportTable.size()) - 1; }
  std::vector<IlsEntry> IlsTable;  // IlsTableCount = size

  // Name list of the last file that had one (kept between files).
  std::vector<NameListEntry> NameList;
  // The texts NameList points at, in one block: an entry holds no strings
  // of its own, and the block keeps its room from list to list.
  std::string NameTexts;
  std::string_view Text(NameText t) const { return std::string_view(NameTexts).substr(t.At, t.Size); }
  // First position of each Icao in NameList, by IdentKeyOf(Icao).
  KeyIndex NameListIndex;

  // Layering rule: the add-on area that supplied an identifier first,
  // keyed by the trimmed, upper-cased identifier.
  std::unordered_map<std::string, std::int32_t> SeenAreas;
  std::vector<std::string> DoubleAirports;  // DoubleAirportCount = size
  std::unordered_map<std::string, bool> DoubleAirportKeys;

  std::int32_t PolygonCount = 0;

  // Carried for the whole process, not per run or file.
  bool AcceptAirport = false;
  std::string CurrentIcao;  // 5 characters
  std::vector<TaxiPoint> TaxiPoints;
  // Values an ILS record takes from the last ILS record that had them.
  struct IlsCarry {
    float LocHeading = 0;
    float GsLat = 0, GsLon = 0, GsPitch = 0;
    std::string Name;  // empty (written as blanks) before the first name
  } Carried;

  // Empties what an airport update rebuilds.
  void ResetForRun() {
    AirportTable.clear();
    IlsTable.clear();
    SeenAreas.clear();
    DoubleAirports.clear();
    DoubleAirportKeys.clear();
    PolygonCount = 0;
  }
};

}  // namespace kvt::scenery
