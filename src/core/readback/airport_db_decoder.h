#pragma once
// Airport.kvt (header, then per airport its record, runways, frequencies,
// parking spots and ILS) and Ils.kvt (ILS records only).
#include <cstdint>
#include <span>

#include "readback/decoded_record.h"

namespace kvt::readback {

void DecodeAirportDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeIlsDb(std::span<const std::uint8_t> bytes, DecodedFile& out);

}  // namespace kvt::readback
