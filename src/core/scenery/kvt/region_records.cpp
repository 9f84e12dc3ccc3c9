#include "scenery/kvt/region_records.h"

namespace kvt::scenery {

void WritePlaceTableHeader(RecordWriter& out, const PlaceTableHeader& header) {
  WriteRecord<kPlaceTableHeaderLayout>(out, header.Last);
}

void WriteRegionRecord(RecordWriter& out, const RegionRecord& region) {
  WriteRecord<kRegionLayout>(out, region.Number, region.Name);
}

void WriteCountryRecord(RecordWriter& out, const CountryRecord& country) {
  WriteRecord<kCountryLayout>(out, country.Country, country.Region);
}

void WriteStateRecord(RecordWriter& out, const StateRecord& state) {
  WriteRecord<kStateLayout>(out, state.State, state.Country);
}

void WriteCityRecord(RecordWriter& out, const CityRecord& city) {
  WriteRecord<kCityLayout>(out, city.City, city.State, city.Country);
}

}  // namespace kvt::scenery
