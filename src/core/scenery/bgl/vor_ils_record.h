#pragma once
// VOR/ILS records (section 0x13): ILS into the tables' IlsTable; VORs are
// read past.
#include <cstddef>
#include <cstdint>

namespace kvt::scenery {

struct BglReadContext;

inline constexpr std::uint16_t kVorIlsRecordId = 0x0013;
inline constexpr std::size_t kVorIlsHeadSize = 40;
inline constexpr std::uint8_t kIlsType = 4;

// One VOR/ILS subsection; stops at a record whose id is not 0x0013.
void ReadVorIls(BglReadContext& ctx, std::size_t offset, std::uint32_t count, std::uint32_t size);

}  // namespace kvt::scenery
