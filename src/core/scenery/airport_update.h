#pragma once
// The airport update: the scenery library, every BGL file of the active
// areas from the highest layer down, then post-processing and the writers.
// A run that could read no BGL file, or not every one it found, leaves the
// former databases as they were.
#include <cstdint>
#include <filesystem>
#include <string>

#include "io/byte_buffer.h"
#include "io/run_end.h"
#include "scenery/airport_run.h"

namespace kvt {
class Progress;
}  // namespace kvt

namespace kvt::scenery {

RunEnd UpdateAirports(AirportRun& run, Progress& ui);

// Opens one BGL file and hands it to the reader; logs the path and an empty
// line when the reader took the file. False when it could not be read.
// `native` is the file `path` names, as the path layer resolves it.
// `bytes` holds the file while it is read; its storage serves the next one.
bool ReadBglFile(AirportRun& run, Progress& ui, const std::string& path, const std::filesystem::path& native,
                 const std::string& file_name, std::int32_t area_number, bool is_stock_area, ByteBuffer& bytes);

}  // namespace kvt::scenery
