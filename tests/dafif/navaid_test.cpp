// navaid.dat: the reader, the frequency field and the lookup.
#include "dafif/dat/navaid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "dafif/dafif_tables.h"
#include "io/text.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using test::DafifHome;
using test::NavaidFile;
using test::NavaidRecord;
using test::NavaidSpec;

NavaidSpec Nav(std::string ident, char type, std::string country, std::string region = "ED  ") {
  NavaidSpec n;
  n.ident = std::move(ident);
  n.type = type;
  n.country = std::move(country);
  n.name = "NAME OF " + n.ident;
  n.region = std::move(region);
  n.freq = "0113500M";
  return n;
}

TEST(ParseNavaidFreq, WholeAndThousandths) {
  struct Case {
    const char* field;
    float expected;
  };
  const Case cases[] = {
      {"0113500M", 113.5f}, {"0365000K", 365.0f}, {"0108750 ", 108.75f},   {"        ", 0.0f}, {"011X500M", 11.5f},
      {"0113", 113.0f},     {"", 0.0f},           {"1234999K", 1234.999f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ParseNavaidFreq(c.field), c.expected) << c.field;
}

TEST(ReadNavaid, FillsEntriesInFileOrderUpToTheEndRecord) {
  DafifHome h;
  NavaidSpec a = Nav(" AB ", '4', "GM");
  a.name = "  FRANKFURT  MAIN  ";
  a.freq = "0114200M";
  a.lat = 50.05;
  a.lon = -(8 + 38 / 60.0);
  a.elevation = "00364";
  NavaidSpec b = Nav("XYZ", '5', "GM");
  b.freq = "0365000K";
  b.elevation = " 12.5";
  NavaidSpec c = Nav("ZZ", '9', "SZ");
  c.elevation = "ABCDE";
  h.WriteDafif("navaid.dat", NavaidFile({a, b, c}));

  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  const DafifTables& t = h.state.dafif;
  ASSERT_EQ(t.NavaidLast(), 2);
  EXPECT_EQ(h.ui.status, "Total: 2");
  EXPECT_TRUE(t.NavaidFileRead);
  EXPECT_TRUE(h.ui.warnings.empty());
  const NavaidEntry& e = t.Navaids[0];
  EXPECT_EQ(e.Ident, "AB  ");
  EXPECT_EQ(e.Name, "FRANKFURT  MAIN");
  EXPECT_EQ(e.Country, "GM");
  EXPECT_EQ(e.Type, "4");
  EXPECT_FLOAT_EQ(e.Freq, 114.2f);
  EXPECT_FLOAT_EQ(e.Lat, 50.05f);
  EXPECT_FLOAT_EQ(e.Lon, static_cast<float>(-(8 + 38 / 60.0)));
  EXPECT_EQ(e.Elevation, 364);
  EXPECT_EQ(t.NavaidRegions[0], "ED  ");
  EXPECT_EQ(t.Navaids[1].Elevation, 12);  // 12.5, halves to even
  EXPECT_FLOAT_EQ(t.Navaids[1].Freq, 365.0f);
  EXPECT_EQ(t.Navaids[2].Elevation, 0);
  // One status per record, the end record included: index, blank, identifier and name.
  EXPECT_NE(std::find(h.ui.calls.begin(), h.ui.calls.end(), "status:0 ABFRANKFURT  MAIN"), h.ui.calls.end());
}

TEST(ReadNavaid, EndRecordFirstGivesAnEmptyTable) {
  DafifHome h;
  h.WriteDafif("navaid.dat", NavaidFile({}) + NavaidRecord(Nav("LATE", '4', "GM")));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  EXPECT_EQ(h.state.dafif.NavaidLast(), -1);
  EXPECT_EQ(h.ui.status, "Total: -1");
  EXPECT_EQ(FindNavaid(h.state.dafif, "GM4", "LATE", "", false), -1);
}

TEST(ReadNavaid, FileWithoutEndRecordStopsAtItsLastCompleteRecord) {
  DafifHome h;
  std::string bytes = NavaidRecord(Nav("ONE", '4', "GM")) + NavaidRecord(Nav("TWO", '4', "GM"));
  h.WriteDafif("navaid.dat", bytes + bytes.substr(0, 150));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  ASSERT_EQ(h.state.dafif.NavaidLast(), 1);
  EXPECT_EQ(h.state.dafif.Navaids[1].Ident, "TWO ");
}

TEST(ReadNavaid, VariationFromTheGridPointBelowAndWestOfThePosition) {
  DafifHome h;
  std::string grid(8 + 360 * 181 * 2, '\0');
  auto put = [&](int lat, int lon, std::int16_t v) {
    std::size_t at = 8 + 2 * static_cast<std::size_t>(181 * lon + lat + 90);
    grid[at] = static_cast<char>(v & 0xFF);
    grid[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  put(-1, 10, 1820);
  put(0, 10, -910);
  put(-1, 11, 3640);
  test::WriteFile(h.folder / "magvar.swf", grid);
  NavaidSpec n = Nav("SOU", '4', "XX");
  n.lat = -0.5;
  n.lon = 10.2;
  h.WriteDafif("navaid.dat", NavaidFile({n}));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  ASSERT_EQ(h.state.dafif.NavaidLast(), 0);
  EXPECT_FLOAT_EQ(h.state.dafif.Navaids[0].MagVar, static_cast<float>(1820 / 182.04));
}

TEST(ReadNavaid, MissingFileWarnsAndLeavesTheTableEmpty) {
  DafifHome h;
  h.WriteDafif("navaid.dat", NavaidFile({Nav("OLD", '4', "GM")}));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  ASSERT_EQ(h.state.dafif.NavaidLast(), 0);
  std::filesystem::remove(h.Dafif("navaid.dat"));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  EXPECT_EQ(h.state.dafif.NavaidLast(), -1);
  EXPECT_FALSE(h.state.dafif.NavaidFileRead);
  ASSERT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_NE(h.ui.warnings[0].find("navaid.dat"), std::string::npos);
}

TEST(FindNavaid, FirstMatchInTheRunOfItsKey) {
  DafifHome h;
  std::vector<NavaidSpec> navs = {
      Nav("AAA", '4', "BE"),         Nav("DUP", '4', "GM", "EDFF"), Nav("DUP", '4', "GM", "ED  "),
      Nav("KLO", '4', "GM"),         Nav("DUP", '5', "GM", "ED  "), Nav("ZZZ", '1', "SZ"),
      Nav("DUP", '4', "SZ", "LS  "),
  };
  for (int i = 0; i < 40; ++i) navs.push_back(Nav("N" + std::to_string(i), '4', "US", "K1  "));
  h.WriteDafif("navaid.dat", NavaidFile(navs));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  const DafifTables& t = h.state.dafif;
  auto at = [&](std::int32_t i) {
    if (i < 0) return std::string("none");
    const NavaidEntry& e = t.Navaids[i];
    return e.Country + e.Type + std::string(Trim(e.Ident)) + "/" + t.NavaidRegions[i];
  };
  struct Case {
    const char* key;
    const char* ident;
    const char* region;
    bool check;
    std::string expected;
  };
  const Case cases[] = {
      {"GM4", "DUP", "", false, "GM4DUP/EDFF"},   // first of the run
      {"GM4", "DUP", "ED", true, "GM4DUP/ED  "},  // the second, by its trimmed region
      {"GM4", "DUP", "LS", true, "none"},        {"GM5", "DUP", "ED", true, "GM5DUP/ED  "},
      {"SZ4", "DUP", "", false, "SZ4DUP/LS  "},  {"GM4", "KLO", "", false, "GM4KLO/ED  "},
      {"GM4", "ZZZ", "", false, "none"},  // in another run
      {"BE4", "AAA", "", false, "BE4AAA/ED  "},  {"US4", "N39", "K1", true, "US4N39/K1  "},
      {"US4", "N0", "", false, "US4N0/K1  "},    {"ZZ4", "DUP", "", false, "none"},  // beyond the last key
      {"AA4", "DUP", "", false, "none"},                                             // before the first
      {"GM", "4DUP", "", false, "none"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(at(FindNavaid(t, c.key, c.ident, c.region, c.check)), c.expected) << c.key << " " << c.ident;
}

// The search over the packed keys goes where the one over the texts goes,
// in order or not: texts of other lengths, prefixes, bytes above 127.
TEST(FindNavaid, PackedKeysAnswerAsTheTexts) {
  DafifTables t;
  const char* entries[][2] = {{"GM", "4"},  {"G", "M4"},     {"GM", "4"}, {"", "G"},   {"GM", "5"},
                              {"GM", ""},   {"\xE9Z", "4"},  {"SZ", "4"}, {"AB", "4"}, {"GM", "4"},
                              {"GMX", "4"}, {"", ""},        {"US", "4"}, {"US", "4"}, {"\xFF\xFF", "9"},
                              {"ZZ", "1"},  {"ABCDEFG", ""}, {"US", "5"}};
  for (const auto& e : entries) {
    NavaidEntry n;
    n.Country = e[0];
    n.Type = e[1];
    n.Ident = "DUP ";
    t.Navaids.push_back(n);
    t.NavaidRegions.push_back("ED  ");
  }
  const char* keys[] = {"GM4", "G",   "",    "GM",   "GM5", "\xE9Z4", "SZ4",
                        "US4", "US5", "ZZ1", "GMX4", "AA4", "ZZZ9",   "ABCDEFG"};
  for (int sorted = 0; sorted < 2; ++sorted) {
    RebuildNavaidIndex(t);
    ASSERT_EQ(t.NavaidLookup.EntryKeys.size(), t.Navaids.size());
    std::vector<std::int32_t> packed;
    for (const char* k : keys) packed.push_back(FindNavaid(t, k, "DUP", "", false));
    t.NavaidLookup.EntryKeys.clear();
    for (std::size_t i = 0; i < std::size(keys); ++i)
      EXPECT_EQ(packed[i], FindNavaid(t, keys[i], "DUP", "", false)) << keys[i] << (sorted ? " sorted" : "");
    std::stable_sort(t.Navaids.begin(), t.Navaids.end(), [](const NavaidEntry& a, const NavaidEntry& b) {
      return a.Country + a.Type < b.Country + b.Type;
    });
  }
  // A text longer than 7 bytes leaves the packed keys out.
  t.Navaids[0].Country = "LONGCOUNTRY";
  RebuildNavaidIndex(t);
  EXPECT_TRUE(t.NavaidLookup.EntryKeys.empty());
}

}  // namespace
}  // namespace kvt::dafif
