#include "scenery/ils_doubles.h"

#include <gtest/gtest.h>

#include "post_fixture.h"

namespace kvt::scenery {
namespace {

using namespace test;

struct IlsKey {
  OptText ident, end;
  std::string tag;  // tells equal entries apart
};

std::vector<std::string> TagsAfter(const std::vector<IlsKey>& list) {
  PostFixture f;
  AirportEntry a = Airport("KSEA");
  for (const IlsKey& k : list) {
    IlsEntry i = Ils("", 0, 0, k.tag);
    i.Ident = k.ident;
    i.RunwayEnd = k.end;
    AddIls(a, i);
  }
  f.airports() = {Airport("KBFI"), a};
  Check4ILSDoubles(f.state.scenery, f.ui);
  const AirportEntry& r = f.airports()[1];
  EXPECT_EQ(r.IlsCount, static_cast<std::int32_t>(r.IlsList.size()));
  std::vector<std::string> tags;
  for (const auto& i : r.IlsList) tags.push_back(*i.Name);
  return tags;
}

TEST(Check4ILSDoubles, KeepsTheFirstOfEveryIdentAndRunwayEnd) {
  struct Case {
    const char* name;
    std::vector<IlsKey> input;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"X X X Y", {{"IX", "16R", "x1"}, {"IX", "16R", "x2"}, {"IX", "16R", "x3"}, {"IY", "34L", "y"}}, {"x1", "y"}},
      {"X X Y X", {{"IX", "16R", "x1"}, {"IX", "16R", "x2"}, {"IY", "34L", "y"}, {"IX", "16R", "x3"}}, {"x1", "y"}},
      {"ident case and padding ignored", {{"isnq", "16R", "a"}, {"ISNQ ", "16R", "b"}}, {"a"}},
      {"ident compared as its 5-character field", {{"IABCDE", "16R", "a"}, {"IABCD", "16R", "b"}}, {"a"}},
      {"runway ends compared exactly", {{"IX", "16R", "a"}, {"IX", "16r", "b"}, {"IX", "34L", "c"}}, {"a", "b", "c"}},
      {"unassigned end differs from blank",
       {{"IX", std::nullopt, "a"}, {"IX", "", "b"}, {"IX", std::nullopt, "c"}},
       {"a", "b"}},
      {"different idents on one end stay", {{"IX", "16R", "a"}, {"IY", "16R", "b"}}, {"a", "b"}},
      {"empty list", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TagsAfter(c.input), c.expected) << c.name;
}

// A list longer than a few dozen entries is looked up another way: repeats
// on either side of that length are still found.
TEST(Check4ILSDoubles, FindsRepeatsInALongList) {
  std::vector<IlsKey> input;
  std::vector<std::string> expected;
  for (int n = 0; n < 50; ++n) {
    const std::string tag = std::to_string(n);
    input.push_back({"I" + tag, "16R", tag});
    expected.push_back(tag);
    if (n == 10 || n == 40) input.push_back({"i" + std::to_string(n / 2), "16R", "again" + tag});
  }
  input.push_back({"I49", "16R", "last"});
  input.push_back({"I49", "34L", "other end"});
  expected.push_back("other end");
  EXPECT_EQ(TagsAfter(input), expected);
}

}  // namespace
}  // namespace kvt::scenery
