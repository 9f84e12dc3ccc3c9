#pragma once
// Airport records (section 0x03): the layering verdict, the airport entry
// named from the name list, and the walk over its subrecords.
#include <cstddef>
#include <cstdint>

namespace kvt::scenery {

struct BglReadContext;

inline constexpr std::uint16_t kAirportRecordId = 0x0003;
inline constexpr std::size_t kAirportHeadSize = 52;  // up to the first subrecord

// One airport subsection; stops at a record whose id is not 0x0003.
void ReadAirportRecords(BglReadContext& ctx, std::size_t offset, std::uint32_t count, std::uint32_t size);

}  // namespace kvt::scenery
