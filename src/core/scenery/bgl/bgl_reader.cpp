#include "scenery/bgl/bgl_reader.h"

#include <unordered_set>

#include "io/byte_cursor.h"
#include "io/progress.h"
#include "scenery/bgl/airport_record.h"
#include "scenery/bgl/bgl_guard.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/bgl/marker_record.h"
#include "scenery/bgl/name_list.h"
#include "scenery/bgl/vor_ils_record.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {

constexpr std::size_t kHeaderSize = 56;
constexpr std::size_t kSectionCountAt = 20;
constexpr std::size_t kSectionEntrySize = 20;
constexpr std::size_t kSubsectionEntrySize = 16;

enum : std::uint32_t {
  kAirportSection = 0x03,
  kVorIlsSection = 0x13,
  kMarkerSection = 0x18,
  kNameListSection = 0x27,
};

struct Section {
  std::uint32_t type = 0;
  std::uint32_t subsections = 0;
  std::uint32_t table = 0;  // file offset of the subsection table
};

struct Subsection {
  std::uint32_t records = 0;
  std::uint32_t first = 0;  // file offset of the first record
  std::uint32_t size = 0;
};

// The section table is walked where it stands, never copied: its count is
// the file's word. A table cut short by the file's end ends the reading
// before any section is read.
std::uint32_t SectionCount(ByteCursor& c) {
  c.Seek(0);
  c.Skip(kHeaderSize, "file header");
  c.Seek(kSectionCountAt);
  std::uint32_t count = c.U32("file header");
  c.Seek(kHeaderSize);
  // The first entry the file cannot hold fails as reading it would.
  const std::size_t room = (c.size() - kHeaderSize) / kSectionEntrySize;
  if (count > room) {
    c.Seek(kHeaderSize + room * kSectionEntrySize);
    c.Skip(kSectionEntrySize, "section entry");
  }
  return count;
}

template <class Visit>
void ForEachSection(BglReadContext& ctx, ByteCursor& c, std::uint32_t count, Visit visit) {
  for (std::uint32_t i = 0; i < count; ++i) {
    CheckPoint(ctx);
    c.Seek(kHeaderSize + std::size_t{i} * kSectionEntrySize, "section entry");
    Section s;
    s.type = c.U32("section entry");
    c.U32("section entry");
    s.subsections = c.U32("section entry");
    s.table = c.U32("section entry");
    visit(s);
  }
}

template <class Decode>
void ForEachSubsection(BglReadContext& ctx, ByteCursor& c, const Section& s, Decode decode) {
  for (std::uint32_t k = 0; k < s.subsections; ++k) {
    CheckPoint(ctx);
    c.Seek(s.table + std::size_t{k} * kSubsectionEntrySize, "subsection entry");
    c.U32("subsection entry");  // area key
    Subsection sub;
    sub.records = c.U32("subsection entry");
    sub.first = c.U32("subsection entry");
    sub.size = c.U32("subsection entry");
    decode(sub);
  }
}

// The name lists of every name list section. The tables end up holding the
// list of the last subsection entry, as if each entry's list were read in
// turn; yet a list that many entries point at is decoded only once: the
// first time, so that a fault in it ends the file's reading where it would.
// The offsets decoded are kept in a set: a file has few lists, and a bit
// per byte of the file would be cleared for every file.
void ReadNameListSections(BglReadContext& ctx, ByteCursor& c, std::uint32_t section_count) {
  std::unordered_set<std::size_t> decoded;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t held = kNone;  // offset of the list the tables hold
  std::size_t last = kNone;  // offset of the last entry read
  auto decode = [&](std::size_t offset) {
    ++ctx.work.NameListDecodes;
    held = offset;
    ReadNameList(ctx, offset);
  };
  bool decoding = false;
  try {
    ForEachSection(ctx, c, section_count, [&](const Section& s) {
      if (s.type != kNameListSection) return;
      ForEachSubsection(ctx, c, s, [&](const Subsection& sub) {
        last = sub.first;
        if (sub.first < ctx.bytes.size() && !decoded.insert(sub.first).second) return;
        decoding = true;
        decode(sub.first);
        decoding = false;
      });
    });
  } catch (...) {
    // A list that failed stays as far as it was read; after any other end
    // the tables take the last entry's list, as they would have.
    if (!decoding && last != held) decode(last);
    throw;
  }
  if (last != held) decode(last);
}

std::uint16_t FormatMark(std::span<const std::uint8_t> bytes) {
  // Bytes missing at the end of a very short file count as zeros.
  std::uint16_t low = bytes.size() > 0 ? bytes[0] : 0;
  std::uint16_t high = bytes.size() > 1 ? bytes[1] : 0;
  return static_cast<std::uint16_t>(low | (high << 8));
}

}  // namespace

int ReadBglSections(SceneryTables& tables, AirportDatabases& dbs, RunLog& log, Progress& ui, const BglFileInfo& info,
                    const std::string& path, std::span<const std::uint8_t> bytes, const bool* run_flag,
                    BglReadWork* work) {
  if (FormatMark(bytes) != kBglFormatMark) return -1;
  ReadCheckPoints check_points(ui, run_flag);
  BglReadWork own_work;
  BglReadContext ctx{tables, dbs, log, ui, info, path, bytes, -1, 0, 0, {}, check_points, work ? *work : own_work,
                     {},     {},  {},  {}};
  ByteCursor c(bytes);
  try {
    const std::uint32_t sections = SectionCount(c);
    // Name lists first, wherever they stand, so that every airport of the
    // file is named from them.
    ReadNameListSections(ctx, c, sections);
    ForEachSection(ctx, c, sections, [&](const Section& s) {
      switch (s.type) {
        case kAirportSection:
          ForEachSubsection(ctx, c, s,
                            [&](const Subsection& sub) { ReadAirportRecords(ctx, sub.first, sub.records, sub.size); });
          break;
        case kVorIlsSection:
          ForEachSubsection(ctx, c, s,
                            [&](const Subsection& sub) { ReadVorIls(ctx, sub.first, sub.records, sub.size); });
          break;
        case kMarkerSection:
          ForEachSubsection(ctx, c, s,
                            [&](const Subsection& sub) { ReadMarkers(ctx, sub.first, sub.records, sub.size); });
          break;
        default:
          break;
      }
    });
  } catch (const BglReadStopped&) {
    // Cancelled at a check point: what was read stays, the run stops.
  } catch (const InputFault& e) {
    ui.Warn(path + ": reading ended early: " + e.what());
  }
  return 0;
}

}  // namespace kvt::scenery
