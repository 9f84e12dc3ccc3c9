#include "support/bgl_builder.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace kvt::test {

namespace {

constexpr std::size_t kHeaderSize = 56;
constexpr std::size_t kSectionEntrySize = 20;
constexpr std::size_t kSubsectionEntrySize = 16;

void U8(Bytes& b, std::uint8_t v) { b.push_back(v); }
void U16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void U32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void I16(Bytes& b, std::int16_t v) { U16(b, static_cast<std::uint16_t>(v)); }
void I32(Bytes& b, std::int32_t v) { U32(b, static_cast<std::uint32_t>(v)); }
void F32(Bytes& b, float v) { U32(b, std::bit_cast<std::uint32_t>(v)); }
void Text(Bytes& b, std::string_view s) { b.insert(b.end(), s.begin(), s.end()); }
void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
void Zeros(Bytes& b, std::size_t n) { b.insert(b.end(), n, 0); }

std::uint32_t Size32(std::size_t n) { return static_cast<std::uint32_t>(n); }

Bytes SubrecordBytes(const BglSubrecord& s) {
  Bytes b;
  U16(b, s.id);
  U32(b, s.size.value_or(Size32(6 + s.body.size())));
  Append(b, s.body);
  return b;
}

Bytes Subrecords(const std::vector<BglSubrecord>& subs) {
  Bytes b;
  for (const auto& s : subs) Append(b, SubrecordBytes(s));
  return b;
}

// 8 bytes of text, NUL-padded, cut.
void Fixed8(Bytes& b, std::string_view s) {
  for (std::size_t i = 0; i < 8; ++i) b.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
}

std::uint32_t IdentDigit(char ch) {
  if (ch >= '0' && ch <= '9') return static_cast<std::uint32_t>(ch - '0') + 2;
  if (ch >= 'A' && ch <= 'Z') return static_cast<std::uint32_t>(ch - 'A') + 12;
  if (ch >= 'a' && ch <= 'z') return static_cast<std::uint32_t>(ch - 'a') + 12;
  throw std::invalid_argument("identifier character out of 0-9, A-Z");
}

}  // namespace

std::int32_t EncodeLat(double degrees) {
  return static_cast<std::int32_t>(std::llround((90.0 - degrees) * 536870912.0 / 180.0));
}

std::int32_t EncodeLon(double degrees) {
  return static_cast<std::int32_t>(std::llround((degrees + 180.0) * 805306368.0 / 360.0));
}

std::uint32_t EncodeIdent(std::string_view text, bool shifted) {
  if (text.size() > 5) throw std::invalid_argument("identifier longer than five characters");
  std::uint32_t v = 0;
  for (char ch : text) v = v * 38 + IdentDigit(ch);
  return shifted ? v << 5 : v;
}

BglSubrecord Runway(const RunwayDesc& r) {
  BglSubrecord s{0x04, {}, {}};
  Bytes& b = s.body;
  I16(b, r.surface);
  U8(b, r.primary_number);
  U8(b, r.primary_designator);
  U8(b, r.secondary_number);
  U8(b, r.secondary_designator);
  U32(b, EncodeIdent(r.primary_ils, false));
  U32(b, EncodeIdent(r.secondary_ils, false));
  I32(b, EncodeLon(r.lon));
  I32(b, EncodeLat(r.lat));
  I32(b, r.altitude_mm);
  F32(b, r.length_m);
  F32(b, r.width_m);
  F32(b, r.heading);
  Zeros(b, 8);
  Append(b, Subrecords(r.subrecords));
  return s;
}

BglSubrecord Com(std::int16_t type, std::int32_t hertz, std::string_view name) {
  BglSubrecord s{0x12, {}, {}};
  I16(s.body, type);
  I32(s.body, hertz);
  Text(s.body, name);
  return s;
}

BglSubrecord NameSubrecord(std::string_view text, std::size_t nul_padding) {
  BglSubrecord s{0x19, {}, {}};
  Text(s.body, text);
  Zeros(s.body, nul_padding);
  return s;
}

BglSubrecord TaxiPoints(const std::vector<PointDesc>& points) {
  BglSubrecord s{0x1A, {}, {}};
  I16(s.body, static_cast<std::int16_t>(points.size()));
  for (const auto& p : points) {
    U32(s.body, 0);
    I32(s.body, EncodeLon(p.lon));
    I32(s.body, EncodeLat(p.lat));
  }
  return s;
}

BglSubrecord Parkings(const std::vector<ParkingDesc>& spots) {
  BglSubrecord s{0x1B, {}, {}};
  I16(s.body, static_cast<std::int16_t>(spots.size()));
  for (const auto& p : spots) {
    std::uint32_t flags = (p.name_code & 0x3F) | ((p.type_code & 0xF) << 8) | ((p.number & 0xFFF) << 12) |
                          (static_cast<std::uint32_t>(p.airlines.size()) << 24);
    U32(s.body, flags);
    F32(s.body, p.radius);
    F32(s.body, p.heading);
    I32(s.body, EncodeLon(p.lon));
    I32(s.body, EncodeLat(p.lat));
    for (const auto& code : p.airlines)
      for (std::size_t i = 0; i < 4; ++i) U8(s.body, i < code.size() ? static_cast<std::uint8_t>(code[i]) : 0);
  }
  return s;
}

BglSubrecord TaxiPaths(const std::vector<TaxiPathDesc>& paths) {
  BglSubrecord s{0x1C, {}, {}};
  I16(s.body, static_cast<std::int16_t>(paths.size()));
  for (const auto& p : paths) {
    I16(s.body, p.start);
    U8(s.body, static_cast<std::uint8_t>(p.end & 0xFF));
    U8(s.body, static_cast<std::uint8_t>(((p.end >> 8) & 0x0F) | (p.end_junk << 4)));
    U8(s.body, p.type);
    U8(s.body, p.name_index);
    Zeros(s.body, 14);
  }
  return s;
}

BglSubrecord TaxiNames(const std::vector<std::string>& names) {
  BglSubrecord s{0x1D, {}, {}};
  I16(s.body, static_cast<std::int16_t>(names.size()));
  for (const auto& n : names) Fixed8(s.body, n);
  return s;
}

BglSubrecord Polygon(const std::vector<PointDesc>& vertices, std::size_t trailing) {
  BglSubrecord s{0x37, {}, {}};
  U8(s.body, 0);
  I16(s.body, static_cast<std::int16_t>(vertices.size()));
  for (const auto& v : vertices) {
    I32(s.body, EncodeLon(v.lon));
    I32(s.body, EncodeLat(v.lat));
  }
  for (std::size_t i = 0; i < trailing; ++i) U8(s.body, static_cast<std::uint8_t>(0xA0 + i));
  return s;
}

BglSubrecord Unknown(std::uint16_t id, Bytes body) { return BglSubrecord{id, std::move(body), {}}; }

BglSubrecord Localizer(float heading, float width, std::uint8_t runway, std::uint8_t designator) {
  BglSubrecord s{0x14, {}, {}};
  U8(s.body, runway);
  U8(s.body, designator);
  F32(s.body, heading);
  F32(s.body, width);
  return s;
}

BglSubrecord GlideSlope(double lat, double lon, std::int32_t altitude_mm, float range, float pitch) {
  BglSubrecord s{0x15, {}, {}};
  I16(s.body, 0);
  I32(s.body, EncodeLon(lon));
  I32(s.body, EncodeLat(lat));
  I32(s.body, altitude_mm);
  F32(s.body, range);
  F32(s.body, pitch);
  return s;
}

BglSubrecord Dme(double lat, double lon, std::int32_t altitude_mm, float range) {
  BglSubrecord s{0x16, {}, {}};
  I16(s.body, 0);
  I32(s.body, EncodeLon(lon));
  I32(s.body, EncodeLat(lat));
  I32(s.body, altitude_mm);
  F32(s.body, range);
  return s;
}

Bytes AirportRecord(const AirportDesc& a) {
  Bytes subs = Subrecords(a.subrecords);
  Bytes b;
  U16(b, a.id);
  U32(b, a.size.value_or(Size32(52 + subs.size())));
  Zeros(b, 6);  // counts
  I32(b, EncodeLon(a.lon));
  I32(b, EncodeLat(a.lat));
  I32(b, a.altitude_mm);
  Zeros(b, 16);  // tower, magnetic variation
  U32(b, EncodeIdent(a.ident, true));
  Zeros(b, 8);
  Append(b, subs);
  return b;
}

AirportDesc AirportAt(const std::string& ident, double lat, double lon, std::vector<BglSubrecord> subrecords,
                      std::int32_t altitude_mm) {
  AirportDesc a;
  a.ident = ident;
  a.lat = lat;
  a.lon = lon;
  a.altitude_mm = altitude_mm;
  a.subrecords = std::move(subrecords);
  return a;
}

VorIlsDesc Ils(const std::string& ident, std::int32_t hertz, double lat, double lon,
               std::vector<BglSubrecord> subrecords, std::int32_t altitude_mm) {
  VorIlsDesc v;
  v.type = 4;
  v.ident = ident;
  v.hertz = hertz;
  v.lat = lat;
  v.lon = lon;
  v.altitude_mm = altitude_mm;
  v.subrecords = std::move(subrecords);
  return v;
}

VorIlsDesc Vor(std::uint8_t type, const std::string& ident, std::int32_t hertz, double lat, double lon,
               std::vector<BglSubrecord> subrecords) {
  VorIlsDesc v = Ils(ident, hertz, lat, lon, std::move(subrecords));
  v.type = type;
  return v;
}

MarkerDesc Marker(std::uint8_t type, double lat, double lon, std::int32_t altitude_mm) {
  MarkerDesc m;
  m.type = type;
  m.lat = lat;
  m.lon = lon;
  m.altitude_mm = altitude_mm;
  return m;
}

Bytes VorIlsRecord(const VorIlsDesc& v) {
  Bytes subs = Subrecords(v.subrecords);
  Bytes b;
  U16(b, v.id);
  U32(b, v.size.value_or(Size32(40 + subs.size())));
  U8(b, v.type);
  U8(b, 0);
  I32(b, EncodeLon(v.lon));
  I32(b, EncodeLat(v.lat));
  I32(b, v.altitude_mm);
  I32(b, v.hertz);
  F32(b, 0);  // range
  F32(b, 0);  // magnetic variation
  U32(b, EncodeIdent(v.ident, true));
  U32(b, 0);  // region
  Append(b, subs);
  return b;
}

Bytes MarkerRecordBytes(const MarkerDesc& m) {
  Bytes b;
  U16(b, m.id);
  U32(b, 28);
  U8(b, 0);
  U8(b, m.type);
  I32(b, EncodeLon(m.lon));
  I32(b, EncodeLat(m.lat));
  I32(b, m.altitude_mm);
  Zeros(b, 8);
  return b;
}

NameListDesc& NameListDesc::Add(const std::string& icao, const std::string& name, const std::string& city,
                                const std::string& state, const std::string& country, const std::string& region) {
  Ident e;
  e.region = static_cast<std::uint8_t>(regions.size());
  e.country = static_cast<std::uint8_t>(countries.size());
  e.state = static_cast<std::int16_t>(states.size());
  e.city = static_cast<std::int16_t>(cities.size());
  e.name = static_cast<std::int16_t>(names.size());
  e.icao = icao;
  regions.push_back(region);
  countries.push_back(country);
  states.push_back(state);
  cities.push_back(city);
  names.push_back(name);
  idents.push_back(e);
  return *this;
}

Bytes NameListRecord(const NameListDesc& n) {
  const std::vector<std::string>* lists[] = {&n.regions, &n.countries, &n.states, &n.cities, &n.names};
  Bytes body;  // everything after the 42-byte header
  std::uint32_t offsets[6];
  for (int l = 0; l < 5; ++l) {
    offsets[l] = Size32(42 + body.size());
    std::uint32_t text_at = 0;
    for (const auto& t : *lists[l]) {
      U32(body, text_at);
      text_at += Size32(t.size() + 1);
    }
    for (const auto& t : *lists[l]) {
      Text(body, t);
      U8(body, 0);
    }
  }
  offsets[5] = Size32(42 + body.size());
  for (const auto& e : n.idents) {
    U8(body, e.region);
    U8(body, e.country);
    I16(body, e.state);
    I16(body, e.city);
    I16(body, e.name);
    U32(body, EncodeIdent(e.icao, true));
    Zeros(body, 8);
  }
  Bytes b;
  U16(b, n.id);
  U32(b, n.size.value_or(Size32(42 + body.size())));
  for (int l = 0; l < 5; ++l) I16(b, static_cast<std::int16_t>(lists[l]->size()));
  I16(b, static_cast<std::int16_t>(n.idents.size()));
  for (auto o : offsets) U32(b, o);
  Append(b, body);
  return b;
}

BglFileDesc& BglFileDesc::NameList(const NameListDesc& n) { return Section(0x27, {NameListRecord(n)}); }

BglFileDesc& BglFileDesc::Airports(const std::vector<AirportDesc>& airports) {
  std::vector<Bytes> records;
  for (const auto& a : airports) records.push_back(AirportRecord(a));
  return Section(0x03, std::move(records));
}

BglFileDesc& BglFileDesc::VorIls(const std::vector<VorIlsDesc>& list) {
  std::vector<Bytes> records;
  for (const auto& v : list) records.push_back(VorIlsRecord(v));
  return Section(0x13, std::move(records));
}

BglFileDesc& BglFileDesc::Markers(const std::vector<MarkerDesc>& markers) {
  std::vector<Bytes> records;
  for (const auto& m : markers) records.push_back(MarkerRecordBytes(m));
  return Section(0x18, std::move(records));
}

BglFileDesc& BglFileDesc::Section(std::uint32_t type, std::vector<Bytes> records) {
  BglSectionDesc s;
  s.type = type;
  s.subsections.push_back(BglSubsectionDesc{std::move(records), {}, {}, {}});
  sections.push_back(std::move(s));
  return *this;
}

std::vector<std::vector<std::size_t>> BglRecordOffsets(const BglFileDesc& file) {
  std::size_t at = kHeaderSize + kSectionEntrySize * file.sections.size();
  for (const auto& s : file.sections) at += kSubsectionEntrySize * s.subsections.size();
  std::vector<std::vector<std::size_t>> offsets;
  for (const auto& s : file.sections) {
    offsets.emplace_back();
    for (const auto& sub : s.subsections) {
      offsets.back().push_back(at);
      for (const auto& r : sub.records) at += r.size();
    }
  }
  return offsets;
}

Bytes BuildBgl(const BglFileDesc& file) {
  auto record_offsets = BglRecordOffsets(file);
  Bytes b;
  // Header: format mark, second half of the 32-bit magic, header size,
  // then fields the reader does not use; section count at 20.
  U16(b, file.format_mark);
  U16(b, 0x1992);
  U32(b, Size32(kHeaderSize));
  Zeros(b, 8);
  U32(b, 0x08051803);
  U32(b, file.section_count.value_or(Size32(file.sections.size())));
  Zeros(b, kHeaderSize - b.size());

  std::size_t table_at = kHeaderSize + kSectionEntrySize * file.sections.size();
  std::vector<std::size_t> tables;
  for (const auto& s : file.sections) {
    tables.push_back(table_at);
    std::uint32_t total = 0;
    for (const auto& sub : s.subsections)
      for (const auto& r : sub.records) total += Size32(r.size());
    U32(b, s.type);
    U32(b, 1);
    U32(b, s.subsection_count.value_or(Size32(s.subsections.size())));
    U32(b, s.table_offset.value_or(Size32(table_at)));
    U32(b, total);
    table_at += kSubsectionEntrySize * s.subsections.size();
  }
  for (std::size_t i = 0; i < file.sections.size(); ++i) {
    const auto& s = file.sections[i];
    for (std::size_t k = 0; k < s.subsections.size(); ++k) {
      const auto& sub = s.subsections[k];
      std::uint32_t size = 0;
      for (const auto& r : sub.records) size += Size32(r.size());
      U32(b, 0);  // area key
      U32(b, sub.record_count.value_or(Size32(sub.records.size())));
      U32(b, sub.first_offset.value_or(Size32(record_offsets[i][k])));
      U32(b, sub.byte_size.value_or(size));
    }
  }
  for (const auto& s : file.sections)
    for (const auto& sub : s.subsections)
      for (const auto& r : sub.records) Append(b, r);
  return b;
}

}  // namespace kvt::test
