#pragma once
// Decoded records as JSON, CSV or GeoJSON, UTF-8.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "readback/decoded_record.h"

namespace kvt::readback {

enum class DumpFormat {
  // Every record as an object: "record" (its kind), "key", "parent" for
  // nested records, then its fields in file order.
  Json,
  // A header with record, key, parent and every field name met (in order of
  // first appearance), then one row per record; fields a kind lacks stay empty.
  Csv,
  // A FeatureCollection (RFC 7946); records without a position have a null
  // geometry. Vertices of an outline are part of their parent's polygon, not
  // features. Outlines run counter-clockwise; an outline or line across 180°
  // becomes a MultiPolygon or MultiLineString cut at the antimeridian.
  GeoJson,
};

// Returns what `DumpWriter::written` says.
std::size_t WriteDump(std::ostream& out, const DecodedFile& file, DumpFormat format);

// The same output written a record at a time, for a file never held whole.
// CSV needs its columns first: every field name of the file in order of
// first appearance (a CsvColumns over all its records).
class DumpWriter {
 public:
  DumpWriter(std::ostream& out, DumpFormat format, std::string_view database, std::vector<std::string> columns = {});
  void Write(const Record& r);
  // The closing text; nothing is written after it.
  void Finish();
  // Rows, objects or features written: a GeoJSON outline's vertices are not features.
  std::size_t written() const { return written_; }

 private:
  std::ostream& out_;
  DumpFormat format_;
  std::vector<std::string> columns_;
  std::unordered_map<std::string, std::size_t> column_of_;
  std::vector<std::string> row_;
  bool first_ = true;
  std::size_t written_ = 0;
};

// Adds the field names of `r` not met yet to `columns`, in field order.
class CsvColumns {
 public:
  void Add(const Record& r);
  std::vector<std::string> Take() { return std::move(columns_); }

 private:
  std::vector<std::string> columns_;
  std::unordered_set<std::string> seen_;
};

std::string JsonString(std::string_view s);

}  // namespace kvt::readback
