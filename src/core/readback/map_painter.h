#pragma once
// Paints a map drawing on any canvas: a plain projection (longitudes shrunk
// by the cosine of the centre latitude), the visible layers, a legend and a
// scale bar.
#include <array>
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
};

struct MapView {
  double centre_lat = 0, centre_lon = 0;
  double scale = 1;   // pixels per degree of latitude
  double coslat = 1;  // fixed by the area first shown, so that panning keeps the shapes
  double width = 800, height = 600;

  ScreenPoint Project(const GeoPoint& p) const;
  GeoPoint Unproject(ScreenPoint s) const;
  GeoBox Visible() const;
};

// The box centred and fitted with a margin; an empty box gets a small area around it.
MapView FitView(GeoBox box, double width, double height);
// "S,W,N,E" in degrees; false when it is not four numbers with S < N, W < E.
bool ParseBox(std::string_view text, GeoBox& box);

// A scale bar length in nautical miles near a fifth of the width: 1, 2 or 5 times a power of ten.
double ScaleBarMiles(const MapView& view);

using LayerSet = std::array<bool, kMapLayerCount>;
inline constexpr LayerSet kAllLayers{true, true, true, true, true, true, true, true, true};

void PaintMap(const MapDrawing& drawing, const MapView& view, const LayerSet& layers, MapCanvas& canvas);

}  // namespace kvt::readback
