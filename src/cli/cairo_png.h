#pragma once
// PNG and PDF pictures of the map through cairo, where the build has it.
#include <string>

#include "readback/map_painter.h"

namespace kvt::cli {

enum class CairoFormat { Png, Pdf };

bool PngSupported();  // PDF too: both come with cairo
// False with `error` set when the file could not be written.
bool WriteMapCairo(const readback::MapDrawing& drawing, const readback::MapView& view, const readback::LayerSet& layers,
                   const readback::ChartOptions& options, CairoFormat format, const std::string& path,
                   readback::PaintCount& count, std::string& error);

}  // namespace kvt::cli
