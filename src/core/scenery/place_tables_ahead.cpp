#include "scenery/place_tables_ahead.h"

#include <system_error>

#include "scenery/region_tables.h"

namespace kvt::scenery {

PlaceTablesAhead::PlaceTablesAhead(const SceneryTables& t) : t_(t) {
  if (std::thread::hardware_concurrency() < 2) return;
  try {
    worker_ = std::thread([this] { Make(); });
  } catch (const std::system_error&) {
    // No thread to be had: made on the run's thread when asked for.
  }
}

PlaceTablesAhead::~PlaceTablesAhead() {
  if (worker_.joinable()) worker_.join();
}

void PlaceTablesAhead::Make() noexcept {
  try {
    contents_.country = CountryTableImage(t_);
    contents_.state = StateTableImage(t_);
    contents_.cities = CityTableOrder(t_);
  } catch (...) {
    fault_ = std::current_exception();
  }
  made_ = true;
}

const PlaceTableContents& PlaceTablesAhead::Contents() {
  if (worker_.joinable()) worker_.join();
  if (!made_) Make();
  if (fault_) std::rethrow_exception(fault_);
  return contents_;
}

}  // namespace kvt::scenery
