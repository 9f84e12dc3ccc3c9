#include "dafif/kvt/draw_airways.h"

#include <cstdint>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/dat/airway.h"
#include "dafif/kvt/dafif_database_names.h"
#include "dafif/point_index.h"
#include "io/database_file.h"
#include "io/progress.h"
#include "io/record_writer.h"

namespace kvt::dafif {

std::string DrawLabel(const AirwaySegment& s) {
  if (s.ArrowFlag == "Y") return s.Airway;
  if (s.ArrowCode == "W") return "<<" + s.Airway;
  return s.Airway + ">>";
}

void WriteDrawAirwayRecord(RecordWriter& w, const DrawAirwayRecord& r) {
  WriteRecord<kDrawAirwayLayout>(w, r.Label, r.FromNumber, r.ToNumber, r.Distance, r.SegText1, r.SegText2);
}

DrawAirwayImages ReservedDrawAirwayImages(const DafifTables& t) {
  DrawAirwayImages images;
  // At most one record per segment in each; pages never written stay unused.
  images.vic.Reserve(t.AirwaySegmentTable.size() * kDrawAirwayRecordSize);
  images.jet.Reserve(t.AirwaySegmentTable.size() * kDrawAirwayRecordSize);
  return images;
}

DrawAirwayImages MakeDrawAirwayImages(const DafifTables& t) {
  DrawAirwayImages images = ReservedDrawAirwayImages(t);
  MakeDrawAirwayImages(t, images);
  return images;
}

void MakeDrawAirwayImages(const DafifTables& t, DrawAirwayImages& images) {
  RecordWriter& vic_rec = images.vic;
  RecordWriter& jet_rec = images.jet;
  const PointIndex points = BuildPointIndex(t.AirwayPointTable);
  LastPointLookup find{points};
  // The points' numbers beside each other: the segments reach the points
  // in no order, and a whole entry in the cache for its number is a miss.
  std::vector<std::int32_t> numbers;
  numbers.reserve(t.AirwayPointTable.size());
  for (const AirwayPointEntry& p : t.AirwayPointTable) numbers.push_back(p.Number);
  for (const AirwaySegment& s : t.AirwaySegmentTable) {
    if (s.ArrowFlag == "Y" && s.Sequence >= 5000) continue;
    std::int32_t a = find(s.FromIdent, s.FromCountry);
    std::int32_t b = find(s.ToIdent, s.ToCountry);
    if (a < 0 || b < 0) continue;  // linking took such segments out already
    DrawAirwayRecord r{DrawLabel(s),
                       numbers[static_cast<std::size_t>(a)],
                       numbers[static_cast<std::size_t>(b)],
                       s.Distance,
                       s.SegText1,
                       s.SegText2};
    if (s.Level == "H" || s.Level == "B") WriteDrawAirwayRecord(jet_rec, r);
    if (s.Level == "L" || s.Level == "B") WriteDrawAirwayRecord(vic_rec, r);
  }
}

void GetDrawAirways(const DafifTables& t, const DatabaseOutput& databases, Progress& ui) {
  GetDrawAirways(t, databases, ui, [&t] { return MakeDrawAirwayImages(t); });
}

void GetDrawAirways(const DafifTables& t, const DatabaseOutput& databases, Progress& ui,
                    const std::function<DrawAirwayImages()>& images) {
  if (!t.NavaidFileRead || !t.IntersectionFileRead || !t.AirwayFileRead) {
    ++databases.failures;
    return;
  }

  enum { kVic, kJet };
  DatabaseReplacement db(databases, ui, {kVictorAirwaysDatabase, kJetAirwaysDatabase});
  if (!db.Open()) return;
  for (std::size_t i = 0; i < t.AirwaySegmentTable.size(); i += 1000)
    ui.SetStatus("Writing files for drawing....\rRecord: " + std::to_string(i));
  const DrawAirwayImages built = images();
  db.Write(kVic, built.vic);
  db.Write(kJet, built.jet);
  ui.SetStatus("Total number of records: " + std::to_string(t.AirwaySegmentTable.size()) + "  Done!");
  db.Finish();
}

}  // namespace kvt::dafif
