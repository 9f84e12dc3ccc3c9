#include "scenery/bgl/name_list.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>

#include "io/text.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {

constexpr std::uint16_t kNameListId = 0x27;
constexpr int kTextLists = 5;  // region, country, state, city, airport name

// The databases keep 40 characters of a name; a text is kept to this many
// bytes, so that a list whose entries all point at one huge text costs no
// more than the file.
constexpr std::size_t kNameTextKept = 255;

// Bytes from the cursor up to the first NUL, the NUL consumed.
std::string_view ReadNulText(ByteCursor& c) {
  auto rest = c.bytes().subspan(c.pos());
  const void* nul = rest.empty() ? nullptr : std::memchr(rest.data(), 0, rest.size());
  if (nul == nullptr) throw ReadError(c.pos(), "name text without its closing NUL", rest.size() + 1, rest.size());
  auto n = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - rest.data());
  auto text = c.Bytes(n, "name text");
  c.Skip(1);
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// A text whose NUL comes within this many bytes costs no more to read again
// than to look up.
constexpr std::size_t kShortNameText = 64;

// A table of n offsets, counted from just after the table, then the texts:
// views into the file, each longer text looked up once however many
// offsets repeat it.
std::vector<std::string_view> ReadTextList(ByteCursor& c, std::size_t list_start, std::int32_t n) {
  std::vector<std::string_view> list(static_cast<std::size_t>(n));
  if (n == 0) return list;
  std::size_t table = list_start;
  std::size_t texts = list_start + 4 * static_cast<std::size_t>(n);
  std::unordered_map<std::uint32_t, std::string_view> seen;
  for (std::int32_t k = 0; k < n; ++k) {
    c.Seek(table + 4 * static_cast<std::size_t>(k), "name list offset table");
    std::uint32_t offset = c.U32("name list offset");
    auto known = seen.find(offset);
    std::string_view text;
    if (known != seen.end()) {
      text = known->second;
    } else {
      c.Seek(texts + offset, "name text");
      auto rest = c.bytes().subspan(c.pos());
      const void* nul = rest.empty() ? nullptr : std::memchr(rest.data(), 0, std::min(rest.size(), kShortNameText + 1));
      if (nul != nullptr) {
        text = {reinterpret_cast<const char*>(rest.data()),
                static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - rest.data())};
      } else {
        text = ReadNulText(c);
        seen.emplace(offset, text);
      }
    }
    list[static_cast<std::size_t>(k)] = text.empty() ? std::string_view(" ") : text.substr(0, kNameTextKept);
  }
  return list;
}

}  // namespace

namespace {

// The position a name list index stands for, or -1 for none.
std::int64_t ResolvedIndex(std::size_t size, std::int32_t index) {
  auto count = static_cast<std::int64_t>(size);
  if (index > count - 1) {
    // index >= 0 here; a sixteenth, rounded halves to even.
    std::int32_t q = index / 16, r = index % 16;
    index = (r > 8 || (r == 8 && q % 2 == 1)) ? q + 1 : q;
  }
  if (index < 0 || index >= count) return -1;
  return index;
}

// The texts of the lists, all views into the file or the blank that stands
// for an empty text, copied to the tables' block: the span of the file they
// cover, after that blank. The span is at most the file.
struct TextBlock {
  const char* first = nullptr;  // of the span, null when no text lies in the file
  std::span<const std::uint8_t> file;

  bool InFile(std::string_view v) const {
    const auto* p = reinterpret_cast<const std::uint8_t*>(v.data());
    return !file.empty() && p >= file.data() && p < file.data() + file.size();
  }
  NameText Place(std::string_view v) const {
    if (!InFile(v)) return {0, 1};  // the blank
    return {static_cast<std::uint32_t>(1 + (v.data() - first)), static_cast<std::uint32_t>(v.size())};
  }
};

TextBlock CopyTexts(std::string& block, std::span<const std::uint8_t> file, const std::vector<std::string_view>* lists,
                    int count) {
  TextBlock b{nullptr, file};
  const char* last = nullptr;
  for (int l = 0; l < count; ++l)
    for (std::string_view v : lists[l]) {
      if (!b.InFile(v)) continue;
      if (b.first == nullptr || v.data() < b.first) b.first = v.data();
      if (last == nullptr || v.data() + v.size() > last) last = v.data() + v.size();
    }
  block.assign(" ");
  if (b.first != nullptr) block.append(b.first, last);
  return b;
}

}  // namespace

std::string ResolveNameIndex(const std::vector<std::string>& list, std::int32_t index) {
  const std::int64_t at = ResolvedIndex(list.size(), index);
  return at < 0 ? std::string() : list[static_cast<std::size_t>(at)];
}

void ReadNameList(BglReadContext& ctx, std::size_t offset) {
  SceneryTables& t = ctx.tables;
  t.NameList.clear();
  t.NameListIndex.clear();
  t.NameTexts.clear();

  ByteCursor c(ctx.bytes);
  c.Seek(offset, "name list record");
  std::uint16_t id = c.U16("name list record");
  c.U32("name list record");  // size, not used (0 in some files)
  if (id != kNameListId) return;
  std::int32_t counts[kTextLists + 1];
  for (auto& n : counts) n = ReadCount16(ctx, c, "name list count");
  std::uint32_t offsets[kTextLists + 1];
  for (auto& o : offsets) o = c.U32("name list offset");

  std::vector<std::string_view> lists[kTextLists];
  for (int l = 0; l < kTextLists; ++l) lists[l] = ReadTextList(c, offset + offsets[l], counts[l]);
  const TextBlock block = CopyTexts(t.NameTexts, ctx.bytes, lists, kTextLists);
  // An index outside its list resolves to an empty text.
  auto resolve = [&](const std::vector<std::string_view>& list, std::int32_t index) {
    const std::int64_t at = ResolvedIndex(list.size(), index);
    return at < 0 ? NameText{} : block.Place(list[static_cast<std::size_t>(at)]);
  };
  const auto& [regions, countries, states, cities, names] = lists;

  std::int32_t idents = counts[kTextLists];
  // Each entry takes 20 bytes of the file: a count the file cannot hold
  // reserves no more than it can.
  const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(idents), ctx.bytes.size() / 20);
  t.NameList.reserve(room);
  t.NameListIndex.Reserve(room);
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
    e.Region = resolve(regions, region);
    e.Country = resolve(countries, country);
    e.State = resolve(states, state);
    e.City = resolve(cities, city);
    e.Name = resolve(names, name);
    e.Icao = DecodeIdent(ident, true);
    t.NameListIndex.FindOrAdd(IdentKeyOf(e.Icao), t.NameList.size());
    t.NameList.push_back(std::move(e));
  }
}

}  // namespace kvt::scenery
