#include "sample_dafif_tables.h"

#include <span>
#include <string>

#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "support/sample_dafif.h"
#include "support/silent_ui.h"

namespace kvt::fuzz {

namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

dafif::DafifTables ReadSampleDafifTables() {
  const test::DafifSet set = test::SampleDafifSet();
  const std::string grid = test::MagVarGridFile();
  test::SilentUi ui;
  dafif::DafifTables t;
  t.MagVar.LoadBytes({grid.begin(), grid.end()});
  dafif::ReadNavaidBytes(t, Bytes(test::NavaidFile(set.navaids)), ui);
  t.NavaidFileRead = true;
  dafif::ReadIntersectionBytes(t, Bytes(test::IntersectionFile(set.intersections)), ui);
  t.IntersectionFileRead = true;
  return t;
}

}  // namespace kvt::fuzz
