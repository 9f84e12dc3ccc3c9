#pragma once
// The name list record: region, country, state, city and airport names and
// the identifier entries that tie an airport identifier to them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvt::scenery {

struct BglReadContext;

// Replaces the tables' NameList (and its index) by the name list record
// at `offset`; leaves it empty when the record id is not 0x27.
void ReadNameList(BglReadContext& ctx, std::size_t offset);

// The text of a name list index: an index past the list's end is divided by
// 16 (rounded, halves to even); one still outside the list gives "".
std::string ResolveNameIndex(const std::vector<std::string>& list, std::int32_t index);

}  // namespace kvt::scenery
