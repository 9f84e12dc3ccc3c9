#pragma once
// What the record decoders of one file share while it is read.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/read_check_points.h"
#include "io/record_writer.h"
#include "scenery/bgl/bgl_reader.h"
#include "scenery/kvt/marker_taxi_poly_records.h"
#include "scenery/short_text.h"

namespace kvt {
struct AirportDatabases;
struct RunLog;
class Progress;
}  // namespace kvt

namespace kvt::scenery {

struct SceneryTables;

struct BglReadContext {
  SceneryTables& tables;
  AirportDatabases& dbs;  // Marker.kvt, Taxi.kvt and Poly.kvt grow while files are read
  RunLog& log;
  Progress& ui;
  const BglFileInfo& info;
  std::string_view path;                // names the file in warnings
  std::span<const std::uint8_t> bytes;  // the whole file
  // Airport entry created for the airport record being read, -1 when the
  // record is rejected by the layering rule or blind.
  std::int32_t entry = -1;
  // Reference point of that airport record.
  float ref_lat = 0, ref_lon = 0;
  RecordWriter record;  // reused for every database record written
  ReadCheckPoints& check_points;
  BglReadWork& work;
  std::vector<TaxiPathEntry> taxi_paths;  // of the list being read, kept for its room
  std::vector<ShortText<8>> taxi_names;   // the names that follow it, likewise
  std::string log_line;                   // each accepted airport's line of the run log, likewise
  std::string text_room;                  // a name subrecord's text, likewise
};

// Thrown at a check point once the run was cancelled: the file's reading
// ends there without a warning.
struct BglReadStopped {};

// Counts one record toward the next check point.
inline void CheckPoint(BglReadContext& ctx) {
  if (!ctx.check_points.Next()) throw BglReadStopped{};
}

// A text as a fixed-width table field holds it: cut to the width.
inline std::string FieldText(std::string_view text, std::size_t width) { return std::string(text.substr(0, width)); }

}  // namespace kvt::scenery
