#include "readback/map_painter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace kvt::readback {

namespace {

constexpr double kSymbolRadius = 5;
constexpr Colour kInk{30, 30, 30};

std::vector<ScreenPoint> SymbolOutline(ScreenPoint c, Symbol s) {
  int corners = s == Symbol::Hexagon ? 6 : s == Symbol::Triangle ? 3 : s == Symbol::Square ? 4 : 16;
  double turn = s == Symbol::Triangle ? -std::numbers::pi / 2 : s == Symbol::Square ? std::numbers::pi / 4 : 0;
  std::vector<ScreenPoint> out;
  for (int i = 0; i < corners; ++i) {
    double a = turn + 2 * std::numbers::pi * i / corners;
    out.push_back({c.x + kSymbolRadius * std::cos(a), c.y + kSymbolRadius * std::sin(a)});
  }
  return out;
}

bool Overlaps(const std::vector<GeoPoint>& pts, const GeoBox& box) {
  GeoBox b{90, 180, -90, -180};
  for (const GeoPoint& p : pts) {
    b.south = std::min(b.south, p.lat);
    b.north = std::max(b.north, p.lat);
    b.west = std::min(b.west, p.lon);
    b.east = std::max(b.east, p.lon);
  }
  return b.south <= box.north && b.north >= box.south && b.west <= box.east && b.east >= box.west;
}

std::string MilesText(double nm) {
  char buf[32];
  std::snprintf(buf, sizeof buf, nm < 1 ? "%.1f NM" : "%.0f NM", nm);
  return buf;
}

void PaintLegend(const MapDrawing& d, const LayerSet& layers, MapCanvas& c) {
  std::vector<const LegendEntry*> shown;
  for (const LegendEntry& e : d.legend)
    if (layers[static_cast<std::size_t>(e.layer)]) shown.push_back(&e);
  if (shown.empty()) return;
  double x = 10, y = 10, w = 170, row = 18;
  double h = row * static_cast<double>(shown.size()) + 10;
  c.Path({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, Style{{120, 120, 120}, 1, false, Colour{255, 255, 255}},
         true);
  double cy = y + 5 + row / 2;
  for (const LegendEntry* e : shown) {
    if (e->symbol == Symbol::None)
      c.Path({{x + 8, cy}, {x + 38, cy}}, e->style, false);
    else
      c.Path(SymbolOutline({x + 23, cy}, e->symbol), e->style, true);
    c.Text({x + 46, cy + 4}, e->text, 11, kInk);
    cy += row;
  }
}

void PaintScaleBar(const MapView& v, MapCanvas& c) {
  double nm = ScaleBarMiles(v);
  double px = nm / 60 * v.scale;
  double x = 14, y = v.height - 16;
  Style s{kInk, 2, false, {}};
  c.Path({{x, y - 5}, {x, y}, {x + px, y}, {x + px, y - 5}}, s, false);
  c.Text({x, y - 8}, MilesText(nm), 11, kInk);
}

}  // namespace

ScreenPoint MapView::Project(const GeoPoint& p) const {
  return {width / 2 + (p.lon - centre_lon) * coslat * scale, height / 2 - (p.lat - centre_lat) * scale};
}

GeoPoint MapView::Unproject(ScreenPoint s) const {
  return {centre_lat - (s.y - height / 2) / scale, centre_lon + (s.x - width / 2) / (coslat * scale)};
}

GeoBox MapView::Visible() const {
  GeoPoint a = Unproject({0, height}), b = Unproject({width, 0});
  return {a.lat, a.lon, b.lat, b.lon};
}

MapView FitView(GeoBox box, double width, double height) {
  if (box.north - box.south < 0.05) box.south -= 0.1, box.north += 0.1;
  if (box.east - box.west < 0.05) box.west -= 0.1, box.east += 0.1;
  MapView v;
  v.width = width;
  v.height = height;
  v.centre_lat = (box.south + box.north) / 2;
  v.centre_lon = (box.west + box.east) / 2;
  v.coslat = std::max(0.05, std::cos(v.centre_lat * std::numbers::pi / 180));
  double margin = 0.92;
  v.scale = margin * std::min(height / (box.north - box.south), width / ((box.east - box.west) * v.coslat));
  return v;
}

bool ParseBox(std::string_view text, GeoBox& box) {
  double v[4];
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    std::size_t end = i < 3 ? text.find(',', at) : text.size();
    if (end == std::string_view::npos) return false;
    std::string part(text.substr(at, end - at));
    char* stop = nullptr;
    v[i] = std::strtod(part.c_str(), &stop);
    if (part.empty() || *stop != '\0' || !std::isfinite(v[i])) return false;
    at = end + 1;
  }
  box = {v[0], v[1], v[2], v[3]};
  return box.south < box.north && box.west < box.east && box.south >= -90 && box.north <= 90;
}

double ScaleBarMiles(const MapView& view) {
  double target = view.width / 5 / view.scale * 60;
  double p = std::pow(10.0, std::floor(std::log10(target)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * p <= target) return m * p;
  return p;
}

void PaintMap(const MapDrawing& d, const MapView& v, const LayerSet& layers, MapCanvas& c) {
  c.Path({{0, 0}, {v.width, 0}, {v.width, v.height}, {0, v.height}},
         Style{{250, 250, 246}, 0, false, Colour{250, 250, 246}}, true);
  GeoBox seen = v.Visible();
  std::size_t i = 0;
  while (i < d.primitives.size()) {
    MapLayer layer = d.primitives[i].layer;
    bool show = layers[static_cast<std::size_t>(layer)];
    if (show) c.BeginLayer(LayerId(layer));
    for (; i < d.primitives.size() && d.primitives[i].layer == layer; ++i) {
      const Primitive& p = d.primitives[i];
      if (!show || !Overlaps(p.points, seen)) continue;
      std::vector<ScreenPoint> pts;
      for (const GeoPoint& g : p.points) pts.push_back(v.Project(g));
      if (p.kind == Primitive::Kind::Symbol) {
        c.Path(SymbolOutline(pts[0], p.symbol), p.style, true);
        if (!p.label.empty()) c.Text({pts[0].x + 7, pts[0].y - 5}, p.label, 9, p.style.stroke);
      } else {
        c.Path(pts, p.style, p.kind == Primitive::Kind::Polygon);
        if (!p.label.empty() && p.kind == Primitive::Kind::Line && pts.size() >= 2)
          c.Text({(pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2 - 3}, p.label, 8, p.style.stroke);
      }
    }
    if (show) c.EndLayer();
  }
  PaintLegend(d, layers, c);
  PaintScaleBar(v, c);
}

}  // namespace kvt::readback
