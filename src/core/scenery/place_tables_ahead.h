#pragma once
// The country, state and city tables worked out on a thread of their own
// while the run's thread writes Airport.kvt. The run's thread still shows
// each stage and writes each table in its turn, as before; it only finds
// the image made. The place names of the airport table must not change
// meanwhile (writing Airport.kvt renumbers the entries and clamps their
// counts, nothing else). Without a second core the images are made when
// first asked for.
#include <exception>
#include <thread>

#include "io/record_writer.h"

namespace kvt::scenery {

struct SceneryTables;

struct PlaceTableImages {
  RecordWriter country, state, city;
};

class PlaceTablesAhead {
 public:
  explicit PlaceTablesAhead(const SceneryTables& t);
  // Waits for the images: a run that ends early leaves no worker behind.
  ~PlaceTablesAhead();
  PlaceTablesAhead(const PlaceTablesAhead&) = delete;
  PlaceTablesAhead& operator=(const PlaceTablesAhead&) = delete;

  // The images, once made; a fault met while making them is thrown here.
  const PlaceTableImages& Images();

 private:
  void Make() noexcept;

  const SceneryTables& t_;
  PlaceTableImages images_;
  std::exception_ptr fault_;
  bool made_ = false;
  std::thread worker_;
};

}  // namespace kvt::scenery
