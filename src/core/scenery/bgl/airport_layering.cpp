#include "scenery/bgl/airport_layering.h"

#include "io/text.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

bool AcceptByLayering(SceneryTables& t, std::string_view current_icao, std::int32_t area, bool is_stock_area) {
  std::string key = UpperCase(Trim(current_icao));
  bool accept = true;
  bool same_area = false;
  if (auto seen = t.SeenAreas.find(key); seen != t.SeenAreas.end()) {
    if (seen->second != area) {
      accept = false;
    } else {
      same_area = true;
      if (t.DoubleAirportKeys.emplace(key, true).second) t.DoubleAirports.emplace_back(current_icao);
    }
  }
  // Stock areas never register what they supply.
  if (!is_stock_area && accept && !same_area) t.SeenAreas.emplace(std::move(key), area);
  return accept;
}

}  // namespace kvt::scenery
