#include "scenery/ils_assignment.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "geo/angles.h"
#include "scenery/field_image.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/airport_ils_records.h"
#include "scenery/list_counts.h"
#include "scenery/stage_progress.h"

namespace kvt::scenery {

namespace {

constexpr float kClaimRadiusNm = 20.0f;

// A runway end that names an ILS.
struct RunwayIlsEnd {
  std::int32_t Airport = 0;
  OptText RunwayEnd;
  float Lat = 0, Lon = 0;  // runway centre
};

// The runway ends in airport and runway order, and for each ILS identifier
// (trimmed, upper case) the positions of the ends that name it, in that order.
struct RunwayIlsEnds {
  std::vector<RunwayIlsEnd> ends;
  std::unordered_map<std::string, std::vector<std::size_t>> by_ident;

  void Add(std::int32_t airport, const OptText& ils, const OptText& end, const RunwayEntry& runway) {
    std::string key = FieldKey(ils, kIlsIdentWidth);
    if (key.size() < 2) return;  // a single character names no ILS
    by_ident[key].push_back(ends.size());
    ends.push_back({airport, end, runway.Lat, runway.Lon});
  }
};

RunwayIlsEnds CollectRunwayIlsEnds(const SceneryTables& t) {
  RunwayIlsEnds list;
  for (std::size_t a = 0; a < t.AirportTable.size(); ++a) {
    const AirportEntry& airport = t.AirportTable[a];
    auto airport_index = static_cast<std::int32_t>(a);
    for (std::size_t r = 0; r < UsedCount(airport.RunwayCount, airport.Runways.size()); ++r) {
      const RunwayEntry& runway = airport.Runways[r];
      list.Add(airport_index, runway.PrimaryIls, runway.PrimaryEnd, runway);
      list.Add(airport_index, runway.SecondaryIls, runway.SecondaryEnd, runway);
    }
  }
  return list;
}

}  // namespace

void AssignIls2Airport(SceneryTables& t, OutFile& ils_db, Ui& ui) {
  ui.SetStatus("   ...assigning ILS to runways and airports!   ");
  const RunwayIlsEnds list = CollectRunwayIlsEnds(t);
  ui.SetBarVisible(true);

  const std::size_t ils_count = t.IlsTable.size();
  for (std::size_t i = 0; i < ils_count; ++i) {
    IlsEntry& ils = t.IlsTable[i];
    ils.Link = -1;
    ShowStageProgress(ui, static_cast<std::int64_t>(ils_count), static_cast<std::int64_t>(i));
    auto found = list.by_ident.find(FieldKey(ils.Ident, kIlsIdentWidth));
    if (found == list.by_ident.end()) continue;
    for (std::size_t e : found->second) {
      const RunwayIlsEnd& end = list.ends[e];
      auto d = static_cast<float>(geo::GetRhumbDistance(ils.Lat, ils.Lon, end.Lat, end.Lon));
      if (!(d < kClaimRadiusNm)) continue;
      AirportEntry& airport = t.AirportTable[static_cast<std::size_t>(end.Airport)];
      // The copy carries the Link of the airport that claimed the ILS before.
      airport.IlsList.resize(UsedCount(airport.IlsCount, airport.IlsList.size()));
      airport.IlsList.push_back(ils);
      airport.IlsList.back().RunwayEnd = end.RunwayEnd;
      airport.IlsCount = static_cast<std::int32_t>(airport.IlsList.size());
      ils.Link = end.Airport;
    }
  }

  RecordWriter out;
  for (const IlsEntry& ils : t.IlsTable)
    if (ils.Link == -1) WriteIlsRecord(out, ils);
  ils_db.Write(out);
}

}  // namespace kvt::scenery
