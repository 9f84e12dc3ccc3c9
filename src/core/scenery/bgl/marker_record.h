#pragma once
// Marker beacon records (section 0x18), written straight into Marker.kvt.
#include <cstddef>
#include <cstdint>

namespace kvt::scenery {

struct BglReadContext;

inline constexpr std::uint16_t kMarkerRecordId = 0x0018;

// One marker subsection; stops at a record whose id is not 0x0018. Markers
// are written only while the airport record read last was accepted.
void ReadMarkers(BglReadContext& ctx, std::size_t offset, std::uint32_t count, std::uint32_t size);

}  // namespace kvt::scenery
