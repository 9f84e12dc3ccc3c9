#pragma once
// Decoded records as JSON, CSV or GeoJSON, UTF-8.
#include <ostream>
#include <string_view>

#include "readback/decoded_record.h"

namespace kvt::readback {

enum class DumpFormat { Json, Csv, GeoJson };

// Every record as an object: "record" (its kind), "key", "parent" for nested
// records, then its fields in file order.
void WriteJson(std::ostream& out, const DecodedFile& file);
// A header with record, key, parent and every field name met (in order of
// first appearance), then one row per record; fields a kind lacks stay empty.
void WriteCsv(std::ostream& out, const DecodedFile& file);
// A FeatureCollection; records without a position have a null geometry.
// Vertices of an outline are part of their parent's polygon, not features.
void WriteGeoJson(std::ostream& out, const DecodedFile& file);
void WriteDump(std::ostream& out, const DecodedFile& file, DumpFormat format);

std::string JsonString(std::string_view s);

}  // namespace kvt::readback
