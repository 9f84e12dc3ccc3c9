#include "readback/dafif_db_decoder.h"

#include <unordered_map>

#include "dafif/kvt/airspace_records.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/msa_records.h"
#include "dafif/kvt/route_graph.h"
#include "dafif/kvt/sid_star_files.h"
#include "dafif/kvt/vor_ndb.h"
#include "readback/map_geometry.h"
#include "readback/record_reader.h"

namespace kvt::readback {

namespace {

std::string PointKey(std::string_view ident, std::string_view country) {
  return std::string(ident) + " " + std::string(country);
}

GeoPoint LatLonAt(const Record& r, std::size_t lat) { return {F32At(r, lat), F32At(r, lat + 1)}; }

}  // namespace

void DecodeAirspaceDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = dafif::kAirspaceHeaderLayout;
  ByteCursor in(bytes);
  while (in.left() > 0) {
    HandOver(out);
    Record h;
    h.kind = "airspace";
    const std::size_t at = in.pos();
    ReadFields(in, L, "airspace header record", h);
    const std::string ident = TextAt(h, FieldIndex(L, "Ident"));
    const std::int64_t last = IntAt(h, FieldIndex(L, "PointCount"));
    if (last < -1) throw DecodeError(at, "airspace " + ident + " with a point count below zero");
    h.key = ident;
    h.geometry.type = Geometry::Type::Polygon;
    std::size_t header = out.records.size();
    out.records.push_back(std::move(h));
    for (int i = 0; i <= last; ++i) {
      DecodeRecord(in, dafif::kAirspacePointLayout, "airspace point record", "point", ident, out, [&](Record& p) {
        p.key = ident + " " + std::to_string(i + 1);
        p.vertex_only = true;
        out.records[header].geometry.points.push_back(LatLonAt(p, FieldIndex(dafif::kAirspacePointLayout, "Lat")));
      });
    }
  }
}

void DecodeMsaDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& L = dafif::kMsaLayout;
  ByteCursor in(bytes);
  DecodeEachRecord(in, L, "MSA record", "msa", out, [](Record& r) {
    r.key = TextAt(r, FieldIndex(L, "TextA")) + " " + TextAt(r, FieldIndex(L, "TextB"));
    r.geometry = PointAt(F32At(r, FieldIndex(L, "Lat1")), F32At(r, FieldIndex(L, "Lon1")));
  });
}

namespace {

// VOR and NDB records start with the same fields: the record's key and position.
void NavaidKey(Record& r) {
  constexpr auto& L = dafif::kNavaidHeadLayout;
  r.key = TextAt(r, FieldIndex(L, "Ident")) + " " + TextAt(r, FieldIndex(L, "Name"));
  r.geometry = PointAt(F32At(r, FieldIndex(L, "Lat")), F32At(r, FieldIndex(L, "Lon")));
}

}  // namespace

void DecodeVorDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kVorLayout, "VOR record", "vor", out, NavaidKey);
}

void DecodeNdbDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kNdbLayout, "NDB record", "ndb", out, NavaidKey);
}

namespace {

// A fix and a route node hold the same point fields, from `first` on: the
// record's key and position.
GeoPoint PointFields(Record& r, std::size_t first) {
  constexpr auto& L = dafif::kFixLayout;
  const GeoPoint at = LatLonAt(r, first + FieldIndex(L, "Lat"));
  r.key = PointKey(TextAt(r, first + FieldIndex(L, "Ident")), TextAt(r, first + FieldIndex(L, "Country")));
  r.geometry = PointAt(at.lat, at.lon);
  return at;
}

}  // namespace

void DecodeFixDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  ByteCursor in(bytes);
  DecodeEachRecord(in, dafif::kFixLayout, "fix record", "fix", out, [](Record& r) { PointFields(r, 0); });
}

namespace {

struct NodeHead {
  std::int32_t number = 0;
  int links = 0;
  GeoPoint point;
};

NodeHead ReadRouteNode(ByteCursor& in, Record& n) {
  constexpr auto& L = dafif::kRouteNodeLayout;
  n.kind = "node";
  ReadFields(in, L, "route node record", n);
  NodeHead head;
  head.number = static_cast<std::int32_t>(IntAt(n, FieldIndex(L, "Number")));
  head.point = PointFields(n, FieldIndex(L, "Country"));
  head.links = static_cast<int>(IntAt(n, FieldIndex(L, "LowCount")) + IntAt(n, FieldIndex(L, "HighCount")));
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
  constexpr auto& L = dafif::kRouteLinkLayout;
  const auto by_number = RouteNodesByNumber(bytes);
  ByteCursor in(bytes);
  while (in.left() > 0) {
    HandOver(out);
    Record n;
    NodeHead head = ReadRouteNode(in, n);
    const std::string key = n.key;
    out.records.push_back(std::move(n));
    for (int i = 0; i < head.links; ++i) {
      DecodeRecord(in, L, "route link record", "link", key, out, [&](Record& r) {
        const auto to = static_cast<std::int32_t>(IntAt(r, FieldIndex(L, "ToNumber")));
        const std::string& airway = TextAt(r, FieldIndex(L, "Airway"));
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
  constexpr auto& L = dafif::kDrawAirwayLayout;
  std::unordered_map<std::int64_t, const Record*> nodes;
  if (graph)
    for (const Record& r : graph->records)
      if (r.kind == "node") nodes.emplace(static_cast<std::int64_t>(r.Number("Number")), &r);
  auto end_key = [&](std::int64_t number) {
    auto it = nodes.find(number);
    return it == nodes.end() ? "#" + std::to_string(number) : it->second->key;
  };
  ByteCursor in(bytes);
  DecodeEachRecord(in, L, "airway segment record", "segment", out, [&](Record& r) {
    const std::int64_t from = IntAt(r, FieldIndex(L, "FromNumber"));
    const std::int64_t to = IntAt(r, FieldIndex(L, "ToNumber"));
    r.key = TextAt(r, FieldIndex(L, "Label")) + " " + end_key(from) + " - " + end_key(to);
    auto a = nodes.find(from), b = nodes.find(to);
    if (a != nodes.end() && b != nodes.end())
      r.geometry = LineBetween(a->second->geometry.points[0], b->second->geometry.points[0]);
  });
}

void DecodeProcedureDb(std::span<const std::uint8_t> bytes, DecodedFile& out) {
  constexpr auto& H = dafif::kRouteHeaderLayout;
  constexpr auto& L = dafif::kRouteLegLayout;
  ByteCursor in(bytes);
  while (in.left() > 0) {
    HandOver(out);
    Record h;
    h.kind = "route";
    ReadFields(in, H, "route header record", h);
    const std::int64_t legs = IntAt(h, FieldIndex(H, "LegCount"));
    h.key = TextAt(h, FieldIndex(H, "Airport")) + " " + TextAt(h, FieldIndex(H, "ProcName")) + " RW " +
            TextAt(h, FieldIndex(H, "Runway"));
    h.geometry.type = Geometry::Type::Line;
    std::size_t header = out.records.size();
    std::string key = h.key;
    out.records.push_back(std::move(h));
    for (std::int64_t i = 0; i < legs; ++i) {
      DecodeRecord(in, L, "route leg record", "leg", key, out, [&](Record& l) {
        const GeoPoint at = LatLonAt(l, FieldIndex(L, "Lat"));
        l.key = key + " " + std::to_string(i + 1) + " " + TextAt(l, FieldIndex(L, "FixIdent"));
        l.geometry = PointAt(at.lat, at.lon);
        out.records[header].geometry.points.push_back(at);
      });
    }
  }
}

}  // namespace kvt::readback
