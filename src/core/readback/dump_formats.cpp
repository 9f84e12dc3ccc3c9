#include "readback/dump_formats.h"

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

std::string Coord(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

std::string Position(const GeoPoint& p) { return "[" + Coord(p.lon) + "," + Coord(p.lat) + "]"; }

std::string GeometryJson(const Geometry& g) {
  std::size_t n = g.points.size();
  bool valid = (g.type == Geometry::Type::Point && n == 1) || (g.type == Geometry::Type::Line && n >= 2) ||
               (g.type == Geometry::Type::Polygon && n >= 3);
  if (!valid) return "null";
  if (g.type == Geometry::Type::Point) return "{\"type\":\"Point\",\"coordinates\":" + Position(g.points[0]) + "}";
  std::string coords;
  for (const GeoPoint& p : g.points) coords += (coords.empty() ? "" : ",") + Position(p);
  if (g.type == Geometry::Type::Line) return "{\"type\":\"LineString\",\"coordinates\":[" + coords + "]}";
  // A ring closes on its first point.
  const GeoPoint& first = g.points.front();
  const GeoPoint& last = g.points.back();
  if (first.lat != last.lat || first.lon != last.lon) coords += "," + Position(first);
  return "{\"type\":\"Polygon\",\"coordinates\":[[" + coords + "]]}";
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

void WriteJson(std::ostream& out, const DecodedFile& file) {
  out << '[';
  bool first = true;
  for (const Record& r : file.records) {
    out << (first ? "\n" : ",\n") << '{';
    WriteMembers(out, r);
    out << '}';
    first = false;
  }
  out << "\n]\n";
}

void WriteCsv(std::ostream& out, const DecodedFile& file) {
  std::vector<std::string> columns;
  std::unordered_map<std::string, std::size_t> column_of;
  for (const Record& r : file.records)
    for (const Field& f : r.fields)
      if (column_of.emplace(f.name, columns.size()).second) columns.push_back(f.name);
  out << "record,key,parent";
  for (const std::string& c : columns) out << ',' << CsvCell(c);
  out << "\r\n";
  std::vector<std::string> row(columns.size());
  for (const Record& r : file.records) {
    std::fill(row.begin(), row.end(), std::string());
    for (const Field& f : r.fields) row[column_of[f.name]] = ValueText(f.value);
    out << CsvCell(r.kind) << ',' << CsvCell(r.key) << ',' << CsvCell(r.parent);
    for (const std::string& cell : row) out << ',' << CsvCell(cell);
    out << "\r\n";
  }
}

void WriteGeoJson(std::ostream& out, const DecodedFile& file) {
  out << "{\"type\":\"FeatureCollection\",\"name\":" << JsonString(file.database) << ",\"features\":[";
  bool first = true;
  for (const Record& r : file.records) {
    if (r.vertex_only) continue;
    out << (first ? "\n" : ",\n") << "{\"type\":\"Feature\",\"geometry\":" << GeometryJson(r.geometry)
        << ",\"properties\":{";
    WriteMembers(out, r);
    out << "}}";
    first = false;
  }
  out << "\n]}\n";
}

void WriteDump(std::ostream& out, const DecodedFile& file, DumpFormat format) {
  switch (format) {
    case DumpFormat::Json:
      WriteJson(out, file);
      break;
    case DumpFormat::Csv:
      WriteCsv(out, file);
      break;
    case DumpFormat::GeoJson:
      WriteGeoJson(out, file);
      break;
  }
}

}  // namespace kvt::readback
