#include "scenery/key_index.h"

#include <gtest/gtest.h>

#include <string>

namespace kvt::scenery {
namespace {

TEST(IdentKeyOf, EqualForTheSameTrimmedUpperCasedText) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"KSEA", "KSEA", true},  {"KSEA", " ksea ", true},  {"KSEA", "KSEA ", true}, {"KSEA", "KSE", false},
      {"KSEA", "KSEB", false}, {"", "     ", true},       {"", "A", false},        {"A B", "AB", false},
      {"K0S9", "k0s9", true},  {"KSEA", "KSEA\t", false},  // only blanks are trimmed
  };
  for (const auto& c : cases) EXPECT_EQ(IdentKeyOf(c.a) == IdentKeyOf(c.b), c.equal) << c.a << " / " << c.b;
  // A key of NUL bytes is not the key of no text.
  EXPECT_NE(IdentKeyOf(std::string(5, '\0')), IdentKeyOf(""));
}

TEST(KeyIndex, KeepsTheFirstValueOfEachKeyAcrossGrowthAndClear) {
  KeyIndex index;
  EXPECT_EQ(index.Find(IdentKeyOf("KSEA")), KeyIndex::kNone);
  // Enough keys to grow the table several times.
  for (std::size_t n = 0; n < 5000; ++n) EXPECT_EQ(index.FindOrAdd(IdentKeyOf("K" + std::to_string(n)), n), n);
  for (std::size_t n = 0; n < 5000; ++n) EXPECT_EQ(index.FindOrAdd(IdentKeyOf("K" + std::to_string(n)), n + 1), n);
  EXPECT_EQ(index.size(), 5000u);
  EXPECT_EQ(index.Find(IdentKeyOf("k4999")), 4999u);
  EXPECT_EQ(index.Find(IdentKeyOf("K5000")), KeyIndex::kNone);
  index.clear();
  EXPECT_EQ(index.Find(IdentKeyOf("K1")), KeyIndex::kNone);
  index.Reserve(10);
  EXPECT_EQ(index.FindOrAdd(IdentKeyOf("K1"), 7), 7u);
  EXPECT_EQ(index.Find(IdentKeyOf("K1")), 7u);
}

}  // namespace
}  // namespace kvt::scenery
