#include "support/dafif_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "geo/mag_var_grid_file.h"
#include "geo/wmm_coefficients.h"
#include "support/temp_folder.h"

namespace kvt::test {

namespace {

constexpr std::size_t kLen = 142;
constexpr std::size_t kNavaidLen = 202;
constexpr const char* kCycle = "200601";

std::string Format(const char* fmt, long long a, long long b = 0, long long c = 0, long long d = 0) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
  return buf;
}

std::string Coordinate(double degrees, char pos, char neg, const char* fmt) {
  long long th = std::llround(std::fabs(degrees) * 360000.0);  // hundredths of seconds
  std::string hemi(1, degrees < 0 ? neg : pos);
  return hemi + Format(fmt, th / 360000, th / 6000 % 60, th / 100 % 60, th % 100);
}

// A 142-byte record with its type, transaction code and cycle.
DafifRecord Record142(std::string_view type) {
  DafifRecord r(kLen, type);
  r.Put(3, "A").Put(137, kCycle);
  return r;
}

std::string Int(const char* fmt, long long v) { return Format(fmt, v); }

std::string PadTo(std::string_view s, std::size_t width) {
  std::string r(s.substr(0, width));
  r.resize(width, ' ');
  return r;
}

}  // namespace

std::string DafifLat(double degrees) { return Coordinate(degrees, 'N', 'S', "%02lld%02lld%02lld%02lld"); }
std::string DafifLon(double degrees) { return Coordinate(degrees, 'E', 'W', "%03lld%02lld%02lld%02lld"); }

DafifRecord::DafifRecord(std::size_t length, std::string_view type) : bytes_(length, ' ') {
  if (!type.empty()) Put(1, type);
}

DafifRecord& DafifRecord::Put(std::size_t column, std::string_view text) {
  if (column == 0 || column > bytes_.size()) return *this;
  std::size_t n = std::min(text.size(), bytes_.size() - (column - 1));
  bytes_.replace(column - 1, n, text.substr(0, n));
  return *this;
}

std::string WithFiller(std::string records, std::size_t record_length) {
  std::size_t count = records.size() / record_length;
  std::size_t filler = 10 - count % 10;
  records.append(filler * record_length, '^');
  return records;
}

std::string NavaidFreq(double value, char unit) {
  long long t = std::llround(value * 1000);
  return Format("%04lld%03lld", t / 1000, t % 1000) + std::string(1, unit);
}

std::string NavaidRecord(const NavaidSpec& n) {
  DafifRecord r(kNavaidLen);
  r.Put(1, PadTo(n.ident, 4)).Put(5, std::string(1, n.type)).Put(6, PadTo(n.country, 2));
  r.Put(10, PadTo(n.name, 38)).Put(48, PadTo(n.region, 4)).Put(56, n.freq);
  r.Put(90, DafifLat(n.lat)).Put(99, DafifLon(n.lon)).Put(155, n.elevation);
  return r.str();
}

std::string NavaidFile(std::vector<NavaidSpec> navaids) {
  std::stable_sort(navaids.begin(), navaids.end(), [](const NavaidSpec& a, const NavaidSpec& b) {
    return PadTo(a.country, 2) + a.type < PadTo(b.country, 2) + b.type;
  });
  std::string out;
  for (const NavaidSpec& n : navaids) out += NavaidRecord(n);
  return WithFiller(out, kNavaidLen);
}

std::string MsaRecord(const MsaSpec& m) {
  DafifRecord r = Record142("01");
  r.Put(4, PadTo(m.textA, 6)).Put(10, PadTo(m.textB, 5));
  for (std::size_t i = 0; i < 4; ++i) r.Put(15 + 19 * i, DafifLat(m.lat[i])).Put(24 + 19 * i, DafifLon(m.lon[i]));
  r.Put(91, PadTo(m.textC, 7));
  return r.str();
}

std::string MsaFile(const std::vector<MsaSpec>& records) {
  std::string out;
  for (const MsaSpec& m : records) out += MsaRecord(m);
  return WithFiller(out, kLen);
}

std::string AirspaceHeaderRecords(const AirspaceSpec& a) {
  DafifRecord r1 = Record142("01");
  r1.Put(4, PadTo(a.textA, 4)).Put(8, PadTo(a.ident, 7)).Put(15, Int("%02lld", a.number));
  r1.Put(17, PadTo(a.textB, 38)).Put(55, PadTo(a.textC, 38)).Put(119, PadTo(a.textD, 9)).Put(128, PadTo(a.textE, 1));
  DafifRecord r2 = Record142("02");
  r2.Put(4, PadTo(a.textA, 4)).Put(8, PadTo(a.ident, 7)).Put(15, PadTo(a.textF, 9)).Put(24, PadTo(a.textG, 1));
  r2.Put(25, PadTo(a.textH, 10)).Put(35, PadTo(a.textI, 9));
  return r1.str() + r2.str();
}

std::string BoundaryRecords(const std::string& ident, int sequence, const BoundarySpec& s) {
  DafifRecord r3 = Record142("03");
  r3.Put(8, PadTo(ident, 7)).Put(15, Int("%5lld", sequence)).Put(20, std::string(1, s.shape));
  if (s.first) r3.Put(22, DafifLat(s.first->lat)).Put(31, DafifLon(s.first->lon));
  if (s.second) r3.Put(41, DafifLat(s.second->lat)).Put(50, DafifLon(s.second->lon));
  if (s.centre) r3.Put(60, DafifLat(s.centre->lat)).Put(69, DafifLon(s.centre->lon));
  DafifRecord r4 = Record142("04");
  r4.Put(8, PadTo(ident, 7)).Put(15, Int("%5lld", sequence));
  if (s.centre) r4.Put(20, DafifLat(s.centre->lat)).Put(29, DafifLon(s.centre->lon));
  if (s.radius != 0) r4.Put(39, Int("%05lld", std::llround(s.radius * 100)));
  return r3.str() + r4.str();
}

std::string AirspaceFile(const std::vector<AirspaceSpec>& airspaces) {
  std::string out;
  for (const AirspaceSpec& a : airspaces) out += AirspaceHeaderRecords(a);
  for (const AirspaceSpec& a : airspaces) {
    int sequence = 10;
    for (const BoundarySpec& s : a.segments) {
      out += BoundaryRecords(a.ident, sequence, s);
      sequence += 10;
    }
  }
  return WithFiller(out, kLen);
}

std::string IntersectionRecord(const IntersectionSpec& i) {
  DafifRecord r = Record142("01");
  r.Put(8, PadTo(i.ident, 8)).Put(16, PadTo(i.country, 2));
  r.Put(24, PadTo(i.name, 25)).Put(49, std::string(1, i.pointType));
  r.Put(62, DafifLat(i.lat)).Put(71, DafifLon(i.lon));
  if (!i.navIdent.empty()) {
    r.Put(20, "Y").Put(118, PadTo(i.navIdent, 4)).Put(122, std::string(1, i.navType)).Put(123, PadTo(i.navCountry, 2));
  }
  return r.str();
}

std::string IntersectionFile(std::vector<IntersectionSpec> points) {
  auto key = [](const IntersectionSpec& i) { return PadTo(i.ident, 5) + "_" + PadTo(i.country, 2); };
  std::stable_sort(points.begin(), points.end(),
                   [&](const IntersectionSpec& a, const IntersectionSpec& b) { return key(a) < key(b); });
  std::string out;
  for (const IntersectionSpec& i : points) out += IntersectionRecord(i);
  return WithFiller(out, kLen);
}

std::string AirwayRecord(const AirwaySegmentSpec& s) {
  DafifRecord r = Record142("01");
  r.Put(8, PadTo(s.airway, 6)).Put(14, Int("%4lld", s.sequence)).Put(18, std::string(1, s.arrowCode));
  r.Put(20, std::string(1, s.arrowFlag)).Put(22, std::string(1, s.level));
  r.Put(31, PadTo(s.fromIdent, 5)).Put(36, PadTo(s.fromCountry, 2));
  r.Put(47, PadTo(s.toIdent, 5)).Put(52, PadTo(s.toCountry, 2));
  r.Put(75, PadTo(s.segText1, 5)).Put(80, PadTo(s.segText2, 5));
  return r.str();
}

std::string AirwayFile(const std::vector<AirwaySegmentSpec>& segments) {
  std::string out;
  for (const AirwaySegmentSpec& s : segments) out += AirwayRecord(s);
  return WithFiller(out, kLen);
}

std::string ProcedureLegRecord(const ProcedureLegSpec& l) {
  DafifRecord r = Record142("12");
  r.Put(4, PadTo(l.icao, 4)).Put(15, std::string(1, l.procType)).Put(16, PadTo(l.procName, 28));
  r.Put(44, std::string(1, l.routeType)).Put(45, PadTo(l.transition, 5)).Put(50, Int("%5lld", l.sequence));
  r.Put(57, PadTo(l.fixIdent, 8)).Put(65, PadTo(l.fixCountry, 2)).Put(67, PadTo(l.descCode, 4));
  r.Put(76, std::string(1, l.navType));
  return r.str();
}

std::string AirportRecord(std::string_view type, std::string_view icao) {
  return Record142(type).Put(4, PadTo(icao, 4)).str();
}

std::string AirportFile(const std::vector<ProcedureLegSpec>& legs, const std::vector<std::string>& others) {
  std::vector<std::string> records = others;
  records.reserve(others.size() + legs.size());
  for (const ProcedureLegSpec& l : legs) records.push_back(ProcedureLegRecord(l));
  std::stable_sort(records.begin(), records.end(),
                   [](const std::string& a, const std::string& b) { return a.compare(0, 2, b, 0, 2) < 0; });
  std::string out;
  out.reserve((records.size() + 10) * kLen);
  for (const std::string& r : records) out += r;
  return WithFiller(std::move(out), kLen);
}

void WriteDafifFolder(const std::string& folder, const DafifSet& set) {
  std::filesystem::path f(folder);
  std::filesystem::create_directories(f);
  WriteFile(f / "navaid.dat", NavaidFile(set.navaids));
  WriteFile(f / "msa.dat", MsaFile(set.msas));
  WriteFile(f / "airspace.dat", AirspaceFile(set.airspaces));
  WriteFile(f / "intersection.dat", IntersectionFile(set.intersections));
  WriteFile(f / "airway.dat", AirwayFile(set.airways));
  WriteFile(f / "airport.dat", AirportFile(set.legs, set.airportRecords));
}

std::string MagVarGridFile() {
  auto bytes = geo::BuildMagVarGrid(geo::BuiltInWmm(), kSampleMagVarDate);
  return {bytes.begin(), bytes.end()};
}

}  // namespace kvt::test
