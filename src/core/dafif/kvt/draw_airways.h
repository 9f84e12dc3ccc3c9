#pragma once
// vicways.kvt (low airways) and jetways.kvt (high airways): one record per
// airway segment, for drawing the airways on the map.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "dafif/padded_text.h"
#include "io/record_layout.h"
#include "io/record_writer.h"

namespace kvt {
struct DatabaseOutput;
class Progress;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;
struct AirwaySegment;

// Drawing record. SegText1 comes before SegText2 here; the link
// records of dijinter.kvt hold them the other way round.
struct DrawAirwayRecord {
  std::string Label;  // 8
  std::int32_t FromNumber = 0;
  std::int32_t ToNumber = 0;
  float Distance = 0;
  PaddedText<5> SegText1;
  PaddedText<5> SegText2;
};
inline constexpr auto kDrawAirwayLayout =
    MakeLayout(field::Text("Label", 8), field::Ordinal("FromNumber"), field::Ordinal("ToNumber"),
               field::F32("Distance"), field::Text("SegText1", 5), field::Text("SegText2", 5));
inline constexpr std::size_t kDrawAirwayRecordSize = RecordSize(kDrawAirwayLayout);
static_assert(kDrawAirwayRecordSize == 30);

// The airway identifier; for a segment that is not flagged "Y", with "<<"
// before it (arrow code "W") or ">>" after it.
std::string DrawLabel(const AirwaySegment& s);
void WriteDrawAirwayRecord(RecordWriter& w, const DrawAirwayRecord& r);

// Replaces vicways.kvt and jetways.kvt (the previous ones become
// vicwayskvt.old and jetwayskvt.old) with the segment table: "L" segments
// to vicways.kvt, "H" to jetways.kvt, "B" to both. Left as they are when
// intersection.dat or airway.dat could not be read.
void GetDrawAirways(const DafifTables& tables, const DatabaseOutput& databases, Progress& ui);

// The records of both files, built apart from their writing.
struct DrawAirwayImages {
  RecordWriter vic, jet;
};
DrawAirwayImages MakeDrawAirwayImages(const DafifTables& tables);
// The same in two steps: the images with room for every segment, then their
// records (on a side task, into memory the caller's thread holds).
DrawAirwayImages ReservedDrawAirwayImages(const DafifTables& tables);
void MakeDrawAirwayImages(const DafifTables& tables, DrawAirwayImages& images);
// GetDrawAirways with records built elsewhere from the same tables (on a
// side task while other files were written): `images` gives them once the
// files are open, and is not called when they cannot be written.
void GetDrawAirways(const DafifTables& tables, const DatabaseOutput& databases, Progress& ui,
                    const std::function<DrawAirwayImages()>& images);

}  // namespace kvt::dafif
