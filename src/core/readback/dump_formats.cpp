#include "readback/dump_formats.h"

#include "readback/antimeridian.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace kvt::readback {

namespace {

std::string JsonValue(const FieldValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return JsonString(*s);
  if (auto* x = std::get_if<float>(&v); x && !std::isfinite(*x)) return "null";
  return ValueText(v);
}

void WriteMembers(std::ostream& out, const Record& r) {
  out << "\"record\":" << JsonString(r.kind) << ",\"key\":" << JsonString(r.key);
  if (!r.parent.empty()) out << ",\"parent\":" << JsonString(r.parent);
  for (const Field& f : r.fields) out << ',' << JsonString(f.name) << ':' << JsonValue(f.value);
}

std::string CsvCell(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

// Seven decimals (about a centimetre) whatever the size of the number,
// without the zeros that end them.
std::string Coord(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Position(const GeoPoint& p) { return "[" + Coord(p.lon) + "," + Coord(p.lat) + "]"; }

std::string Positions(const GeoPath& path) {
  std::string out = "[";
  for (const GeoPoint& p : path) out += (out.size() > 1 ? "," : "") + Position(p);
  return out + "]";
}

// A polygon of one ring, closed on its first point.
std::string Ring(const GeoPath& ring) {
  GeoPath closed = ring;
  closed.push_back(ring.front());
  return "[" + Positions(closed) + "]";
}

// RFC 7946: outlines counter-clockwise, and nothing crosses 180°; what does
// becomes a Multi geometry of the parts on either side.
std::string GeometryJson(const Geometry& g) {
  std::size_t n = g.points.size();
  bool valid = (g.type == Geometry::Type::Point && n == 1) || (g.type == Geometry::Type::Line && n >= 2) ||
               (g.type == Geometry::Type::Polygon && n >= 3);
  if (!valid) return "null";
  if (g.type == Geometry::Type::Point) return "{\"type\":\"Point\",\"coordinates\":" + Position(g.points[0]) + "}";
  std::vector<GeoPath> parts = g.type == Geometry::Type::Line ? SplitLine(g.points) : SplitRing(g.points);
  std::erase_if(parts, [&](const GeoPath& p) { return p.size() < (g.type == Geometry::Type::Line ? 2u : 3u); });
  if (parts.empty()) return "null";
  const bool line = g.type == Geometry::Type::Line;
  if (parts.size() == 1)
    return std::string("{\"type\":\"") + (line ? "LineString" : "Polygon") +
           "\",\"coordinates\":" + (line ? Positions(parts[0]) : Ring(parts[0])) + "}";
  std::string coords;
  for (const GeoPath& p : parts) coords += (coords.empty() ? "" : ",") + (line ? Positions(p) : Ring(p));
  return std::string("{\"type\":\"") + (line ? "MultiLineString" : "MultiPolygon") + "\",\"coordinates\":[" + coords +
         "]}";
}

}  // namespace

std::string JsonString(std::string_view s) {
  std::string q = "\"";
  for (char c : s) {
    switch (c) {
      case '"':
        q += "\\\"";
        break;
      case '\\':
        q += "\\\\";
        break;
      case '\n':
        q += "\\n";
        break;
      case '\r':
        q += "\\r";
        break;
      case '\t':
        q += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
          q += buf;
        } else {
          q += c;
        }
    }
  }
  return q + '"';
}

void CsvColumns::Add(const Record& r) {
  for (const Field& f : r.fields)
    if (seen_.insert(f.name).second) columns_.push_back(f.name);
}

DumpWriter::DumpWriter(std::ostream& out, DumpFormat format, std::string_view database,
                       std::vector<std::string> columns)
    : out_(out), format_(format), columns_(std::move(columns)) {
  switch (format_) {
    case DumpFormat::Json:
      out_ << '[';
      break;
    case DumpFormat::Csv:
      for (std::size_t k = 0; k < columns_.size(); ++k) column_of_.emplace(columns_[k], k);
      row_.resize(columns_.size());
      out_ << "record,key,parent";
      for (const std::string& c : columns_) out_ << ',' << CsvCell(c);
      out_ << "\r\n";
      break;
    case DumpFormat::GeoJson:
      out_ << "{\"type\":\"FeatureCollection\",\"name\":" << JsonString(database) << ",\"features\":[";
      break;
  }
}

void DumpWriter::Write(const Record& r) {
  switch (format_) {
    case DumpFormat::Json:
      out_ << (first_ ? "\n" : ",\n") << '{';
      WriteMembers(out_, r);
      out_ << '}';
      break;
    case DumpFormat::Csv:
      std::fill(row_.begin(), row_.end(), std::string());
      for (const Field& f : r.fields) row_[column_of_.at(f.name)] = ValueText(f.value);
      out_ << CsvCell(r.kind) << ',' << CsvCell(r.key) << ',' << CsvCell(r.parent);
      for (const std::string& cell : row_) out_ << ',' << CsvCell(cell);
      out_ << "\r\n";
      break;
    case DumpFormat::GeoJson:
      if (r.vertex_only) return;
      out_ << (first_ ? "\n" : ",\n") << "{\"type\":\"Feature\",\"geometry\":" << GeometryJson(r.geometry)
           << ",\"properties\":{";
      if (r.outline_kind.empty()) {
        WriteMembers(out_, r);
      } else {  // the outline's own fields, not those of the vertex that carries it
        out_ << "\"record\":" << JsonString(r.outline_kind) << ",\"key\":" << JsonString(r.key);
        for (const Field& f : r.outline_fields) out_ << ',' << JsonString(f.name) << ':' << JsonValue(f.value);
      }
      out_ << "}}";
      break;
  }
  first_ = false;
  ++written_;
}

void DumpWriter::Finish() {
  switch (format_) {
    case DumpFormat::Json:
      out_ << "\n]\n";
      break;
    case DumpFormat::Csv:
      break;
    case DumpFormat::GeoJson:
      out_ << "\n]}\n";
      break;
  }
}

std::size_t WriteDump(std::ostream& out, const DecodedFile& file, DumpFormat format) {
  std::vector<std::string> columns;
  if (format == DumpFormat::Csv) {
    CsvColumns c;
    for (const Record& r : file.records) c.Add(r);
    columns = c.Take();
  }
  DumpWriter w(out, format, file.database, std::move(columns));
  for (const Record& r : file.records) w.Write(r);
  w.Finish();
  return w.written();
}

}  // namespace kvt::readback
