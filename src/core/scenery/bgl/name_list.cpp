#include "scenery/bgl/name_list.h"

#include <cstring>

#include "io/text.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {

constexpr std::uint16_t kNameListId = 0x27;
constexpr int kTextLists = 5;  // region, country, state, city, airport name

// Bytes from the cursor up to the first NUL, the NUL consumed.
std::string ReadNulText(ByteCursor& c) {
  auto rest = c.bytes().subspan(c.pos());
  const void* nul = rest.empty() ? nullptr : std::memchr(rest.data(), 0, rest.size());
  if (nul == nullptr) throw ReadError(c.pos(), "name text without its closing NUL", rest.size() + 1, rest.size());
  auto n = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - rest.data());
  auto text = c.Bytes(n, "name text");
  c.Skip(1);
  return std::string(text.begin(), text.end());
}

// A table of n offsets, counted from just after the table, then the texts.
std::vector<std::string> ReadTextList(ByteCursor& c, std::size_t list_start, std::int32_t n) {
  std::vector<std::string> list(static_cast<std::size_t>(n));
  if (n == 0) return list;
  std::size_t table = list_start;
  std::size_t texts = list_start + 4 * static_cast<std::size_t>(n);
  for (std::int32_t k = 0; k < n; ++k) {
    c.Seek(table + 4 * static_cast<std::size_t>(k), "name list offset table");
    std::uint32_t offset = c.U32("name list offset");
    c.Seek(texts + offset, "name text");
    std::string text = ReadNulText(c);
    list[static_cast<std::size_t>(k)] = text.empty() ? " " : std::move(text);
  }
  return list;
}

}  // namespace

std::string ResolveNameIndex(const std::vector<std::string>& list, std::int32_t index) {
  auto count = static_cast<std::int64_t>(list.size());
  if (index > count - 1) {
    // index >= 0 here; a sixteenth, rounded halves to even.
    std::int32_t q = index / 16, r = index % 16;
    index = (r > 8 || (r == 8 && q % 2 == 1)) ? q + 1 : q;
  }
  if (index < 0 || index >= count) return {};
  return list[static_cast<std::size_t>(index)];
}

void ReadNameList(BglReadContext& ctx, std::size_t offset) {
  SceneryTables& t = ctx.tables;
  t.NameList.clear();
  t.NameListIndex.clear();

  ByteCursor c(ctx.bytes);
  c.Seek(offset, "name list record");
  std::uint16_t id = c.U16("name list record");
  c.U32("name list record");  // size, not used (0 in some files)
  if (id != kNameListId) return;
  std::int32_t counts[kTextLists + 1];
  for (auto& n : counts) n = ReadCount16(ctx, c, "name list count");
  std::uint32_t offsets[kTextLists + 1];
  for (auto& o : offsets) o = c.U32("name list offset");

  std::vector<std::string> lists[kTextLists];
  for (int l = 0; l < kTextLists; ++l) lists[l] = ReadTextList(c, offset + offsets[l], counts[l]);
  const auto& [regions, countries, states, cities, names] = lists;

  std::int32_t idents = counts[kTextLists];
  t.NameList.reserve(static_cast<std::size_t>(idents));
  if (idents > 0) c.Seek(offset + offsets[kTextLists], "identifier list");
  for (std::int32_t k = 0; k < idents; ++k) {
    std::uint8_t region = c.U8("identifier entry");
    std::uint8_t country = c.U8("identifier entry");
    std::int16_t state = c.I16("identifier entry");
    std::int16_t city = c.I16("identifier entry");
    std::int16_t name = c.I16("identifier entry");
    std::uint32_t ident = c.U32("identifier entry");
    c.Skip(8, "identifier entry");

    NameListEntry e;
    e.Region = ResolveNameIndex(regions, region);
    e.Country = ResolveNameIndex(countries, country);
    e.State = ResolveNameIndex(states, state);
    e.City = ResolveNameIndex(cities, city);
    e.Name = ResolveNameIndex(names, name);
    e.Icao = DecodeIdent(ident, true);
    t.NameListIndex.emplace(UpperCase(Trim(e.Icao)), t.NameList.size());
    t.NameList.push_back(std::move(e));
  }
}

}  // namespace kvt::scenery
