#include "dafif/dat/navaid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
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

// `key` against EntryKey(e), as the texts compare, without building it.
int CompareToEntryKey(std::string_view key, const NavaidEntry& e) {
  const std::string_view country = e.Country;
  if (const int c = key.substr(0, country.size()).compare(country); c != 0) return c;
  return key.substr(std::min(key.size(), country.size())).compare(e.Type);
}

// A text of at most 7 bytes in 8: its bytes from the highest down, then its
// length. The numbers order as the texts do (a prefix first).
std::optional<std::uint64_t> PackOrderedText(std::string_view a, std::string_view b = {}) {
  const std::size_t n = a.size() + b.size();
  if (n > 7) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : a) v = (v << 8) | static_cast<unsigned char>(c);
  for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
  return n == 0 ? 0 : (v << (8 * (8 - n))) | n;
}

int FloorDegree(float value) {
  double f = std::floor(static_cast<double>(value));
  if (!std::isfinite(f) || f < -100000 || f > 100000) return 0;
  return static_cast<int>(f);
}

// A key of three characters (country and type) and an identifier of at
// most four in 8 bytes: the identifier's length in one, so that none
// stands for another. None for longer texts: no entry has them.
std::optional<std::uint64_t> PackKeyIdent(std::string_view key, std::string_view ident) {
  if (key.size() != 3 || ident.size() > 4) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : key) v = (v << 8) | static_cast<unsigned char>(c);
  v = (v << 8) | ident.size();
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | (i < ident.size() ? static_cast<unsigned char>(ident[i]) : 0u);
  return v;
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
  ix.EntryKeys.reserve(t.Navaids.size());
  for (const NavaidEntry& e : t.Navaids) {
    const std::optional<std::uint64_t> packed = PackOrderedText(e.Country, e.Type);
    if (!packed) {
      ix.EntryKeys.clear();
      break;
    }
    ix.EntryKeys.push_back(*packed);
  }
  ix.ByKeyIdent.reserve(t.Navaids.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const NavaidEntry& e = t.Navaids[i];
    if (auto packed = PackKeyIdent(EntryKey(e), Trim(e.Ident))) ix.ByKeyIdent.emplace_back(*packed, i);
  }
  std::sort(ix.ByKeyIdent.begin(), ix.ByKeyIdent.end());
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
  std::string status;                         // one text for all the records' lines, not one each
  while (in.left() >= kNavaidRecordLength) {  // bytes after the last complete record are ignored
    if (!check_points.Next()) break;
    const std::string_view rec = AsText(in.Peek(kNavaidRecordLength));
    if (in.failed()) break;
    in.Skip(kNavaidRecordLength);
    std::string_view ident = Trim(Column(rec, 1, 4));
    std::string_view name = Trim(Column(rec, 10, 38));
    char number[24];
    char* end = std::to_chars(number, number + sizeof number, n).ptr;
    status.assign(number, end).append(" ").append(ident).append(name);
    ui.SetStatus(status);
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
  const std::vector<std::uint64_t>& keys = t.NavaidLookup.EntryKeys;
  const std::optional<std::uint64_t> packed_key = PackOrderedText(key);
  const bool by_packed = packed_key && !keys.empty() && keys.size() == t.Navaids.size();
  auto compare = [&](std::int32_t i) {
    if (!by_packed) return CompareToEntryKey(key, t.Navaids[i]);
    const std::uint64_t other = keys[static_cast<std::size_t>(i)];
    return *packed_key < other ? -1 : (*packed_key > other ? 1 : 0);
  };
  std::int32_t lo = 0, hi = last;
  while (lo < hi) {
    std::int32_t mid = lo + (hi - lo) / 2;
    const int c = compare(mid);
    if (c == 0) {
      lo = hi = mid;
    } else if (c < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  if (lo > last || compare(lo) != 0) return -1;

  // The walk from the first entry of the run to its end, through the index:
  // the entries of that key and identifier from the run's first on.
  const NavaidIndex& ix = t.NavaidLookup;
  const std::optional<std::uint64_t> packed = PackKeyIdent(key, ident);
  if (!packed) return -1;
  const std::int32_t run_end = ix.RunEnd[lo];
  for (auto p = std::lower_bound(ix.ByKeyIdent.begin(), ix.ByKeyIdent.end(), std::make_pair(*packed, ix.RunFirst[lo]));
       p != ix.ByKeyIdent.end() && p->first == *packed && p->second < run_end; ++p) {
    if (!checkRegion || Trim(t.NavaidRegions[p->second]) == region) return p->second;
  }
  return -1;
}

}  // namespace kvt::dafif
