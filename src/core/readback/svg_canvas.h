#pragma once
// A canvas that writes SVG text.
#include <string>
#include <unordered_set>

#include "readback/map_painter.h"

namespace kvt::readback {

class SvgCanvas : public MapCanvas {
 public:
  SvgCanvas(double width, double height);
  void BeginLayer(std::string_view id) override;
  void EndLayer() override;
  void Path(const std::vector<ScreenPoint>& points, const Style& style, bool closed) override;
  void Text(ScreenPoint at, std::string_view utf8, double size, Colour colour) override;
  void Label(ScreenPoint at, std::string_view utf8, double size, Colour colour) override;
  // The document, closed.
  std::string Finish();

 private:
  std::string out_;
  std::unordered_set<std::string> hatches_;
};

// The view's width plus the options' legend panel wide.
std::string MapSvg(const MapDrawing& drawing, const MapView& view, const LayerSet& layers = kAllLayers,
                   const ChartOptions& options = {}, PaintCount* count = nullptr);

}  // namespace kvt::readback
