#include "scenery/bgl/bgl_reader.h"

#include <vector>

#include "io/byte_cursor.h"
#include "io/ui.h"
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

std::vector<Section> ReadSectionTable(ByteCursor& c) {
  c.Seek(0);
  c.Skip(kHeaderSize, "file header");
  c.Seek(kSectionCountAt);
  std::uint32_t count = c.U32("file header");
  c.Seek(kHeaderSize);
  std::vector<Section> sections;
  for (std::uint32_t i = 0; i < count; ++i) {
    Section s;
    s.type = c.U32("section entry");
    c.U32("section entry");
    s.subsections = c.U32("section entry");
    s.table = c.U32("section entry");
    c.U32("section entry");
    sections.push_back(s);
  }
  return sections;
}

template <class Decode>
void ForEachSubsection(ByteCursor& c, const Section& s, Decode decode) {
  for (std::uint32_t k = 0; k < s.subsections; ++k) {
    c.Seek(s.table + std::size_t{k} * kSubsectionEntrySize, "subsection entry");
    c.U32("subsection entry");  // area key
    Subsection sub;
    sub.records = c.U32("subsection entry");
    sub.first = c.U32("subsection entry");
    sub.size = c.U32("subsection entry");
    decode(sub);
  }
}

std::uint16_t FormatMark(std::span<const std::uint8_t> bytes) {
  // Bytes missing at the end of a very short file count as zeros.
  std::uint16_t low = bytes.size() > 0 ? bytes[0] : 0;
  std::uint16_t high = bytes.size() > 1 ? bytes[1] : 0;
  return static_cast<std::uint16_t>(low | (high << 8));
}

}  // namespace

int ReadBglSections(SceneryTables& tables, AirportDatabases& dbs, RunLog& log, Ui& ui, const BglFileInfo& info,
                    const std::string& path, std::span<const std::uint8_t> bytes) {
  if (FormatMark(bytes) != kBglFormatMark) return -1;
  BglReadContext ctx{tables, dbs, log, ui, info, path, bytes, -1, 0, 0, {}};
  ByteCursor c(bytes);
  try {
    std::vector<Section> sections = ReadSectionTable(c);
    // Name lists first, wherever they stand, so that every airport of the
    // file is named from them.
    for (const Section& s : sections)
      if (s.type == kNameListSection)
        ForEachSubsection(c, s, [&](const Subsection& sub) { ReadNameList(ctx, sub.first); });
    for (const Section& s : sections) {
      switch (s.type) {
        case kAirportSection:
          ForEachSubsection(c, s,
                            [&](const Subsection& sub) { ReadAirportRecords(ctx, sub.first, sub.records, sub.size); });
          break;
        case kVorIlsSection:
          ForEachSubsection(c, s, [&](const Subsection& sub) { ReadVorIls(ctx, sub.first, sub.records, sub.size); });
          break;
        case kMarkerSection:
          ForEachSubsection(c, s, [&](const Subsection& sub) { ReadMarkers(ctx, sub.first, sub.records, sub.size); });
          break;
        default:
          break;
      }
    }
  } catch (const ReadError& e) {
    ui.Warn(path + ": reading ended early: " + e.what());
  } catch (const BglFault& e) {
    ui.Warn(path + ": reading ended early: " + e.what());
  }
  return 0;
}

}  // namespace kvt::scenery
