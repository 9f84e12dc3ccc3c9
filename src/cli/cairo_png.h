#pragma once
// PNG pictures of the map through cairo, where the build has it.
#include <string>

#include "readback/map_painter.h"

namespace kvt::cli {

bool PngSupported();
// False with `error` set when the file could not be written.
bool WriteMapPng(const readback::MapDrawing& drawing, const readback::MapView& view, const std::string& path,
                 std::string& error);

}  // namespace kvt::cli
