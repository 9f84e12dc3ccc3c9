#include "readback/map_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace kvt::readback {

namespace {

constexpr double kSymbolRadius = 5;
constexpr Colour kInk{30, 30, 30}, kGrid{165, 175, 190}, kGridText{80, 90, 110}, kPaper{250, 250, 246},
    kPanel{255, 255, 255}, kFrame{120, 120, 120};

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

// About the width of a sans-serif text: no font is at hand on every canvas.
double TextWidth(std::string_view utf8, double size) {
  std::size_t chars = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return 0.6 * size * static_cast<double>(chars);
}

struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The box of a text written from `at` (the start of its base line).
Rect TextBox(ScreenPoint at, double width, double size) {
  return {at.x - 1, at.y - 0.8 * size, at.x + width + 1, at.y + 0.25 * size};
}

// The screen's taken rectangles, kept in cells so that a label asks only
// about its neighbours.
class Room {
 public:
  Room(double width, double height)
      : cols_(std::max(1, static_cast<int>(width / kCell) + 1)),
        rows_(std::max(1, static_cast<int>(height / kCell) + 1)),
        cells_(static_cast<std::size_t>(cols_ * rows_)) {}

  bool Free(const Rect& r) const {
    bool free = true;
    Visit(r, [&](const std::vector<Rect>& cell) {
      for (const Rect& o : cell)
        if (o.Meets(r)) free = false;
    });
    return free;
  }
  void Take(const Rect& r) {
    Visit(r, [&](std::vector<Rect>& cell) { cell.push_back(r); });
  }

 private:
  static constexpr double kCell = 48;
  template <typename Cells, typename F>
  static void VisitIn(Cells& self, const Rect& r, F&& f) {
    auto col = [&](double x) { return std::clamp(static_cast<int>(std::floor(x / kCell)), 0, self.cols_ - 1); };
    auto row = [&](double y) { return std::clamp(static_cast<int>(std::floor(y / kCell)), 0, self.rows_ - 1); };
    for (int y = row(r.y0); y <= row(r.y1); ++y)
      for (int x = col(r.x0); x <= col(r.x1); ++x) f(self.cells_[static_cast<std::size_t>(y * self.cols_ + x)]);
  }
  template <typename F>
  void Visit(const Rect& r, F&& f) const {
    VisitIn(*this, r, f);
  }
  template <typename F>
  void Visit(const Rect& r, F&& f) {
    VisitIn(*this, r, f);
  }
  int cols_, rows_;
  std::vector<std::vector<Rect>> cells_;
};

// A label the map would like to show; the most important ones find room first.
struct LabelWish {
  int rank = 0;
  Primitive::Kind kind = Primitive::Kind::Symbol;
  ScreenPoint at;   // the symbol, the middle of a line's stretch, the area's label point
  double room = 0;  // a line's length on the screen
  const Primitive* of = nullptr;
};

int LabelRank(MapLayer layer) {
  switch (layer) {
    case MapLayer::Airports:
      return 0;
    case MapLayer::Vors:
      return 1;
    case MapLayer::Ndbs:
      return 2;
    case MapLayer::Airspaces:
      return 3;
    case MapLayer::VictorAirways:
    case MapLayer::JetAirways:
      return 4;
    case MapLayer::Fixes:
      return 5;
    default:
      return 6;
  }
}

std::string MilesText(double nm) {
  char buf[32];
  std::snprintf(buf, sizeof buf, nm < 1 ? "%.1f NM" : "%.0f NM", nm);
  return buf;
}

std::string DegreesText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", std::abs(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s + "\u00b0";
}

// Words run on to the next line where they would pass `width`.
std::vector<std::string> Wrapped(const std::string& text, double width, double size) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(longer, size) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void PaintLegendEntry(const LegendEntry& e, double x, double cy, MapCanvas& c) {
  if (e.symbol != Symbol::None)
    c.Path(SymbolOutline({x + 15, cy}, e.symbol), e.style, true);
  else if (e.layer == MapLayer::Airspaces)
    c.Path({{x, cy - 6}, {x + 30, cy - 6}, {x + 30, cy + 6}, {x, cy + 6}}, e.style, true);
  else
    c.Path({{x, cy}, {x + 30, cy}}, e.style, false);
  c.Text({x + 38, cy + 4}, e.text, 11, kInk);
}

// The legend's box: in the panel right of the map, or in the map's corner.
Rect PaintLegend(const MapDrawing& d, const MapView& v, const LayerSet& layers, const ChartOptions& o, MapCanvas& c) {
  std::vector<const LegendEntry*> shown;
  for (const LegendEntry& e : d.legend)
    if (layers[static_cast<std::size_t>(e.layer)]) shown.push_back(&e);
  constexpr double row = 18;
  if (o.legend_width > 0) {
    const double x = v.width;
    c.Path({{x, 0}, {x + o.legend_width, 0}, {x + o.legend_width, v.height}, {x, v.height}},
           Style{kFrame, 1, false, kPanel}, true);
    double y = 22;
    c.Text({x + 10, y}, "Legend", 13, kInk);
    y += 10 + row / 2;
    for (const LegendEntry* e : shown) {
      PaintLegendEntry(*e, x + 10, y, c);
      y += row;
    }
    y += 10;
    for (const std::string& note : o.note)
      for (const std::string& line : Wrapped(note, o.legend_width - 20, 10)) {
        c.Text({x + 10, y}, line, 10, kInk);
        y += 13;
      }
    return {x, 0, x + o.legend_width, v.height};
  }
  if (shown.empty()) return {};
  double x = 10, y = 10, w = 210;
  double h = row * static_cast<double>(shown.size()) + 10;
  c.Path({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, Style{kFrame, 1, false, kPanel}, true);
  double cy = y + 5 + row / 2;
  for (const LegendEntry* e : shown) {
    PaintLegendEntry(*e, x + 8, cy, c);
    cy += row;
  }
  return {x, y, x + w, y + h};
}

Rect ScaleBarBox(const MapView& v) {
  double px = ScaleBarMiles(v) / 60 * v.scale;
  return {8, v.height - 32, 14 + std::max(px, 50.0) + 6, v.height - 8};
}

void PaintScaleBar(const MapView& v, MapCanvas& c) {
  double nm = ScaleBarMiles(v);
  double px = nm / 60 * v.scale;
  double x = 14, y = v.height - 16;
  Style s{kInk, 2, false, {}};
  c.Path({{x, y - 5}, {x, y}, {x + px, y}, {x + px, y - 5}}, s, false);
  c.Label({x, y - 8}, MilesText(nm), 11, kInk);
}

// The whole turns k (shape moved by k·360°) at which a box meets the view.
std::pair<int, int> Turns(const GeoBox& b, const GeoBox& seen) {
  if (b.south > seen.north || b.north < seen.south) return {1, 0};
  int first = static_cast<int>(std::ceil((seen.west - b.east) / 360));
  int last = static_cast<int>(std::floor((seen.east - b.west) / 360));
  return {std::max(first, -2), std::min(last, 2)};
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

BoxError ParseBoxText(std::string_view text, GeoBox& box) {
  double v[4];
  std::size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    std::size_t end = i < 3 ? text.find(',', at) : text.size();
    if (end == std::string_view::npos || (i == 3 && text.find(',', at) != std::string_view::npos))
      return BoxError::NotFourNumbers;
    std::string part(text.substr(at, end - at));
    char* stop = nullptr;
    v[i] = std::strtod(part.c_str(), &stop);
    if (part.empty() || *stop != '\0' || !std::isfinite(v[i])) return BoxError::NotFourNumbers;
    at = end + 1;
  }
  box = {v[0], v[1], v[2], v[3]};
  if (box.south < -90 || box.north > 90 || box.north < -90 || box.south > 90 || std::abs(box.west) > 180 ||
      std::abs(box.east) > 180)
    return BoxError::OutOfRange;
  if (box.south >= box.north) return BoxError::SouthAboveNorth;
  if (box.west == box.east) return BoxError::NoWidth;
  if (box.west > box.east) box.east += 360;  // across 180°
  return BoxError::None;
}

bool ParseBox(std::string_view text, GeoBox& box) { return ParseBoxText(text, box) == BoxError::None; }

double ScaleBarMiles(const MapView& view) {
  double target = view.width / 5 / view.scale * 60;
  double p = std::pow(10.0, std::floor(std::log10(target)));
  for (double m : {5.0, 2.0, 1.0})
    if (m * p <= target) return m * p;
  return p;
}

double GraticuleStep(const MapView& view) {
  const double span = view.height / view.scale;
  for (double step : {0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0})
    if (span / step <= 10) return step;
  return 45;
}

std::string LatitudeText(double lat) {
  if (std::abs(lat) < 1e-9) return "0\u00b0";
  return DegreesText(lat) + (lat > 0 ? "N" : "S");
}

std::string LongitudeText(double lon) {
  lon -= 360 * std::round(lon / 360);
  if (std::abs(lon) < 1e-9) return "0\u00b0";
  if (std::abs(std::abs(lon) - 180) < 1e-9) return "180\u00b0";
  return DegreesText(lon) + (lon > 0 ? "E" : "W");
}

PaintCount PaintMap(const MapDrawing& d, const MapView& v, const LayerSet& layers, MapCanvas& c,
                    const ChartOptions& o) {
  PaintCount count;
  c.Path({{0, 0}, {v.width, 0}, {v.width, v.height}, {0, v.height}}, Style{kPaper, 0, false, kPaper}, true);
  const GeoBox seen = v.Visible();

  // The graticule under everything; its labels at the left and top edges.
  const double step = GraticuleStep(v);
  std::vector<std::pair<ScreenPoint, std::string>> grid_labels;
  c.BeginLayer("graticule");
  const Style grid{kGrid, 0.6, false, {}};
  for (double lat = std::ceil(std::max(seen.south, -90.0) / step) * step; lat <= std::min(seen.north, 90.0);
       lat += step) {
    const double y = v.Project({lat, 0}).y;
    c.Path({{0, y}, {v.width, y}}, grid, false);
    grid_labels.push_back({{3, y - 3}, LatitudeText(lat)});
  }
  int lines = 0;
  for (double lon = std::ceil(seen.west / step) * step; lon <= seen.east && lines < 400; lon += step, ++lines) {
    const double x = v.Project({0, lon}).x;
    c.Path({{x, 0}, {x, v.height}}, grid, false);
    std::string text = LongitudeText(lon);
    if (x + 3 + TextWidth(text, 9) < v.width) grid_labels.push_back({{x + 3, 12}, std::move(text)});
  }
  c.EndLayer();

  // What labels must not cover.
  Room room(v.width, v.height);
  for (const auto& [at, text] : grid_labels) room.Take(TextBox(at, TextWidth(text, 9), 9));
  room.Take(ScaleBarBox(v));
  if (o.legend_width <= 0) {
    const std::size_t rows = std::count_if(d.legend.begin(), d.legend.end(), [&](const LegendEntry& e) {
      return layers[static_cast<std::size_t>(e.layer)];
    });
    room.Take({10, 10, 220, 20 + 18.0 * static_cast<double>(rows)});
  }

  std::vector<LabelWish> wishes;
  std::vector<ScreenPoint> pts;
  std::size_t i = 0;
  while (i < d.primitives.size()) {
    MapLayer layer = d.primitives[i].layer;
    bool show = layers[static_cast<std::size_t>(layer)];
    if (show) c.BeginLayer(LayerId(layer));
    for (; i < d.primitives.size() && d.primitives[i].layer == layer; ++i) {
      const Primitive& p = d.primitives[i];
      if (!show || p.points.empty()) continue;
      const auto [first, last] = Turns(p.box, seen);
      if (first <= last && (p.kind == Primitive::Kind::Symbol || (p.box.east - p.box.west) * v.coslat * v.scale >= 1 ||
                            (p.box.north - p.box.south) * v.scale >= 1))
        ++count.shapes;
      for (int turn = first; turn <= last; ++turn) {
        const double shift = 360.0 * turn;
        pts.clear();
        for (const GeoPoint& g : p.points) pts.push_back(v.Project({g.lat, g.lon + shift}));
        if (p.kind == Primitive::Kind::Symbol) {
          c.Path(SymbolOutline(pts[0], p.symbol), p.style, true);
          room.Take(
              {pts[0].x - kSymbolRadius, pts[0].y - kSymbolRadius, pts[0].x + kSymbolRadius, pts[0].y + kSymbolRadius});
          if (!p.label.empty()) wishes.push_back({LabelRank(layer), p.kind, pts[0], 0, &p});
          continue;
        }
        // A line or an outline smaller than a pixel shows nothing.
        if ((p.box.east - p.box.west) * v.coslat * v.scale < 1 && (p.box.north - p.box.south) * v.scale < 1) continue;
        c.Path(pts, p.style, p.kind == Primitive::Kind::Polygon);
        if (p.label.empty()) continue;
        if (p.kind == Primitive::Kind::Line) {
          // Along its longest stretch on the screen.
          std::size_t best = 1;
          double longest = -1;
          for (std::size_t k = 1; k < pts.size(); ++k) {
            const double len = std::hypot(pts[k].x - pts[k - 1].x, pts[k].y - pts[k - 1].y);
            if (len > longest) longest = len, best = k;
          }
          wishes.push_back({LabelRank(layer),
                            p.kind,
                            {(pts[best].x + pts[best - 1].x) / 2, (pts[best].y + pts[best - 1].y) / 2},
                            longest,
                            &p});
        } else {
          GeoPoint at = p.label_at.value_or(GeoPoint{(p.box.south + p.box.north) / 2, (p.box.west + p.box.east) / 2});
          wishes.push_back({LabelRank(layer), p.kind, v.Project({at.lat, at.lon + shift}), 0, &p});
        }
      }
    }
    if (show) c.EndLayer();
  }

  // Labels by rank; one that finds no free place is left out.
  std::stable_sort(wishes.begin(), wishes.end(),
                   [](const LabelWish& a, const LabelWish& b) { return a.rank < b.rank; });
  const Rect map{0, 0, v.width, v.height};
  auto inside = [&](const Rect& r) { return r.x0 >= map.x0 && r.y0 >= map.y0 && r.x1 <= map.x1 && r.y1 <= map.y1; };
  c.BeginLayer("labels");
  for (const LabelWish& w : wishes) {
    const Primitive& p = *w.of;
    if (w.kind == Primitive::Kind::Polygon) {
      constexpr double size = 10, sub_size = 8.5;
      const double w1 = TextWidth(p.label, size), w2 = TextWidth(p.sublabel, sub_size);
      const ScreenPoint name_at{w.at.x - w1 / 2, w.at.y};
      const ScreenPoint sub_at{w.at.x - w2 / 2, w.at.y + sub_size + 3};
      Rect box = TextBox(name_at, w1, size);
      if (!p.sublabel.empty()) {
        Rect sub = TextBox(sub_at, w2, sub_size);
        box = {std::min(box.x0, sub.x0), box.y0, std::max(box.x1, sub.x1), sub.y1};
      }
      if (!inside(box) || !room.Free(box)) continue;
      room.Take(box);
      c.Label(name_at, p.label, size, p.style.stroke);
      if (!p.sublabel.empty()) c.Label(sub_at, p.sublabel, sub_size, p.style.stroke);
      ++count.labels;
      continue;
    }
    const double size = w.kind == Primitive::Kind::Line ? 8 : w.rank == 0 ? 10 : 9;
    const double width = TextWidth(p.label, size);
    std::vector<ScreenPoint> places;
    if (w.kind == Primitive::Kind::Line) {
      if (w.room < width + 8) continue;
      places = {{w.at.x - width / 2, w.at.y - 3}, {w.at.x - width / 2, w.at.y + size + 2}};
    } else {
      const double gap = kSymbolRadius + 2;
      places = {{w.at.x + gap, w.at.y + size / 3},
                {w.at.x - gap - width, w.at.y + size / 3},
                {w.at.x - width / 2, w.at.y - gap},
                {w.at.x - width / 2, w.at.y + gap + 0.8 * size}};
    }
    for (const ScreenPoint& at : places) {
      Rect box = TextBox(at, width, size);
      if (!inside(box) || !room.Free(box)) continue;
      room.Take(box);
      c.Label(at, p.label, size, p.style.stroke);
      ++count.labels;
      break;
    }
  }
  for (const auto& [at, text] : grid_labels) c.Label(at, text, 9, kGridText);
  c.EndLayer();

  PaintScaleBar(v, c);
  PaintLegend(d, v, layers, o, c);
  return count;
}

GeoBox ChartExtent(const MapDrawing& d, bool& partial) {
  partial = false;
  const GeoBox all = d.bounds;
  if (all.east - all.west <= 90 && all.north - all.south <= 60) return all;
  partial = true;
  // Each shape counts once, at its symbol or the middle of its box, in
  // cells of half a degree, summed so that any window's count is four
  // look-ups (the columns twice over, for windows across 180°).
  constexpr int kCols = 720, kRows = 360;
  std::vector<GeoPoint> at;
  at.reserve(d.primitives.size());
  std::vector<int> sums(static_cast<std::size_t>((kRows + 1) * (2 * kCols + 1)), 0);
  auto sum_at = [&](int row, int col) -> int& { return sums[static_cast<std::size_t>(row * (2 * kCols + 1) + col)]; };
  for (const Primitive& p : d.primitives) {
    GeoPoint g = p.kind == Primitive::Kind::Symbol
                     ? p.points[0]
                     : GeoPoint{(p.box.south + p.box.north) / 2, (p.box.west + p.box.east) / 2};
    g.lon -= 360 * std::floor((g.lon + 180) / 360);
    g.lat = std::clamp(g.lat, -90.0, 89.999);
    at.push_back(g);
    const int col = std::clamp(static_cast<int>((g.lon + 180) * 2), 0, kCols - 1);
    const int row = std::clamp(static_cast<int>((g.lat + 90) * 2), 0, kRows - 1);
    ++sum_at(row + 1, col + 1);
    ++sum_at(row + 1, col + 1 + kCols);
  }
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= 2 * kCols; ++c) sum_at(r, c) += sum_at(r - 1, c) + sum_at(r, c - 1) - sum_at(r - 1, c - 1);

  // The densest window of 12° by 18°; then a smaller one as long as it
  // still holds most of what the larger one held, so that a chart of a
  // few clusters opens on the fullest, not on the space between them.
  struct Window {
    int rows, cols;
  };
  constexpr Window kWindows[] = {{24, 36}, {12, 18}, {6, 9}, {3, 5}};
  int chosen_count = 0, chosen_row = 0, chosen_col = 0;
  Window chosen = kWindows[0];
  for (const Window& w : kWindows) {
    int best = -1, best_row = 0, best_col = 0;
    for (int r = 0; r + w.rows <= kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        const int n = sum_at(r + w.rows, c + w.cols) - sum_at(r, c + w.cols) - sum_at(r + w.rows, c) + sum_at(r, c);
        if (n > best) best = n, best_row = r, best_col = c;
      }
    if (chosen_count > 0 && best * 10 < chosen_count * 6) break;
    chosen_count = best, chosen_row = best_row, chosen_col = best_col, chosen = w;
  }
  // The box of the shapes whose middle lies in that window, whole where
  // they are no larger than the window (an outline of a country is not).
  const double south = chosen_row / 2.0 - 90, west = chosen_col / 2.0 - 180;
  const double tall = chosen.rows / 2.0, wide = chosen.cols / 2.0;
  GeoBox out{90, 540, -90, -540};
  for (std::size_t k = 0; k < at.size(); ++k) {
    const GeoPoint& g = at[k];
    if (g.lat < south || g.lat >= south + tall) continue;
    const double east_of = g.lon - west - 360 * std::floor((g.lon - west) / 360);
    if (east_of >= wide) continue;
    const GeoBox& b = d.primitives[k].box;
    const bool whole = b.north - b.south <= tall && b.east - b.west <= wide;
    const double half = whole ? (b.east - b.west) / 2 : 0;
    out.south = std::min(out.south, whole ? b.south : g.lat);
    out.north = std::max(out.north, whole ? b.north : g.lat);
    out.west = std::min(out.west, west + east_of - half);
    out.east = std::max(out.east, west + east_of + half);
  }
  if (out.west > out.east) return all;
  // Moved by a turn so that its west lies within ±180°.
  const double turn = 360 * std::floor((out.west + 180) / 360);
  out.west -= turn;
  out.east -= turn;
  return out;
}

}  // namespace kvt::readback
