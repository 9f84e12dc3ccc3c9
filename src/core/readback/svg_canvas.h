#pragma once
// A canvas that writes SVG text.
#include <string>

#include "readback/map_painter.h"

namespace kvt::readback {

class SvgCanvas : public MapCanvas {
 public:
  SvgCanvas(double width, double height);
  void BeginLayer(std::string_view id) override;
  void EndLayer() override;
  void Path(const std::vector<ScreenPoint>& points, const Style& style, bool closed) override;
  void Text(ScreenPoint at, std::string_view utf8, double size, Colour colour) override;
  // The document, closed.
  std::string Finish();

 private:
  std::string out_;
};

std::string MapSvg(const MapDrawing& drawing, const MapView& view, const LayerSet& layers = kAllLayers);

}  // namespace kvt::readback
