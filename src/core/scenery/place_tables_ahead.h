#pragma once
// The country, state and city tables worked out on a thread of their own
// while the run's thread writes Airport.kvt. The run's thread still shows
// each stage and writes each table in its turn, as before; it only finds
// the table's contents made. The place names of the airport table must not
// change meanwhile (writing Airport.kvt renumbers the entries and clamps
// their counts, nothing else). Without a second core the tables are made
// when first asked for.
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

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
  // Waits for the worker: a run that ends early leaves none behind.
  ~PlaceTablesAhead();
  PlaceTablesAhead(const PlaceTablesAhead&) = delete;
  PlaceTablesAhead& operator=(const PlaceTablesAhead&) = delete;

  // The tables, once made; a fault met while making them is thrown here.
  const PlaceTableContents& Contents();

 private:
  void Make() noexcept;

  const SceneryTables& t_;
  PlaceTableContents contents_;
  std::exception_ptr fault_;
  bool made_ = false;
  std::thread worker_;
};

}  // namespace kvt::scenery
