#include "dafif/dat/navaid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "geo/dafif_fields.h"
#include "io/block_input.h"
#include "io/progress.h"
#include "io/read_check_points.h"
#include "io/text.h"

namespace kvt::dafif {

namespace {

std::string EntryKey(const NavaidEntry& e) { return e.Country + e.Type; }

int FloorDegree(float value) {
  double f = std::floor(static_cast<double>(value));
  if (!std::isfinite(f) || f < -100000 || f > 100000) return 0;
  return static_cast<int>(f);
}

void BuildIndex(DafifTables& t) {
  NavaidIndex& ix = t.NavaidLookup;
  ix.clear();
  auto n = static_cast<std::int32_t>(t.Navaids.size());
  ix.RunFirst.resize(t.Navaids.size());
  ix.RunEnd.resize(t.Navaids.size());
  for (std::int32_t i = 0; i < n;) {
    std::int32_t j = i + 1;
    while (j < n && t.Navaids[j].Country == t.Navaids[i].Country && t.Navaids[j].Type == t.Navaids[i].Type) ++j;
    for (std::int32_t k = i; k < j; ++k) {
      ix.RunFirst[k] = i;
      ix.RunEnd[k] = j;
    }
    i = j;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const NavaidEntry& e = t.Navaids[i];
    ix.ByKeyIdent[EntryKey(e) + std::string(Trim(e.Ident))].push_back(i);
  }
}

}  // namespace

void RebuildNavaidIndex(DafifTables& t) { BuildIndex(t); }

float ParseNavaidFreq(std::string_view text) {
  std::int16_t whole = FieldInt16(text.substr(0, std::min<std::size_t>(4, text.size())));
  std::int16_t thousandths = FieldInt16(text.size() > 4 ? text.substr(4, 3) : std::string_view());
  return static_cast<float>(whole + thousandths / 1000.0);
}

namespace {

void ReadNavaidRecords(DafifTables& t, BlockInput& in, Progress& ui, const bool* run_flag) {
  t.Navaids.clear();
  t.NavaidRegions.clear();
  t.Navaids.reserve(in.left() / kNavaidRecordLength);
  t.NavaidRegions.reserve(in.left() / kNavaidRecordLength);
  std::size_t n = 0;
  ReadCheckPoints check_points(ui, run_flag);
  while (in.left() >= kNavaidRecordLength) {  // bytes after the last complete record are ignored
    if (!check_points.Next()) break;
    const std::string_view rec = AsText(in.Peek(kNavaidRecordLength));
    if (in.failed()) break;
    in.Skip(kNavaidRecordLength);
    std::string_view ident = Trim(Column(rec, 1, 4));
    std::string_view name = Trim(Column(rec, 10, 38));
    ui.SetStatus(std::to_string(n) + " " + std::string(ident) + std::string(name));
    if (Column(rec, 6, 2) == "^^") break;

    NavaidEntry e;
    e.Country = std::string(Column(rec, 6, 2));
    e.Ident = PadRight(ident, 4);
    e.Name = std::string(name);
    e.Type = std::string(Column(rec, 5, 1));
    e.Freq = ParseNavaidFreq(Column(rec, 56, 8));
    e.Lat = geo::ParseDafifLat(Column(rec, 90, 9));
    e.Lon = geo::ParseDafifLon(Column(rec, 99, 10));
    e.MagVar = static_cast<float>(t.MagVar.GetMagVar(FloorDegree(e.Lat), FloorDegree(e.Lon)));
    e.Elevation = FieldInt32(Column(rec, 155, 5));
    t.Navaids.push_back(std::move(e));
    t.NavaidRegions.emplace_back(Column(rec, 48, 4));
    ++n;
  }
  BuildIndex(t);
  ui.SetStatus("Total: " + std::to_string(t.NavaidLast()));
}

}  // namespace

void ReadNavaidBytes(DafifTables& t, std::span<const std::uint8_t> bytes, Progress& ui, const bool* run_flag) {
  BlockInput input(bytes);
  ReadNavaidRecords(t, input, ui, run_flag);
}

void ReadNavaid(DafifTables& t, const ProgramFiles& files, Progress& ui, const bool* run_flag) {
  constexpr const char* kLeft = "the navaid table is empty; the databases built from it are left as they are";
  BlockInput input(t.BlockStorage);
  t.NavaidFileRead =
      ReadMagVarGrid(t.MagVar, files, ui, kLeft) && OpenDafifInput(files, ui, "navaid.dat", kLeft, input);
  ReadNavaidRecords(t, input, ui, run_flag);
  if (ReadBrokenOff(files, ui, "navaid.dat", kLeft, input)) {
    t.NavaidFileRead = false;
    ReadNavaidBytes(t, {}, ui, run_flag);
  }
}

std::int32_t FindNavaid(const DafifTables& t, std::string_view key, std::string_view ident, std::string_view region,
                        bool checkRegion) {
  const std::int32_t last = t.NavaidLast();
  auto key_of = [&](std::int32_t i) { return EntryKey(t.Navaids[i]); };
  std::int32_t lo = 0, hi = last;
  while (lo < hi) {
    std::int32_t mid = lo + (hi - lo) / 2;
    std::string k = key_of(mid);
    if (k == key) {
      lo = hi = mid;
    } else if (key < k) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  if (lo > last || key_of(lo) != key) return -1;

  // The walk from the first entry of the run to its end, through the index.
  const NavaidIndex& ix = t.NavaidLookup;
  auto it = ix.ByKeyIdent.find(std::string(key) + std::string(ident));
  if (it == ix.ByKeyIdent.end()) return -1;
  const std::vector<std::int32_t>& pos = it->second;
  std::int32_t run_end = ix.RunEnd[lo];
  for (auto p = std::lower_bound(pos.begin(), pos.end(), ix.RunFirst[lo]); p != pos.end() && *p < run_end; ++p) {
    if (!checkRegion || Trim(t.NavaidRegions[*p]) == region) return *p;
  }
  return -1;
}

}  // namespace kvt::dafif
