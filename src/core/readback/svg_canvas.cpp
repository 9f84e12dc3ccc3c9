#include "readback/svg_canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kvt::readback {

namespace {

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// A screen position to a tenth of a pixel, appended as it is formatted: a
// world's chart writes millions of them.
void AppendNum(std::string& out, double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, std::round(v * 10) / 10, std::chars_format::fixed, 1);
  out.append(buf, r.ptr);
}

std::string Rgb(Colour c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Control bytes are not allowed in XML.
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
  return out;
}

}  // namespace

SvgCanvas::SvgCanvas(double width, double height) {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) +
         "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) +
         "\" font-family=\"sans-serif\">\n";
}

void SvgCanvas::BeginLayer(std::string_view id) { out_ += "<g id=\"" + Escape(id) + "\">\n"; }

void SvgCanvas::EndLayer() { out_ += "</g>\n"; }

void SvgCanvas::Path(const std::vector<ScreenPoint>& points, const Style& style, bool closed) {
  if (points.empty()) return;
  std::string coords;
  coords.reserve(points.size() * 12);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i) coords += ' ';
    AppendNum(coords, points[i].x);
    coords += ',';
    AppendNum(coords, points[i].y);
  }
  if (closed && style.hatch) {
    // One pattern per colour, defined where first used.
    const std::string id = "hatch-" + Rgb(*style.hatch).substr(1);
    if (hatches_.insert(id).second)
      out_ += "<defs><pattern id=\"" + id +
              "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(45)\">"
              "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"8\" stroke=\"" +
              Rgb(*style.hatch) + "\" stroke-width=\"1.5\" stroke-opacity=\"0.6\"/></pattern></defs>\n";
    out_ += "<polygon points=\"" + coords + "\" fill=\"url(#" + id + ")\" stroke=\"none\"/>\n";
  }
  out_ += closed ? "<polygon points=\"" : "<polyline points=\"";
  out_ += coords;
  out_ += "\" fill=\"";
  out_ += closed && style.fill ? Rgb(*style.fill) : "none";
  if (closed && style.fill && style.fill_opacity < 1) out_ += "\" fill-opacity=\"" + Num(style.fill_opacity);
  out_ += "\" stroke=\"" + (style.width > 0 ? Rgb(style.stroke) : std::string("none")) + "\" stroke-width=\"" +
          Num(style.width) + "\"";
  if (style.dashed) out_ += " stroke-dasharray=\"6,3\"";
  out_ += "/>\n";
}

void SvgCanvas::Text(ScreenPoint at, std::string_view utf8, double size, Colour colour) {
  out_ += "<text x=\"" + Num(at.x) + "\" y=\"" + Num(at.y) + "\" font-size=\"" + Num(size) + "\" fill=\"" +
          Rgb(colour) + "\">" + Escape(utf8) + "</text>\n";
}

void SvgCanvas::Label(ScreenPoint at, std::string_view utf8, double size, Colour colour) {
  out_ += "<text x=\"" + Num(at.x) + "\" y=\"" + Num(at.y) + "\" font-size=\"" + Num(size) + "\" fill=\"" +
          Rgb(colour) + "\" stroke=\"#ffffff\" stroke-width=\"2.5\" stroke-opacity=\"0.85\" paint-order=\"stroke\">" +
          Escape(utf8) + "</text>\n";
}

std::string SvgCanvas::Finish() { return out_ + "</svg>\n"; }

std::string MapSvg(const MapDrawing& drawing, const MapView& view, const LayerSet& layers, const ChartOptions& options,
                   PaintCount* count) {
  SvgCanvas c(view.width + std::max(0.0, options.legend_width), view.height);
  PaintCount n = PaintMap(drawing, view, layers, c, options);
  if (count) *count = n;
  return c.Finish();
}

}  // namespace kvt::readback
