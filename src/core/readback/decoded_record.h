#pragma once
// A database record as the inspection commands see it: named fields in file
// order, the record's natural key, its parent's key for nested records, and
// where it lies on the map.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "io/input_fault.h"

namespace kvt::readback {

// Texts are UTF-8 here, converted from the databases' single-byte texts.
using FieldValue = std::variant<std::string, std::int64_t, float>;

struct Field {
  std::string name;
  FieldValue value;
  // A position in the file (an index or node number): it moves when records
  // are added before it, so a comparison of two generations ignores it.
  bool ordinal = false;
};

struct GeoPoint {
  double lat = 0, lon = 0;
};

struct Geometry {
  enum class Type { None, Point, Line, Polygon };
  Type type = Type::None;
  std::vector<GeoPoint> points;  // a polygon's ring is not closed here
};

struct Record {
  std::string kind;    // "airport", "runway", "leg", ...
  std::string key;     // natural key, unique within the file
  std::string parent;  // key of the record this one belongs to, or empty
  std::vector<Field> fields;
  Geometry geometry;
  // A vertex of its parent's outline (airspace point, polygon vertex): the
  // parent's geometry holds it, so a map shows no feature of its own.
  bool vertex_only = false;
  // Where the record that carries an outline is its first vertex (Poly.kvt):
  // the outline's own kind and fields, which its map feature shows.
  std::string outline_kind;
  std::vector<Field> outline_fields;

  const Field* Find(std::string_view name) const;
  std::string Text(std::string_view name) const;
  double Number(std::string_view name) const;
};

struct DecodedFile {
  std::string database;  // canonical name, "Airport.kvt"
  std::vector<Record> records;
  // When set, the decoders hand their records over in file order, a few at
  // a time, wherever no later record changes them: `records` then holds
  // only those not handed over yet, and a large file is never held whole.
  std::function<void(std::vector<Record>&)> hand_over;
};

// Hands the records decoded so far to `file.hand_over`, if set, and drops them.
void HandOver(DecodedFile& file);

// A file that is not what its name says: names the offset of the fault.
class DecodeError : public InputFault {
 public:
  DecodeError(std::size_t offset, const std::string& what);
  // A message that names the offset already.
  DecodeError(std::size_t offset, const std::string& message, bool);
};

std::string ValueText(const FieldValue& v);

}  // namespace kvt::readback
