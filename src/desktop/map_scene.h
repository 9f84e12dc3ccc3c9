#pragma once
// What the map view paints: the drawing of the databases projected into the
// view's pixels, in painting order (graticule, layers bottom up, labels,
// legend, scale bar), with the colours and styles of the chart.
#include <string>
#include <vector>

#include "readback/map_drawing.h"
#include "readback/map_painter.h"

namespace kvt::desktop {

struct SceneItem {
  enum class Kind {
    Path,   // points joined; closed: an area (fill and hatch as style says)
    Text,   // plain text, its baseline starting at `at`
    Label,  // text over the map with a light edge (white, 2.5 px, about 85 % opaque)
  } kind = Kind::Path;
  std::vector<readback::ScreenPoint> points;  // Path
  readback::Style style;                      // Path; no stroke where width is 0
  bool closed = false;                        // Path
  readback::ScreenPoint at;                   // Text, Label
  std::string utf8;                           // Text, Label
  double size = 0;                            // Text, Label: pixel height
  readback::Colour colour;                    // Text, Label
};

using MapScene = std::vector<SceneItem>;

// A layer switch beside the map.
struct LayerSwitch {
  readback::MapLayer layer;
  std::string name;  // the legend's name ("Airspaces")
  std::string id;    // for control names ("airspaces")
  bool on = true;
};

}  // namespace kvt::desktop
