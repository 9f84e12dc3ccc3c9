#include "scenery/kvt/region_records.h"

#include "scenery/field_image.h"

namespace kvt::scenery {

namespace {
constexpr std::size_t kRegionWidth = 30;
}

void WritePlaceTableHeader(RecordWriter& out, const PlaceTableHeader& header) { out.I32(header.Last); }

void WriteRegionRecord(RecordWriter& out, const RegionRecord& region) {
  out.I32(region.Number);
  out.Text(region.Name, kRegionWidth);
}

void WriteCountryRecord(RecordWriter& out, const CountryRecord& country) {
  out.Text(country.Country, kNameWidth);
  out.Text(country.Region, kRegionWidth);
}

void WriteStateRecord(RecordWriter& out, const StateRecord& state) {
  out.Text(state.State, kNameWidth);
  out.Text(state.Country, kNameWidth);
}

void WriteCityRecord(RecordWriter& out, const CityRecord& city) {
  out.Text(city.City, kNameWidth);
  out.Text(city.State, kNameWidth);
  out.Text(city.Country, kNameWidth);
}

}  // namespace kvt::scenery
