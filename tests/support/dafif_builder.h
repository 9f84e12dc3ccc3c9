#pragma once
// Builds DAFIF working files from short descriptions: fixed-length records,
// blank-filled, fields at their 1-based columns, files in the order the
// lookups rely on and ended by "^" filler records as distributed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geo/calendar_date.h"

namespace kvt::test {

// Latitude field, 9 characters: hemisphere, degrees, minutes, seconds,
// hundredths of seconds (N47301520).
std::string DafifLat(double degrees);
// Longitude field, 10 characters (W122180000).
std::string DafifLon(double degrees);

// One fixed-length record, blank-filled.
class DafifRecord {
 public:
  // `type` goes to columns 1-2 when given.
  explicit DafifRecord(std::size_t length, std::string_view type = {});
  // Puts a text at a 1-based column; what passes the record's end is cut.
  DafifRecord& Put(std::size_t column, std::string_view text);
  const std::string& str() const { return bytes_; }

 private:
  std::string bytes_;
};

// "^" records after the data, up to a multiple of ten records (one at least).
std::string WithFiller(std::string records, std::size_t record_length);

// navaid.dat, 202-byte records.
struct NavaidSpec {
  std::string ident;  // columns 1-4
  char type = '4';    // 1 VOR, 2 VORTAC, 3 TACAN, 4 VOR-DME, 5 NDB, 7 NDB-DME, 9 DME
  std::string country = "XX";
  std::string name;
  std::string region;  // columns 48-51
  std::string freq;    // 8-character field, e.g. "0113500M"; see Freq()
  double lat = 0, lon = 0;
  std::string elevation;  // columns 155-159, e.g. "01234"
};
// Frequency field of a VHF (MHz) or LF (kHz) value: 4 whole, 3 thousandths and
// the unit letter.
std::string NavaidFreq(double value, char unit);
std::string NavaidRecord(const NavaidSpec& n);
// Stable-sorted by country and type, as FindNavaid needs, then the "^^"
// filler records.
std::string NavaidFile(std::vector<NavaidSpec> navaids);

// msa.dat, type 01 records.
struct MsaSpec {
  std::string textA;  // columns 4-9
  std::string textB;  // 10-14
  double lat[4] = {0, 0, 0, 0};
  double lon[4] = {0, 0, 0, 0};
  std::string textC;  // 91-97
};
std::string MsaRecord(const MsaSpec& m);
std::string MsaFile(const std::vector<MsaSpec>& records);

// airspace.dat: type 1 and 2 header records, type 3 and 4 boundary records.
struct Point {
  double lat = 0, lon = 0;
};
struct BoundarySpec {
  char shape = 'G';                    // G, H straight; R clockwise arc; L counter-clockwise arc; C circle
  std::optional<Point> first, second;  // blank when not given
  std::optional<Point> centre;
  double radius = 0;  // nautical miles, hundredths kept
};
struct AirspaceSpec {
  std::string ident;         // columns 8-14 of every record
  std::string textA;         // type 1, 4-7
  int number = 0;            // type 1, 15-16
  std::string textB, textC;  // type 1, 17-54 and 55-92
  std::string textD;         // type 1, 119-127
  std::string textE;         // type 1, 128
  std::string textF;         // type 2, 15-23
  std::string textG;         // type 2, 24
  std::string textH;         // type 2, 25-34
  std::string textI;         // type 2, 35-43
  std::vector<BoundarySpec> segments;
};
std::string AirspaceHeaderRecords(const AirspaceSpec& a);                                    // type 1 and type 2
std::string BoundaryRecords(const std::string& ident, int sequence, const BoundarySpec& s);  // type 3 and 4
// All headers, then the segments of each airspace in header order.
std::string AirspaceFile(const std::vector<AirspaceSpec>& airspaces);

// intersection.dat, type 01 records.
struct IntersectionSpec {
  std::string ident;  // columns 8-15
  std::string country = "XX";
  std::string name;
  char pointType = 'R';
  double lat = 0, lon = 0;
  // A tied navaid: columns 118-121, 122, 123-124 and "Y" in column 20.
  std::string navIdent;
  char navType = ' ';
  std::string navCountry;
};
std::string IntersectionRecord(const IntersectionSpec& i);
// Stable-sorted by identifier (5 characters, blank-padded), "_" and country,
// as FindIntersection needs.
std::string IntersectionFile(std::vector<IntersectionSpec> points);

// airway.dat, type 01 records in the given order.
struct AirwaySegmentSpec {
  std::string airway;  // columns 8-13
  int sequence = 10;   // 14-17
  char arrowCode = ' ';
  char arrowFlag = ' ';
  char level = 'L';                    // L, H, B
  std::string fromIdent, fromCountry;  // 31-35, 36-37
  std::string toIdent, toCountry;      // 47-51, 52-53
  std::string segText1, segText2;      // 75-79, 80-84
};
std::string AirwayRecord(const AirwaySegmentSpec& s);
std::string AirwayFile(const std::vector<AirwaySegmentSpec>& segments);

// airport.dat: type 12 procedure legs, in the given order.
struct ProcedureLegSpec {
  std::string icao;      // columns 4-7
  char procType = '2';   // 1 STAR, 2 SID
  std::string procName;  // 16-43
  char routeType = '2';
  std::string transition;  // 45-49
  int sequence = 10;       // 50-54
  std::string fixIdent;    // 57-64
  std::string fixCountry;  // 65-66
  std::string descCode;    // 67-70
  char navType = ' ';      // 76
};
std::string ProcedureLegRecord(const ProcedureLegSpec& l);
// Any other record of airport.dat: its type and airport, blank otherwise.
std::string AirportRecord(std::string_view type, std::string_view icao);
// The legs and the other records, stable-sorted by record type as
// distributed (the legs keep their order among the type 12 records).
std::string AirportFile(const std::vector<ProcedureLegSpec>& legs, const std::vector<std::string>& others = {});

// A full DAFIF folder.
struct DafifSet {
  std::vector<NavaidSpec> navaids;
  std::vector<MsaSpec> msas;
  std::vector<AirspaceSpec> airspaces;
  std::vector<IntersectionSpec> intersections;
  std::vector<AirwaySegmentSpec> airways;
  std::vector<ProcedureLegSpec> legs;
  std::vector<std::string> airportRecords;  // airport.dat records other than legs
};
// Writes the six working files into `folder` (created when missing).
void WriteDafifFolder(const std::string& folder, const DafifSet& set);

// The magnetic variation grid of the sample program folder: the built-in
// magnetic model's grid for a fixed day, so the file is the same on every run.
inline constexpr geo::CalendarDate kSampleMagVarDate{2025, 1, 1};
std::string MagVarGridFile();

}  // namespace kvt::test
