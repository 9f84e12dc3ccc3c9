#include "scenery/double_airports.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "io/text.h"
#include "scenery/field_image.h"
#include "scenery/list_counts.h"

namespace kvt::scenery {

namespace {

constexpr std::int32_t kLowestElevation = -500;

template <typename T>
void AppendUsed(std::vector<T>& to, const std::vector<T>& from, std::int32_t count) {
  to.insert(to.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(UsedCount(count, from.size())));
}

void MergeInto(AirportEntry& merged, const AirportEntry& source) {
  merged.Name = source.Name;
  merged.City = source.City;
  merged.State = source.State;
  merged.Country = source.Country;
  merged.FileName = source.FileName;
  if (source.Lat != 0 || source.Lon != 0) {
    merged.Lat = source.Lat;
    merged.Lon = source.Lon;
  }
  if (source.Elevation > merged.Elevation) merged.Elevation = source.Elevation;
  if (source.AtisFreq != 0) merged.AtisFreq = source.AtisFreq;
  AppendUsed(merged.Runways, source.Runways, source.RunwayCount);
  AppendUsed(merged.IlsList, source.IlsList, source.IlsCount);
  AppendUsed(merged.Parkings, source.Parkings, source.ParkingCount);
  AppendUsed(merged.Coms, source.Coms, source.ComCount);
  merged.RunwayCount = static_cast<std::int32_t>(merged.Runways.size());
  merged.IlsCount = static_cast<std::int32_t>(merged.IlsList.size());
  merged.ParkingCount = static_cast<std::int32_t>(merged.Parkings.size());
  merged.ComCount = static_cast<std::int32_t>(merged.Coms.size());
}

}  // namespace

void MergeDoubleAirports(SceneryTables& t, Progress& /*ui*/) {
  const auto source_count = static_cast<std::int32_t>(t.AirportTable.size());

  // Positions of the source entries by identifier (trimmed, upper case), in
  // table order, for the identifiers found twice only. A merged source is
  // marked with a "#" in front: no identifier read from a file starts so,
  // so a marked entry leaves the lookup for good.
  std::unordered_map<std::string, std::vector<std::int32_t>> by_icao;
  for (const std::string& double_icao : t.DoubleAirports) by_icao.try_emplace(UpperCase(Trim(double_icao)));
  for (std::int32_t a = 0; a < source_count; ++a) {
    auto found = by_icao.find(FieldKey(t.AirportTable[static_cast<std::size_t>(a)].Icao, kIcaoWidth));
    if (found != by_icao.end()) found->second.push_back(a);
  }

  for (const std::string& double_icao : t.DoubleAirports) {
    AirportEntry merged;
    merged.Index = static_cast<std::int32_t>(t.AirportTable.size());
    merged.Icao = double_icao;
    merged.Elevation = kLowestElevation;

    auto found = by_icao.find(UpperCase(Trim(double_icao)));
    for (std::int32_t a : found->second) {
      AirportEntry& source = t.AirportTable[static_cast<std::size_t>(a)];
      MergeInto(merged, source);
      source.Icao = ("#" + FieldImage(source.Icao, kIcaoWidth)).substr(0, kIcaoWidth);
    }
    found->second.clear();
    t.AirportTable.push_back(std::move(merged));
  }
}

}  // namespace kvt::scenery
