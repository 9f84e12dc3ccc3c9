// The point index answers as the binary search over the same table does:
// the first equal key met, and no answer for a key the order hides.
#include "dafif/point_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dafif/padded_text.h"
#include "dafif/point_key.h"

namespace kvt::dafif {
namespace {

struct Point {
  PaddedText<5> Ident;
  PaddedText<2> Country;
};

std::vector<Point> Table(const std::vector<std::string>& keys) {
  std::vector<Point> t;
  for (const std::string& k : keys) t.push_back({k.substr(0, 5), k.substr(6, 2)});
  return t;
}

// Every key of the table and a few others, by both lookups.
void ExpectSameAsSearch(const std::vector<Point>& table, const std::string& name) {
  const PointIndex index = BuildPointIndex(table);
  std::vector<std::string> keys{"AAAAA_AA", "ZZZZZ_ZZ", "MMMMM_MM", "", "ABC_GM", "ABC  -GM", "ABC  _GMX"};
  for (const Point& p : table) keys.push_back(PointKey(p.Ident, p.Country));
  // Each key looked up twice in a row through the kept answer, then once
  // after another: the kept answer is the index's.
  LastPointLookup last{index};
  std::string before;
  for (const std::string& key : keys) {
    if (key.size() != 8) continue;
    for (const std::string& k : {key, key, before, key}) {
      if (k.empty()) continue;
      EXPECT_EQ(last(k.substr(0, 5), k.substr(6, 2)), FindInPointIndex(index, k.substr(0, 5), k.substr(6, 2)))
          << name << " " << k;
    }
    before = key;
  }
  EXPECT_EQ(last("ABC", "GM"), FindInPointIndex(index, "ABC", "GM")) << name;
  // Built in two steps, into room taken before, it answers the same and
  // allocates nothing.
  PointIndexRoom room = ReservePointIndex(table.size());
  const void* const slots = room.index.slots.data();
  const void* const packed = room.keys.data();
  FillPointIndex(room, table);
  EXPECT_EQ(room.index.slots.data(), slots) << name;
  EXPECT_EQ(room.keys.data(), packed) << name;
  EXPECT_EQ(room.index.slots.size(), index.slots.size()) << name;
  for (const std::string& key : keys) {
    EXPECT_EQ(FindInPointIndex(room.index, key), FindInPointIndex(index, key)) << name << " " << key;
    EXPECT_EQ(FindInPointIndex(index, key), FindPointByKey(table, key)) << name << " " << key;
    if (key.size() == 8) {
      const std::string ident = key.substr(0, 5), country = key.substr(6, 2);
      EXPECT_EQ(FindInPointIndex(index, ident, country), FindPointByKey(table, PointKey(ident, country)))
          << name << " " << key;
    }
  }
}

TEST(PointIndex, AnswersAsTheBinarySearch) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"empty", {}},
      {"one", {"ABC  _GM"}},
      {"ascending", {"ABC  _GM", "ABC  _SZ", "ABCD _AU", "MOLUS_AU", "MOLUS_SZ", "ZZZZZ_XX"}},
      {"equal keys", {"ABC  _GM", "ABC  _GM", "ABC  _GM", "BBB  _GM", "BBB  _GM", "CCC  _GM", "CCC  _GM"}},
      {"ascending, one key repeated",
       {"AAA  _GM", "BBB  _GM", "CCC  _GM", "CCC  _GM", "DDD  _GM", "EEE  _GM", "FFF  _GM", "GGG  _GM"}},
      {"out of order", {"ZULU _GM", "ALPHA_GM", "MIKE _GM", "BRAVO_GM", "YANKE_GM"}},
      {"descending", {"EEEEE_GM", "DDDDD_GM", "CCCCC_GM", "BBBBB_GM", "AAAAA_GM"}},
      {"bytes above 127", {"ABC  _GM", "ABC\xE9 _GM", "\xFF\xFF\xFF\xFF\xFF_\xFF\xFF"}},
  };
  for (const Case& c : cases) ExpectSameAsSearch(Table(c.keys), c.name);

  // Where the search stops among equal keys decides the answer.
  const std::vector<Point> equal = Table({"AAA  _GM", "BBB  _GM", "BBB  _GM", "BBB  _GM", "CCC  _GM"});
  EXPECT_EQ(FindInPointIndex(BuildPointIndex(equal), "BBB  _GM"), 2);
  // Out of order, a key can be hidden.
  const std::vector<Point> disorder = Table({"ZULU _GM", "ALPHA_GM", "MIKE _GM"});
  EXPECT_EQ(FindInPointIndex(BuildPointIndex(disorder), "MIKE _GM"), 2);
  EXPECT_EQ(FindInPointIndex(BuildPointIndex(disorder), "ZULU _GM"), -1);
}

TEST(PointIndex, LargeTablesWithRepeatsAndStrayEntries) {
  std::mt19937 next(7);
  for (int round = 0; round < 4; ++round) {
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i) {
      char ident[6];
      std::snprintf(ident, sizeof ident, "%05d", i / (1 + round));  // runs of equal keys from round 1
      keys.push_back(std::string(ident) + "_GM");
    }
    for (int k = 0; k < round * 20; ++k) std::swap(keys[next() % keys.size()], keys[next() % keys.size()]);
    ExpectSameAsSearch(Table(keys), "round " + std::to_string(round));
  }
}

}  // namespace
}  // namespace kvt::dafif
