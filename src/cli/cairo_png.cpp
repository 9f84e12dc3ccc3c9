#include "cairo_png.h"

#ifdef KVT_HAVE_CAIRO
#include <cairo.h>
#endif

namespace kvt::cli {

#ifdef KVT_HAVE_CAIRO

namespace {

void SetColour(cairo_t* cr, readback::Colour c, double alpha = 1) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

class CairoCanvas : public readback::MapCanvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }

  void Path(const std::vector<readback::ScreenPoint>& points, const readback::Style& style, bool closed) override {
    if (points.empty()) return;
    cairo_new_path(cr_);
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    if (closed) {
      cairo_close_path(cr_);
      if (style.fill) {
        SetColour(cr_, *style.fill, style.fill_opacity);
        cairo_fill_preserve(cr_);
      }
    }
    if (style.width > 0) {
      static const double kDash[] = {6, 3};
      cairo_set_dash(cr_, kDash, style.dashed ? 2 : 0, 0);
      cairo_set_line_width(cr_, style.width);
      SetColour(cr_, style.stroke);
      cairo_stroke(cr_);
    }
    cairo_new_path(cr_);
  }

  void Text(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    std::string text(utf8);
    cairo_set_font_size(cr_, size);
    SetColour(cr_, colour);
    cairo_move_to(cr_, at.x, at.y);
    cairo_show_text(cr_, text.c_str());
    cairo_new_path(cr_);
  }

 private:
  cairo_t* cr_;
};

}  // namespace

bool PngSupported() { return true; }

bool WriteMapPng(const readback::MapDrawing& drawing, const readback::MapView& view, const std::string& path,
                 std::string& error) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(view.width), static_cast<int>(view.height));
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  CairoCanvas canvas(cr);
  readback::PaintMap(drawing, view, readback::kAllLayers, canvas);
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

#else

bool PngSupported() { return false; }

bool WriteMapPng(const readback::MapDrawing&, const readback::MapView&, const std::string&, std::string& error) {
  error = "this build writes SVG only";
  return false;
}

#endif

}  // namespace kvt::cli
