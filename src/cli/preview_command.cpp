#include <fmt/core.h>

#include <cerrno>
#include <fstream>
#include <iostream>

#include "app/app_state.h"
#include "cairo_png.h"
#include "commands.h"
#include "file_problem.h"
#include "io/platform/console.h"
#include "io/text.h"
#include "readback/map_drawing.h"
#include "readback/svg_canvas.h"
#include "readback_commands.h"

namespace kvt::cli {

namespace {
constexpr double kWidth = 1200, kHeight = 900;

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && EqualsIgnoreCase(std::string_view(s).substr(s.size() - end.size()), end);
}
}  // namespace

int PreviewCommand(const AppState& state, const std::string& bbox, const std::string& out, bool quiet) {
  const bool to_stdout = out == "-";
  bool png = EndsWith(out, ".png");
  if (!png && !to_stdout && !EndsWith(out, ".svg")) {
    fmt::print(stderr, "kvtdb preview: {}: give a file name ending in .svg or .png\n", out);
    return kExitFailed;
  }
  if (png && !PngSupported()) {
    fmt::print(stderr, "kvtdb preview: this build writes SVG only; give a .svg file\n");
    return kExitFailed;
  }
  readback::GeoBox box;
  if (!bbox.empty() && !readback::ParseBox(bbox, box)) {
    fmt::print(stderr, "kvtdb preview: --bbox {}: give S,W,N,E in degrees, south below north, west below east\n", bbox);
    return kExitFailed;
  }
  std::vector<std::string> problems;
  readback::MapSources sources = readback::ReadMapSources(state.DatabaseFolder(), problems);
  for (const std::string& p : problems) fmt::print(stderr, "kvtdb preview: {}\n", p);
  readback::MapDrawing drawing = readback::BuildMapDrawing(sources);
  drawing.problems = problems;
  if (drawing.primitives.empty()) {
    fmt::print(stderr, "kvtdb preview: nothing to draw in {}\n", state.DatabaseFolder());
    return kExitFailed;
  }
  readback::MapView view = readback::FitView(bbox.empty() ? drawing.bounds : box, kWidth, kHeight);
  if (png) {
    std::string error;
    if (!WriteMapPng(drawing, view, out, error)) {
      fmt::print(stderr, "kvtdb preview: {} cannot be written: {}\n", out, error);
      return kExitFailed;
    }
  } else if (to_stdout) {
    platform::SetBinaryOutput(stdout);
    std::cout << readback::MapSvg(drawing, view) << std::flush;
    if (!std::cout) return kExitFailed;
  } else {
    errno = 0;
    std::ofstream o(out, std::ios::binary);
    o << readback::MapSvg(drawing, view);
    o.close();
    if (!o) {
      fmt::print(stderr, "kvtdb preview: {} cannot be written: {}\n", out, SystemReason(errno != 0 ? errno : EIO));
      return kExitFailed;
    }
  }
  if (!quiet && !to_stdout) fmt::print(stderr, "{} written ({} shapes)\n", out, drawing.primitives.size());
  // The map is drawn from what could be read, but a script must see that it lacks layers.
  return problems.empty() ? kExitOk : kExitFailed;
}

}  // namespace kvt::cli
