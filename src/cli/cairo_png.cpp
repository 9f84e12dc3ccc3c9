#include "cairo_png.h"

#include <algorithm>
#include <cstdint>
#include <map>

#ifdef KVT_HAVE_CAIRO
#include <cairo-pdf.h>
#include <cairo.h>
#endif

namespace kvt::cli {

#ifdef KVT_HAVE_CAIRO

namespace {

void SetColour(cairo_t* cr, readback::Colour c, double alpha = 1) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// Diagonal lines 8 pixels apart, repeated over the area they fill.
cairo_pattern_t* HatchPattern(readback::Colour c) {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* t = cairo_create(tile);
  SetColour(t, c, 0.6);
  cairo_set_line_width(t, 1.2);
  for (double k : {-8.0, 0.0, 8.0}) {
    cairo_move_to(t, k, 8);
    cairo_line_to(t, k + 8, 0);
  }
  cairo_stroke(t);
  cairo_destroy(t);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_surface_destroy(tile);
  return p;
}

class CairoCanvas : public readback::MapCanvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }
  ~CairoCanvas() override {
    for (auto& [colour, pattern] : hatches_) cairo_pattern_destroy(pattern);
  }
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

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
      if (style.hatch) {
        cairo_set_source(cr_, Hatch(*style.hatch));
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

  void Label(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    std::string text(utf8);
    cairo_set_font_size(cr_, size);
    cairo_new_path(cr_);
    cairo_move_to(cr_, at.x, at.y);
    cairo_text_path(cr_, text.c_str());
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_set_line_width(cr_, 2.5);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr_, 1, 1, 1, 0.85);
    cairo_stroke_preserve(cr_);
    SetColour(cr_, colour);
    cairo_fill(cr_);
  }

 private:
  // One pattern per colour: a PDF then holds each tile once.
  cairo_pattern_t* Hatch(readback::Colour c) {
    const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    auto it = hatches_.find(key);
    if (it == hatches_.end()) it = hatches_.emplace(key, HatchPattern(c)).first;
    return it->second;
  }

  cairo_t* cr_;
  std::map<std::uint32_t, cairo_pattern_t*> hatches_;
};

}  // namespace

bool PngSupported() { return true; }

bool WriteMapCairo(const readback::MapDrawing& drawing, const readback::MapView& view, const readback::LayerSet& layers,
                   const readback::ChartOptions& options, CairoFormat format, const std::string& path,
                   readback::PaintCount& count, std::string& error) {
  const double width = view.width + std::max(0.0, options.legend_width);
  cairo_surface_t* surface =
      format == CairoFormat::Pdf
          ? cairo_pdf_surface_create(path.c_str(), width, view.height)
          : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(view.height));
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  CairoCanvas canvas(cr);
  count = readback::PaintMap(drawing, view, layers, canvas, options);
  cairo_destroy(cr);
  cairo_status_t status;
  if (format == CairoFormat::Pdf) {
    cairo_surface_finish(surface);
    status = cairo_surface_status(surface);
  } else {
    status = cairo_surface_write_to_png(surface, path.c_str());
  }
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

#else

bool PngSupported() { return false; }

bool WriteMapCairo(const readback::MapDrawing&, const readback::MapView&, const readback::LayerSet&,
                   const readback::ChartOptions&, CairoFormat, const std::string&, readback::PaintCount&,
                   std::string& error) {
  error = "this build writes SVG only";
  return false;
}

#endif

}  // namespace kvt::cli
