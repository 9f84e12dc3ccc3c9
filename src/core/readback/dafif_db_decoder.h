#pragma once
// The DAFIF databases: airspace.kvt, msa.kvt, vor.kvt, ndb.kvt, fixes.kvt,
// dijinter.kvt, vicways.kvt and jetways.kvt, sid.kvt and star.kvt.
#include <cstdint>
#include <span>

#include "readback/decoded_record.h"

namespace kvt::readback {

// Per airspace a header record and its points; the header carries the outline.
void DecodeAirspaceDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeMsaDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeVorDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeNdbDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
void DecodeFixDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
// Node records, each followed by its links; a link's key and line name the
// node it leads to.
void DecodeRouteGraphDb(std::span<const std::uint8_t> bytes, DecodedFile& out);
// Segments name their ends by node number in dijinter.kvt; `graph`, when
// decoded, gives them their keys by identifier and their lines.
void DecodeAirwayDrawingDb(std::span<const std::uint8_t> bytes, const DecodedFile* graph, DecodedFile& out);
// Per route a header and its legs; the header carries the route's line.
void DecodeProcedureDb(std::span<const std::uint8_t> bytes, DecodedFile& out);

}  // namespace kvt::readback
