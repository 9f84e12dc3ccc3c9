#pragma once
// PNG and PDF pictures of the map through cairo, where the build has it.
#include <string>

#include "readback/map_painter.h"

namespace kvt::cli {

enum class CairoFormat { Png, Pdf };

// Why PNG and PDF cannot be written here (both come with cairo); empty when
// they can.
std::string PngMissing();
// False with `error` set when the file could not be written.
bool WriteMapCairo(const readback::MapDrawing& drawing, const readback::MapView& view, const readback::LayerSet& layers,
                   const readback::ChartOptions& options, CairoFormat format, const std::string& path,
                   readback::PaintCount& count, std::string& error);

}  // namespace kvt::cli
