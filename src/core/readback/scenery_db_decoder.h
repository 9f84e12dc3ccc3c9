#pragma once
// The scenery's plain record sequences: Marker.kvt, Taxi.kvt, Poly.kvt; and
// the place-name tables Region.kvt, Country.kvt, State.kvt, City.kvt.
#include <cstdint>
#include <span>

#include "readback/decoded_record.h"

namespace kvt::readback {

void DecodeMarkerDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeTaxiDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
// One record per vertex; the first vertex of each polygon carries the polygon.
void DecodePolyDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeRegionDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeCountryDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeStateDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeCityDb(std::span<const std::uint8_t> bytes, DecodedFile& out);

}  // namespace kvt::readback
