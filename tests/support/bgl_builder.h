#pragma once
// Byte-exact compiled scenery files (BGL) from short descriptions, for tests
// and benchmarks. Positions are given in degrees, altitudes in millimetres,
// identifiers as text; the builder packs them as the files do. Every size,
// count, offset and id the reader relies on can be overridden to build files
// that do not add up.
//
//   BglFileDesc file;
//   file.NameList(NameListDesc().Add("KSEA", "SEATTLE-TACOMA INTL", "SEATTLE", "WASHINGTON", "UNITED STATES"))
//       .Airports({AirportAt("KSEA", 47.45, -122.31, {Runway(runway), Com(1, 118000000, "ATIS")})})
//       .VorIls({Ils("ISEA", 110300000, 47.4, -122.3, {Localizer(163.0f), GlideSlope(47.4, -122.3, 0, 10, 3)})})
//       .Markers({Marker(0, 47.4, -122.3)});
//   std::vector<std::uint8_t> bytes = BuildBgl(file);
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::test {

using Bytes = std::vector<std::uint8_t>;

// Packed values, the inverse of the reader's decoding (rounded to the
// nearest step).
std::int32_t EncodeLat(double degrees);
std::int32_t EncodeLon(double degrees);
// Up to five characters 0-9 and A-Z; shifted adds the 5 low bits below them.
std::uint32_t EncodeIdent(std::string_view text, bool shifted);

// A subrecord: 6-byte header (id, size) then the body. `size` overrides the
// size field, which otherwise is 6 + body.
struct BglSubrecord {
  std::uint16_t id = 0;
  Bytes body;
  std::optional<std::uint32_t> size;
};

// --- Airport subrecords ---------------------------------------------------

struct RunwayDesc {
  std::int16_t surface = 0;
  std::uint8_t primary_number = 0;
  std::uint8_t primary_designator = 0;  // 1 L, 2 R, 3 C
  std::uint8_t secondary_number = 0;
  std::uint8_t secondary_designator = 0;
  std::string primary_ils;    // plain form
  std::string secondary_ils;  // plain form
  double lat = 0;
  double lon = 0;
  std::int32_t altitude_mm = 0;
  float length_m = 0;
  float width_m = 0;
  float heading = 0;
  std::vector<BglSubrecord> subrecords;  // the runway's own (lights, offsets)
};
BglSubrecord Runway(const RunwayDesc& r);                                        // 0x04
BglSubrecord Com(std::int16_t type, std::int32_t hertz, std::string_view name);  // 0x12
// 0x19 name subrecord of airports and VOR/ILS; the text's bytes as given
// (a NUL inside stays), then `nul_padding` NUL bytes.
BglSubrecord NameSubrecord(std::string_view text, std::size_t nul_padding = 0);

struct PointDesc {
  double lat = 0;
  double lon = 0;
};
BglSubrecord TaxiPoints(const std::vector<PointDesc>& points);  // 0x1A

struct ParkingDesc {
  std::uint32_t name_code = 0;  // 0..63
  std::uint32_t type_code = 0;  // 0..15
  std::uint32_t number = 0;     // 0..4095
  float radius = 0;
  float heading = 0;
  double lat = 0;
  double lon = 0;
  std::vector<std::string> airlines;  // 4 bytes each; their count goes into the flags
};
BglSubrecord Parkings(const std::vector<ParkingDesc>& spots);  // 0x1B

struct TaxiPathDesc {
  std::int16_t start = 0;
  std::uint16_t end = 0;      // 12 bits are stored
  std::uint8_t end_junk = 0;  // high nibble of the end index's second byte
  std::uint8_t type = 1;
  std::uint8_t name_index = 0;
};
BglSubrecord TaxiPaths(const std::vector<TaxiPathDesc>& paths);  // 0x1C
BglSubrecord TaxiNames(const std::vector<std::string>& names);   // 0x1D, 8 bytes each, NUL-padded

// 0x37: vertices, then `trailing` bytes that the reader skips.
BglSubrecord Polygon(const std::vector<PointDesc>& vertices, std::size_t trailing = 0);

BglSubrecord Unknown(std::uint16_t id, Bytes body = {});

// --- VOR/ILS subrecords -----------------------------------------------------

BglSubrecord Localizer(float heading, float width = 5.0f, std::uint8_t runway = 0,
                       std::uint8_t designator = 0);                                                  // 0x14
BglSubrecord GlideSlope(double lat, double lon, std::int32_t altitude_mm, float range, float pitch);  // 0x15
BglSubrecord Dme(double lat, double lon, std::int32_t altitude_mm, float range);                      // 0x16

// --- Records ----------------------------------------------------------------

struct AirportDesc {
  std::string ident;
  double lat = 0;
  double lon = 0;
  std::int32_t altitude_mm = 0;
  std::vector<BglSubrecord> subrecords;  // in file order
  std::uint16_t id = 0x0003;
  std::optional<std::uint32_t> size;  // overrides 52 + subrecords
};
Bytes AirportRecord(const AirportDesc& a);
AirportDesc AirportAt(const std::string& ident, double lat, double lon, std::vector<BglSubrecord> subrecords = {},
                      std::int32_t altitude_mm = 0);

struct VorIlsDesc {
  std::uint8_t type = 4;  // 4 ILS, others VOR
  double lat = 0;
  double lon = 0;
  std::int32_t altitude_mm = 0;
  std::int32_t hertz = 0;
  std::string ident;
  std::vector<BglSubrecord> subrecords;
  std::uint16_t id = 0x0013;
  std::optional<std::uint32_t> size;  // overrides 40 + subrecords
};
Bytes VorIlsRecord(const VorIlsDesc& v);
VorIlsDesc Ils(const std::string& ident, std::int32_t hertz, double lat, double lon,
               std::vector<BglSubrecord> subrecords = {}, std::int32_t altitude_mm = 0);
// type 1, 2 or 3 (any but 4)
VorIlsDesc Vor(std::uint8_t type, const std::string& ident, std::int32_t hertz, double lat, double lon,
               std::vector<BglSubrecord> subrecords = {});

struct MarkerDesc {
  std::uint8_t type = 0;  // 0 inner, 1 middle, other outer
  double lat = 0;
  double lon = 0;
  std::int32_t altitude_mm = 0;
  std::uint16_t id = 0x0018;
};
Bytes MarkerRecordBytes(const MarkerDesc& m);
MarkerDesc Marker(std::uint8_t type, double lat, double lon, std::int32_t altitude_mm = 0);

struct NameListDesc {
  std::vector<std::string> regions, countries, states, cities, names;
  struct Ident {
    std::uint8_t region = 0;
    std::uint8_t country = 0;
    std::int16_t state = 0;
    std::int16_t city = 0;
    std::int16_t name = 0;
    std::string icao;
  };
  std::vector<Ident> idents;
  std::uint16_t id = 0x27;
  std::optional<std::uint32_t> size;  // the real files write 0 here

  // One airport with texts of its own (every list grows by one).
  NameListDesc& Add(const std::string& icao, const std::string& name, const std::string& city = "",
                    const std::string& state = "", const std::string& country = "", const std::string& region = "");
};
Bytes NameListRecord(const NameListDesc& n);

// --- Files ------------------------------------------------------------------

struct BglSubsectionDesc {
  std::vector<Bytes> records;  // laid out one after the other
  // Overrides of the subsection entry; otherwise the real values.
  std::optional<std::uint32_t> record_count, first_offset, byte_size;
};

struct BglSectionDesc {
  std::uint32_t type = 0;
  std::vector<BglSubsectionDesc> subsections;
  std::optional<std::uint32_t> subsection_count, table_offset;
};

struct BglFileDesc {
  std::uint16_t format_mark = 0x0201;
  std::vector<BglSectionDesc> sections;  // in table order
  std::optional<std::uint32_t> section_count;

  // Each adds one section with one subsection holding the records.
  BglFileDesc& NameList(const NameListDesc& n);
  BglFileDesc& Airports(const std::vector<AirportDesc>& airports);
  BglFileDesc& VorIls(const std::vector<VorIlsDesc>& records);
  BglFileDesc& Markers(const std::vector<MarkerDesc>& markers);
  BglFileDesc& Section(std::uint32_t type, std::vector<Bytes> records);
};

// Header (56 bytes), section table, subsection tables, then the records.
Bytes BuildBgl(const BglFileDesc& file);

// Where each subsection's records start in the file BuildBgl makes:
// [section][subsection] -> file offset of its first record.
std::vector<std::vector<std::size_t>> BglRecordOffsets(const BglFileDesc& file);

}  // namespace kvt::test
