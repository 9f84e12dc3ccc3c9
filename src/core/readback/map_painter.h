#pragma once
// Paints a map drawing on any canvas: a plain projection (longitudes shrunk
// by the cosine of the centre latitude), a graticule with degree labels, the
// visible layers, labels that do not overlap (those that do not fit are left
// out), a legend and a scale bar.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "readback/map_drawing.h"

namespace kvt::readback {

struct ScreenPoint {
  double x = 0, y = 0;
};

class MapCanvas {
 public:
  virtual ~MapCanvas() = default;
  virtual void BeginLayer(std::string_view /*id*/) {}
  virtual void EndLayer() {}
  virtual void Path(const std::vector<ScreenPoint>& points, const Style& style, bool closed) = 0;
  virtual void Text(ScreenPoint at, std::string_view utf8, double size, Colour colour) = 0;
  // A text over the map, with a light edge that keeps it readable over lines.
  virtual void Label(ScreenPoint at, std::string_view utf8, double size, Colour colour) {
    Text(at, utf8, size, colour);
  }
};

struct MapView {
  double centre_lat = 0, centre_lon = 0;
  double scale = 1;   // pixels per degree of latitude
  double coslat = 1;  // fixed by the area first shown, so that panning keeps the shapes
  double width = 800, height = 600;

  ScreenPoint Project(const GeoPoint& p) const;
  GeoPoint Unproject(ScreenPoint s) const;
  // East may pass 180 (and west -180): the map wraps.
  GeoBox Visible() const;
};

// The box centred and fitted with a margin; an empty box gets a small area
// around it. A box across 180° has east > 180.
MapView FitView(GeoBox box, double width, double height);

// "S,W,N,E" in degrees. West may exceed east: the box crosses 180°, and
// comes back with east + 360.
enum class BoxError { None, NotFourNumbers, OutOfRange, SouthAboveNorth, NoWidth };
BoxError ParseBoxText(std::string_view text, GeoBox& box);
bool ParseBox(std::string_view text, GeoBox& box);

// A scale bar length in nautical miles near a fifth of the width: 1, 2 or 5 times a power of ten.
double ScaleBarMiles(const MapView& view);

// Graticule spacing in degrees for the view: about four to ten lines over its height.
double GraticuleStep(const MapView& view);
// "47°N", "8.5°E", "180°"; longitudes beyond ±180° are named within it.
std::string LatitudeText(double lat);
std::string LongitudeText(double lon);

using LayerSet = std::array<bool, kMapLayerCount>;
inline constexpr LayerSet kAllLayers{true, true, true, true, true, true, true, true, true};

struct ChartOptions {
  // A panel of this width right of the map (the view's width) for the
  // legend and the note; 0 puts the legend in the map's corner.
  double legend_width = 0;
  std::vector<std::string> note;  // lines under the legend
};

struct PaintCount {
  std::size_t shapes = 0;  // shapes drawn, a shape drawn twice across 180° once
  std::size_t labels = 0;  // labels that found room
};

PaintCount PaintMap(const MapDrawing& drawing, const MapView& view, const LayerSet& layers, MapCanvas& canvas,
                    const ChartOptions& options = {});

// The part of the drawing a chart shows first: all of it where it spans less
// than a quarter of the world's longitudes and a third of its latitudes; else
// its densest area, 12° by 18° or smaller where a smaller one holds most of
// the same (then `partial` is set).
GeoBox ChartExtent(const MapDrawing& drawing, bool& partial);

}  // namespace kvt::readback
