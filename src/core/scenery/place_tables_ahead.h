#pragma once
// The country, state and city tables worked out on a thread of their own
// while the run's thread writes Airport.kvt. The run's thread still shows
// each stage and writes each table in its turn, as before; it only finds
// the table's contents made. The place names of the airport table must not
// change meanwhile (writing Airport.kvt renumbers the entries and clamps
// their counts, nothing else). Without a second core the tables are made
// at once, on the run's thread.
#include <cstdint>
#include <vector>

#include "io/chunked_work.h"
#include "io/record_writer.h"

namespace kvt::scenery {

struct SceneryTables;

struct PlaceTableContents {
  RecordWriter country, state;
  std::vector<std::uint32_t> cities;  // CityTableOrder
};

class PlaceTablesAhead {
 public:
  explicit PlaceTablesAhead(const SceneryTables& t);
  // A run that ends early leaves no worker behind: SideTask joins it.
  PlaceTablesAhead(const PlaceTablesAhead&) = delete;
  PlaceTablesAhead& operator=(const PlaceTablesAhead&) = delete;

  // The tables, once made; a fault met while making them is thrown here.
  const PlaceTableContents& Contents();

 private:
  PlaceTableContents contents_;
  SideTask making_;  // declared last: joined before the contents go
};

}  // namespace kvt::scenery
