#pragma once
// Record images of the place-name databases Region.kvt, Country.kvt,
// State.kvt and City.kvt.
#include <cstddef>
#include <cstdint>

#include "io/record_layout.h"
#include "io/record_writer.h"
#include "scenery/field_image.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// The one region every country belongs to.
inline constexpr const char* kWorldRegion = "World";

// Header of Country.kvt, State.kvt and City.kvt, 4 bytes: the last index
// of what follows (-1 when empty); see each table for what it counts.
struct PlaceTableHeader {
  std::int32_t Last = -1;
};

// Region.kvt, 34 bytes: the whole file.
struct RegionRecord {
  std::int32_t Number = 1;
  OptText Name;  // 30
};

// Country.kvt record, 70 bytes.
struct CountryRecord {
  OptText Country;  // 40
  OptText Region;   // 30
};

// State.kvt record, 80 bytes.
struct StateRecord {
  OptText State;    // 40
  OptText Country;  // 40
};

// City.kvt record, 120 bytes.
struct CityRecord {
  OptText City;     // 40
  OptText State;    // 40
  OptText Country;  // 40
};

inline constexpr std::size_t kRegionWidth = 30;

inline constexpr auto kPlaceTableHeaderLayout = MakeLayout(field::I32("Last"));
inline constexpr auto kRegionLayout = MakeLayout(field::I32("Number"), field::Text("Name", kRegionWidth));
inline constexpr auto kCountryLayout =
    MakeLayout(field::Text("Country", kNameWidth), field::Text("Region", kRegionWidth));
inline constexpr auto kStateLayout = MakeLayout(field::Text("State", kNameWidth), field::Text("Country", kNameWidth));
inline constexpr auto kCityLayout =
    MakeLayout(field::Text("City", kNameWidth), field::Text("State", kNameWidth), field::Text("Country", kNameWidth));

inline constexpr std::size_t kPlaceTableHeaderSize = RecordSize(kPlaceTableHeaderLayout);
inline constexpr std::size_t kRegionRecordSize = RecordSize(kRegionLayout);
inline constexpr std::size_t kCountryRecordSize = RecordSize(kCountryLayout);
inline constexpr std::size_t kStateRecordSize = RecordSize(kStateLayout);
inline constexpr std::size_t kCityRecordSize = RecordSize(kCityLayout);
static_assert(kRegionRecordSize == 34 && kCountryRecordSize == 70 && kStateRecordSize == 80 && kCityRecordSize == 120);

void WritePlaceTableHeader(RecordWriter& out, const PlaceTableHeader& header);
void WriteRegionRecord(RecordWriter& out, const RegionRecord& region);
void WriteCountryRecord(RecordWriter& out, const CountryRecord& country);
void WriteStateRecord(RecordWriter& out, const StateRecord& state);
void WriteCityRecord(RecordWriter& out, const CityRecord& city);

}  // namespace kvt::scenery
