#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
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

constexpr double kWidth = 1420, kHeight = 900, kLegendWidth = 230;
constexpr double kMinWidth = 480, kMinHeight = 320, kMaxSide = 20000;

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && EqualsIgnoreCase(std::string_view(s).substr(s.size() - end.size()), end);
}

std::string LayerIds() {
  std::string ids;
  for (std::size_t l = 0; l < readback::kMapLayerCount; ++l)
    ids += (l ? ", " : "") + std::string(readback::LayerId(static_cast<readback::MapLayer>(l)));
  return ids;
}

// "airports,vors": those layers alone; empty: all.
bool ParseLayers(const std::string& text, readback::LayerSet& layers, std::string& unknown) {
  if (text.empty()) return layers = readback::kAllLayers, true;
  layers.fill(false);
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = std::min(text.find(',', at), text.size());
    std::string id = text.substr(at, end - at);
    bool found = false;
    for (std::size_t l = 0; l < readback::kMapLayerCount; ++l)
      if (EqualsIgnoreCase(id, readback::LayerId(static_cast<readback::MapLayer>(l)))) layers[l] = found = true;
    if (!found) return unknown = id, false;
    at = end + 1;
  }
  return true;
}

// "1600x1200"
bool ParseSize(const std::string& text, double& width, double& height) {
  std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() || b.ptr != text.data() + text.size())
    return false;
  if (w < kMinWidth || h < kMinHeight || w > kMaxSide || h > kMaxSide) return false;
  width = w;
  height = h;
  return true;
}

std::string BoxText(const readback::GeoBox& b) {
  auto lon = [](double v) { return v > 180 ? v - 360 : v; };
  return fmt::format("{:.2f},{:.2f},{:.2f},{:.2f}", b.south, lon(b.west), b.north, lon(b.east));
}

std::string BoxWords(const readback::GeoBox& b) {
  auto round = [](double v) { return std::round(v * 10) / 10; };
  std::string lat = readback::LatitudeText(round(b.south)) + " to " + readback::LatitudeText(round(b.north));
  if (b.east - b.west >= 359.9) return lat + ", all longitudes";
  return lat + ", " + readback::LongitudeText(round(b.west)) + " to " + readback::LongitudeText(round(b.east));
}

}  // namespace

int PreviewCommand(const AppState& state, const std::string& bbox, const std::string& out,
                   const std::string& layer_list, const std::string& size, bool quiet) {
  const bool to_stdout = out == "-";
  const bool png = EndsWith(out, ".png"), pdf = EndsWith(out, ".pdf");
  if (!png && !pdf && !to_stdout && !EndsWith(out, ".svg")) {
    fmt::print(stderr,
               "kvtdb preview: {}: give a file name ending in .svg, .png or .pdf, or - for SVG on standard output\n",
               out);
    return kExitUsage;
  }
  if (const std::string missing = png || pdf ? PngMissing() : ""; !missing.empty()) {
    fmt::print(stderr, "kvtdb preview: {}; give a .svg file\n", missing);
    return kExitFailed;
  }
  readback::GeoBox box;
  if (!bbox.empty()) {
    switch (readback::ParseBoxText(bbox, box)) {
      case readback::BoxError::None:
        break;
      case readback::BoxError::SouthAboveNorth:
        fmt::print(stderr,
                   "kvtdb preview: --bbox {}: the south edge lies north of the north edge; the order is S,W,N,E "
                   "(south, west, north, east)\n",
                   bbox);
        return kExitUsage;
      case readback::BoxError::OutOfRange:
        fmt::print(stderr,
                   "kvtdb preview: --bbox {}: latitudes lie within -90 to 90 and longitudes within -180 to 180; "
                   "the order is S,W,N,E\n",
                   bbox);
        return kExitUsage;
      case readback::BoxError::NoWidth:
        fmt::print(stderr, "kvtdb preview: --bbox {}: west and east are the same longitude\n", bbox);
        return kExitUsage;
      case readback::BoxError::NotFourNumbers:
        fmt::print(stderr, "kvtdb preview: --bbox {}: give S,W,N,E in degrees (west above east crosses 180 degrees)\n",
                   bbox);
        return kExitUsage;
    }
  }
  readback::LayerSet layers;
  if (std::string unknown; !ParseLayers(layer_list, layers, unknown)) {
    fmt::print(stderr, "kvtdb preview: --layers: unknown layer '{}' (layers: {})\n", unknown, LayerIds());
    return kExitUsage;
  }
  double width = kWidth, height = kHeight;
  if (!size.empty() && !ParseSize(size, width, height)) {
    fmt::print(stderr, "kvtdb preview: --size {}: give WIDTHxHEIGHT in pixels, from {}x{} to {}x{}\n", size, kMinWidth,
               kMinHeight, kMaxSide, kMaxSide);
    return kExitUsage;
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

  readback::ChartOptions chart;
  chart.legend_width = kLegendWidth;
  if (bbox.empty()) {
    bool partial = false;
    box = readback::ChartExtent(drawing, partial);
    if (partial) {
      chart.note = {"Shown: the densest part of the data, " + BoxWords(box) + ".",
                    "All of it spans " + BoxWords(drawing.bounds) + ": --bbox chooses the area."};
      // A note, not an error: the chart says the same under its legend.
      if (!quiet)
        fmt::print(stderr,
                   "kvtdb preview: the data spans {} (S,W,N,E), too wide for one chart; drawn: its densest part, {} "
                   "(--bbox S,W,N,E draws another area)\n",
                   BoxText(drawing.bounds), BoxText(box));
    }
  }
  readback::MapView view = readback::FitView(box, width - kLegendWidth, height);
  readback::PaintCount count;
  if (png || pdf) {
    std::string error;
    if (!WriteMapCairo(drawing, view, layers, chart, pdf ? CairoFormat::Pdf : CairoFormat::Png, out, count, error)) {
      fmt::print(stderr, "kvtdb preview: {} cannot be written: {}\n", out, error);
      return kExitFailed;
    }
  } else if (to_stdout) {
    platform::SetBinaryOutput(stdout);
    std::cout << readback::MapSvg(drawing, view, layers, chart, &count) << std::flush;
    if (!std::cout) return kExitFailed;
  } else {
    errno = 0;
    std::ofstream o(out, std::ios::binary);
    o << readback::MapSvg(drawing, view, layers, chart, &count);
    o.close();
    if (!o) {
      fmt::print(stderr, "kvtdb preview: {} cannot be written: {}\n", out, SystemReason(errno != 0 ? errno : EIO));
      return kExitFailed;
    }
  }
  if (!quiet && !to_stdout) fmt::print(stderr, "{} written ({} shapes, {} labels)\n", out, count.shapes, count.labels);
  if (count.shapes == 0) {
    fmt::print(stderr, "kvtdb preview: nothing lies in --bbox {} (S,W,N,E); the data spans {}\n", bbox,
               BoxText(drawing.bounds));
    return kExitFailed;
  }
  // The map is drawn from what could be read, but a script must see that it lacks layers.
  return problems.empty() ? kExitOk : kExitFailed;
}

}  // namespace kvt::cli
