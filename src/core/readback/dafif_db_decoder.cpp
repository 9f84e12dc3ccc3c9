#include "readback/dafif_db_decoder.h"

#include <unordered_map>

#include "dafif/airspace.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "dafif/kvt/sid_star_files.h"
#include "dafif/kvt/vor_ndb.h"
#include "dafif/msa.h"
#include "readback/map_geometry.h"
#include "readback/record_reader.h"

namespace kvt::readback {

namespace {

constexpr const char* kPointLat[] = {"Lat1", "Lat2", "Lat3", "Lat4"};
constexpr const char* kPointLon[] = {"Lon1", "Lon2", "Lon3", "Lon4"};

std::string PointKey(std::string_view ident, std::string_view country) {
  return std::string(ident) + " " + std::string(country);
}

}  // namespace

void DecodeAirspaceDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  while (in.left() > 0) {
    HandOver(out);
    Record h;
    h.kind = "airspace";
    RecordReader f(in, dafif::kAirspaceHeaderSize, "airspace header record", h);
    f.I16("Number");
    std::string ident = f.Text("Ident", 7);
    for (auto [name, width] : {std::pair{"TextA", 4},
                               {"TextB", 38},
                               {"TextC", 38},
                               {"TextD", 6},
                               {"TextF", 6},
                               {"TextE", 1},
                               {"TextG", 1},
                               {"TextH", 10},
                               {"TextI", 9}})
      f.Text(name, static_cast<std::size_t>(width));
    f.F32("LabelLat");
    f.F32("LabelLon");
    std::int16_t last = f.I16("PointCount");
    if (last < -1) throw DecodeError(f.offset(), "airspace " + ident + " with a point count below zero");
    h.key = ident;
    h.geometry.type = Geometry::Type::Polygon;
    std::size_t header = out.records.size();
    out.records.push_back(std::move(h));
    for (int i = 0; i <= last; ++i) {
      DecodeRecord(in, dafif::kAirspacePointSize, "airspace point record", "point", ident, out,
                   [&](RecordReader& pf, Record& p) {
                     p.key = ident + " " + std::to_string(i + 1);
                     p.vertex_only = true;
                     float lat = pf.F32("Lat");
                     float lon = pf.F32("Lon");
                     out.records[header].geometry.points.push_back({lat, lon});
                   });
    }
  }
}

void DecodeMsaDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kMsaRecordSize, "MSA record", "msa", out, [](RecordReader& f, Record& r) {
    std::string a = f.Text("TextA", 6);
    std::string b = f.Text("TextB", 5);
    float lat = 0, lon = 0;
    for (int i = 0; i < 4; ++i) {
      float plat = f.F32(kPointLat[i]);
      float plon = f.F32(kPointLon[i]);
      if (i == 0) lat = plat, lon = plon;
    }
    f.Text("TextC", 7);
    r.key = a + " " + b;
    r.geometry = PointAt(lat, lon);
  });
}

// The fields VOR and NDB records share, in file order; gives the record its key and position.
void ReadNavaidHead(RecordReader& f, Record& r) {
  std::string ident = f.Text("Ident", 10);
  std::string name = f.Text("Name", 20);
  float lat = f.F32("Lat");
  float lon = f.F32("Lon");
  f.F32("Freq");
  f.F32("MagVar");
  f.I32("Elevation");
  r.key = ident + " " + name;
  r.geometry = PointAt(lat, lon);
}

void DecodeVorDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kVorRecordSize, "VOR record", "vor", out, [](RecordReader& f, Record& r) {
    ReadNavaidHead(f, r);
    f.I16("TypeCode");
    f.I16("Spare1");
    f.I16("Spare2");
  });
}

void DecodeNdbDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kNdbRecordSize, "NDB record", "ndb", out, [](RecordReader& f, Record& r) {
    ReadNavaidHead(f, r);
    f.Text("Type", 3);
  });
}

namespace {

// The fields a fix and a route node share, country to variation: the
// record's key and position.
GeoPoint ReadPointFields(RecordReader& f, Record& r) {
  std::string country = f.Text("Country", 2);
  std::string ident = f.Text("Ident", 5);
  f.Text("Name", 25);
  f.F32("NavFreq");
  float lat = f.F32("Lat");
  float lon = f.F32("Lon");
  f.F32("MagVar");
  r.key = PointKey(ident, country);
  r.geometry = PointAt(lat, lon);
  return {lat, lon};
}

}  // namespace

void DecodeFixDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kFixRecordSize, "fix record", "fix", out,
                   [](RecordReader& f, Record& r) { ReadPointFields(f, r); });
}

namespace {

struct NodeHead {
  std::int32_t number = 0;
  int links = 0;
  GeoPoint point;
};

NodeHead ReadRouteNode(ByteCursor& in, Record& n) {
  n.kind = "node";
  RecordReader f(in, dafif::kRouteNodeRecordSize, "route node record", n);
  NodeHead head;
  head.number = f.I32("Number", true);
  head.point = ReadPointFields(f, n);
  head.links = f.U8("LowCount");
  head.links += f.U8("HighCount");
  f.Text("LinkMarker", 1);
  f.Text("Level", 1);
  return head;
}

struct NodeEnd {
  std::string key;
  GeoPoint point;
};

// The first node of each number, from a walk over the nodes alone: links may
// lead to nodes further on. A fault ends the walk; the decoding meets it.
std::unordered_map<std::int32_t, NodeEnd> RouteNodesByNumber(std::span<const std::uint8_t> bytes) {
  std::unordered_map<std::int32_t, NodeEnd> nodes;
  ByteCursor in(bytes);
  try {
    while (in.left() > 0) {
      Record n;
      NodeHead head = ReadRouteNode(in, n);
      nodes.emplace(head.number, NodeEnd{std::move(n.key), head.point});
      in.Skip(static_cast<std::size_t>(head.links) * dafif::kRouteLinkRecordSize, "route link record");
    }
  } catch (const InputFault&) {
  }
  return nodes;
}

}  // namespace

void DecodeRouteGraphDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  const auto by_number = RouteNodesByNumber(bytes);
  ByteCursor in(bytes);
  while (in.left() > 0) {
    HandOver(out);
    Record n;
    NodeHead head = ReadRouteNode(in, n);
    const std::string key = n.key;
    out.records.push_back(std::move(n));
    for (int i = 0; i < head.links; ++i) {
      DecodeRecord(in, dafif::kRouteLinkRecordSize, "route link record", "link", key, out,
                   [&](RecordReader& lf, Record& r) {
                     std::int32_t to = lf.I32("ToNumber", true);
                     std::string airway = lf.Text("Airway", 8);
                     lf.F32("Distance");
                     lf.Text("SegText2", 5);
                     lf.Text("SegText1", 5);
                     auto it = by_number.find(to);
                     if (it == by_number.end()) {
                       r.key = key + " " + airway + " -> #" + std::to_string(to);
                       return;
                     }
                     r.key = key + " " + airway + " -> " + it->second.key;
                     r.geometry = LineBetween(head.point, it->second.point);
                   });
    }
  }
}

void DecodeAirwayDrawingDb(std::span<const std::uint8_t> bytes, const DecodedFile* graph, DecodedFile& out) {
  std::unordered_map<std::int64_t, const Record*> nodes;
  if (graph)
    for (const Record& r : graph->records)
      if (r.kind == "node") nodes.emplace(static_cast<std::int64_t>(r.Number("Number")), &r);
  auto end_key = [&](std::int32_t number) {
    auto it = nodes.find(number);
    return it == nodes.end() ? "#" + std::to_string(number) : it->second->key;
  };
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kDrawAirwayRecordSize, "airway segment record", "segment", out,
                   [&](RecordReader& f, Record& r) {
                     std::string label = f.Text("Label", 8);
                     std::int32_t from = f.I32("FromNumber", true);
                     std::int32_t to = f.I32("ToNumber", true);
                     f.F32("Distance");
                     f.Text("SegText1", 5);
                     f.Text("SegText2", 5);
                     r.key = label + " " + end_key(from) + " - " + end_key(to);
                     auto a = nodes.find(from), b = nodes.find(to);
                     if (a != nodes.end() && b != nodes.end())
                       r.geometry = LineBetween(a->second->geometry.points[0], b->second->geometry.points[0]);
                   });
}

void DecodeProcedureDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  while (in.left() > 0) {
    HandOver(out);
    Record h;
    h.kind = "route";
    RecordReader f(in, dafif::kRouteHeaderRecordSize, "route header record", h);
    std::string airport = f.Text("Airport", 10);
    std::string runway = f.Text("Runway", 5);
    std::string proc = f.Text("ProcName", 40);
    int legs = f.U8("LegCount");
    h.key = airport + " " + proc + " RW " + runway;
    h.geometry.type = Geometry::Type::Line;
    std::size_t header = out.records.size();
    std::string key = h.key;
    out.records.push_back(std::move(h));
    for (int i = 0; i < legs; ++i) {
      DecodeRecord(in, dafif::kRouteLegRecordSize, "route leg record", "leg", key, out,
                   [&](RecordReader& lf, Record& l) {
                     lf.Text("FixKind", 5);
                     std::string fix = lf.Text("FixIdent", 10);
                     lf.Text("FixName", 20);
                     float lat = lf.F32("Lat");
                     float lon = lf.F32("Lon");
                     lf.F32("Freq");
                     lf.F32("MagVar");
                     lf.I32("Spare1");
                     lf.I16("Spare2");
                     lf.I32("Spare3");
                     l.key = key + " " + std::to_string(i + 1) + " " + fix;
                     l.geometry = PointAt(lat, lon);
                     out.records[header].geometry.points.push_back({lat, lon});
                   });
    }
  }
}

}  // namespace kvt::readback
