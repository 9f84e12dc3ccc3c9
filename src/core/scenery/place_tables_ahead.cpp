#include "scenery/place_tables_ahead.h"

#include "scenery/region_tables.h"

namespace kvt::scenery {

PlaceTablesAhead::PlaceTablesAhead(const SceneryTables& t) {
  making_.Start([this, &t] {
    contents_.country = CountryTableImage(t);
    contents_.state = StateTableImage(t);
    contents_.cities = CityTableOrder(t);
  });
}

const PlaceTableContents& PlaceTablesAhead::Contents() {
  making_.Wait();
  return contents_;
}

}  // namespace kvt::scenery
