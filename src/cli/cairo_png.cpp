#include "cairo_png.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#ifdef KVT_HAVE_CAIRO
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#endif

namespace kvt::cli {

#ifdef KVT_HAVE_CAIRO

namespace {

// cairo and the libraries it brings (fonts, X11, PNG) are loaded only when a
// PNG or PDF is drawn: linked, they cost every run of kvtdb some megabytes of
// memory and its start-up time.
// clang-format off
#define KVT_CAIRO_FUNCTIONS(X) \
  X(close_path) X(create) X(destroy) X(fill) X(fill_preserve) X(image_surface_create) X(line_to) \
  X(move_to) X(new_path) X(pattern_create_for_surface) X(pattern_destroy) X(pattern_set_extend) \
  X(pdf_surface_create) X(select_font_face) X(set_antialias) X(set_dash) X(set_font_size) \
  X(set_line_join) X(set_line_width) X(set_source) X(set_source_rgba) X(show_text) \
  X(status_to_string) X(stroke) X(stroke_preserve) X(surface_destroy) X(surface_finish) \
  X(surface_status) X(surface_write_to_png) X(text_path)
// clang-format on

struct CairoApi {
#define KVT_CAIRO_MEMBER(name) decltype(&::cairo_##name) name = nullptr;
  KVT_CAIRO_FUNCTIONS(KVT_CAIRO_MEMBER)
#undef KVT_CAIRO_MEMBER
};

template <class Fn>
bool LoadSymbol(void* library, Fn& fn, const char* name) {
  fn = reinterpret_cast<Fn>(dlsym(library, name));
  return fn != nullptr;
}

std::optional<CairoApi> OpenCairo() {
  void* library = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  CairoApi api;
  bool found = true;
#define KVT_CAIRO_LOAD(name) found = found && LoadSymbol(library, api.name, "cairo_" #name);
  KVT_CAIRO_FUNCTIONS(KVT_CAIRO_LOAD)
#undef KVT_CAIRO_LOAD
  if (found) return api;
  dlclose(library);
  return std::nullopt;
}

// Null when the library or one of its functions is missing; opened once and
// kept for the process's life.
const CairoApi* LoadCairo() {
  static const std::optional<CairoApi> api = OpenCairo();
  return api ? &*api : nullptr;
}

void SetColour(const CairoApi& api, cairo_t* cr, readback::Colour c, double alpha = 1) {
  api.set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// Diagonal lines 8 pixels apart, repeated over the area they fill.
cairo_pattern_t* HatchPattern(const CairoApi& api, readback::Colour c) {
  cairo_surface_t* tile = api.image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* t = api.create(tile);
  SetColour(api, t, c, 0.6);
  api.set_line_width(t, 1.2);
  for (double k : {-8.0, 0.0, 8.0}) {
    api.move_to(t, k, 8);
    api.line_to(t, k + 8, 0);
  }
  api.stroke(t);
  api.destroy(t);
  cairo_pattern_t* p = api.pattern_create_for_surface(tile);
  api.pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  api.surface_destroy(tile);
  return p;
}

class CairoCanvas : public readback::MapCanvas {
 public:
  CairoCanvas(const CairoApi& api, cairo_t* cr) : api_(api), cr_(cr) {
    api_.select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }
  ~CairoCanvas() override {
    for (auto& [colour, pattern] : hatches_) api_.pattern_destroy(pattern);
  }
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void Path(const std::vector<readback::ScreenPoint>& points, const readback::Style& style, bool closed) override {
    if (points.empty()) return;
    api_.new_path(cr_);
    api_.move_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) api_.line_to(cr_, points[i].x, points[i].y);
    if (closed) {
      api_.close_path(cr_);
      if (style.fill) {
        SetColour(api_, cr_, *style.fill, style.fill_opacity);
        api_.fill_preserve(cr_);
      }
      if (style.hatch) {
        api_.set_source(cr_, Hatch(*style.hatch));
        api_.fill_preserve(cr_);
      }
    }
    if (style.width > 0) {
      static const double kDash[] = {6, 3};
      api_.set_dash(cr_, kDash, style.dashed ? 2 : 0, 0);
      api_.set_line_width(cr_, style.width);
      SetColour(api_, cr_, style.stroke);
      api_.stroke(cr_);
    }
    api_.new_path(cr_);
  }

  void Text(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    std::string text(utf8);
    api_.set_font_size(cr_, size);
    SetColour(api_, cr_, colour);
    api_.move_to(cr_, at.x, at.y);
    api_.show_text(cr_, text.c_str());
    api_.new_path(cr_);
  }

  void Label(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    std::string text(utf8);
    api_.set_font_size(cr_, size);
    api_.new_path(cr_);
    api_.move_to(cr_, at.x, at.y);
    api_.text_path(cr_, text.c_str());
    api_.set_dash(cr_, nullptr, 0, 0);
    api_.set_line_width(cr_, 2.5);
    api_.set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    api_.set_source_rgba(cr_, 1, 1, 1, 0.85);
    api_.stroke_preserve(cr_);
    SetColour(api_, cr_, colour);
    api_.fill(cr_);
  }

 private:
  // One pattern per colour: a PDF then holds each tile once.
  cairo_pattern_t* Hatch(readback::Colour c) {
    const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    auto it = hatches_.find(key);
    if (it == hatches_.end()) it = hatches_.emplace(key, HatchPattern(api_, c)).first;
    return it->second;
  }

  const CairoApi& api_;
  cairo_t* cr_;
  std::map<std::uint32_t, cairo_pattern_t*> hatches_;
};

}  // namespace

std::string PngMissing() {
  return LoadCairo() ? "" : "PNG and PDF need the cairo library (Debian's libcairo2), which is not installed";
}

bool WriteMapCairo(const readback::MapDrawing& drawing, const readback::MapView& view, const readback::LayerSet& layers,
                   const readback::ChartOptions& options, CairoFormat format, const std::string& path,
                   readback::PaintCount& count, std::string& error) {
  const CairoApi* loaded = LoadCairo();
  if (!loaded) {
    error = PngMissing();
    return false;
  }
  const CairoApi& api = *loaded;
  const double width = view.width + std::max(0.0, options.legend_width);
  cairo_surface_t* surface =
      format == CairoFormat::Pdf
          ? api.pdf_surface_create(path.c_str(), width, view.height)
          : api.image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(view.height));
  cairo_t* cr = api.create(surface);
  api.set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  CairoCanvas canvas(api, cr);
  count = readback::PaintMap(drawing, view, layers, canvas, options);
  api.destroy(cr);
  cairo_status_t status;
  if (format == CairoFormat::Pdf) {
    api.surface_finish(surface);
    status = api.surface_status(surface);
  } else {
    status = api.surface_write_to_png(surface, path.c_str());
  }
  api.surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) error = api.status_to_string(status);
  return status == CAIRO_STATUS_SUCCESS;
}

#else

std::string PngMissing() { return "this build writes SVG only"; }

bool WriteMapCairo(const readback::MapDrawing&, const readback::MapView&, const readback::LayerSet&,
                   const readback::ChartOptions&, CairoFormat, const std::string&, readback::PaintCount&,
                   std::string& error) {
  error = "this build writes SVG only";
  return false;
}

#endif

}  // namespace kvt::cli
