#pragma once
// User waypoint files (*.udb): the magic, then 62-byte records.
#include <cstdint>
#include <span>

#include "readback/decoded_record.h"

namespace kvt::readback {

// Empty slots are passed over, as every reader of the file does.
void DecodeUserWaypointDb(std::span<const std::uint8_t> bytes, DecodedFile& out);

}  // namespace kvt::readback
