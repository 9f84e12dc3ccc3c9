#pragma once
// vor.kvt and ndb.kvt, written from the navaid table.
#include <cstdint>
#include <string>

#include "io/record_layout.h"

namespace kvt {
struct DatabaseOutput;
class Progress;
class RecordWriter;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;
struct NavaidEntry;

// The fields both records start with.
struct NavaidRecordHead {
  std::string Ident;  // 10: identifier and 6 blanks
  std::string Name;   // 20
  float Lat = 0, Lon = 0;
  float Freq = 0;
  float MagVar = 0;
  std::int32_t Elevation = 0;
};

inline constexpr auto kNavaidHeadLayout =
    MakeLayout(field::Text("Ident", 10), field::Text("Name", 20), field::F32("Lat"), field::F32("Lon"),
               field::F32("Freq"), field::F32("MagVar"), field::I32("Elevation"));

// vor.kvt record.
struct VorRecord : NavaidRecordHead {
  std::int16_t TypeCode = 0;
  std::int16_t Spare1 = 0;
  std::int16_t Spare2 = 0;
};
inline constexpr auto kVorLayout =
    JoinLayouts(kNavaidHeadLayout, MakeLayout(field::I16("TypeCode"), field::I16("Spare1"), field::I16("Spare2")));
inline constexpr std::size_t kVorRecordSize = RecordSize(kVorLayout);
static_assert(kVorRecordSize == 56);

// ndb.kvt record.
struct NdbRecord : NavaidRecordHead {
  std::string Type;  // 3: type character and 2 blanks
};
inline constexpr auto kNdbLayout = JoinLayouts(kNavaidHeadLayout, MakeLayout(field::Text("Type", 3)));
inline constexpr std::size_t kNdbRecordSize = RecordSize(kNdbLayout);
static_assert(kNdbRecordSize == 53);

VorRecord MakeVorRecord(const NavaidEntry& e);
NdbRecord MakeNdbRecord(const NavaidEntry& e);
void WriteVorRecord(RecordWriter& w, const VorRecord& r);
void WriteNdbRecord(RecordWriter& w, const NdbRecord& r);

// Which file a navaid type goes to: TACAN (3) and DME (9) to neither, NDB (5,
// 7) to ndb.kvt, every other value to vor.kvt.
enum class NavaidFile { None, Vor, Ndb };
NavaidFile FileForType(const std::string& type);

// Writes both databases from Navaids, each after moving the previous one to
// its backup. A navaid table left empty for want of navaid.dat touches
// neither file.
void WriteVorNdbFiles(const DafifTables& tables, const DatabaseOutput& databases, Progress& ui);

}  // namespace kvt::dafif
