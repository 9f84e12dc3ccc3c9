#include "scenery/illegal_state.h"

#include <gtest/gtest.h>

#include "post_fixture.h"

namespace kvt::scenery {
namespace {

using namespace test;

struct Place {
  OptText state, country;
};

std::vector<OptText> StatesAfter(const std::vector<Place>& places) {
  PostFixture f;
  for (const Place& p : places) {
    AirportEntry a = Airport("XXXX");
    a.State = p.state;
    a.Country = p.country;
    f.airports().push_back(a);
  }
  RemoveIllegalState(f.state.scenery, f.ui);
  std::vector<OptText> states;
  for (const auto& a : f.airports()) states.push_back(a.State);
  return states;
}

TEST(RemoveIllegalState, StatesSurviveOnlyInTheCountriesOfTheKeyStates) {
  struct Case {
    const char* name;
    std::vector<Place> input;
    std::vector<OptText> expected;
  };
  const Case cases[] = {
      {"key states teach their countries, spelt as the scenery spells them",
       {{"Queensland", "Australia"},
        {"New South Wales", "AUSTRALIA "},
        {"Ontario", "Canada"},
        {"Quebec", "canada"},
        {"  maine", "United States"},
        {"Texas", "United States"}},
       {"Queensland", "New South Wales", "Ontario", "Quebec", "  maine", "Texas"}},
      {"a country with states but none of the key states loses them",
       {{"Bavaria", "Germany"}, {"Hesse", "Germany"}, {"Ontario", "Canada"}},
       {"0", "0", "Ontario"}},
      {"the last airport in a key state decides its country",
       {{"Queensland", "Australia"}, {"New South Wales", "Australia"}, {"QUEENSLAND", "Oz"}, {"Victoria", "Oz"}},
       {"0", "0", "QUEENSLAND", "Victoria"}},
      {"unlearnt states match no country, not even an empty one",
       {{"Nowhere", ""}, {"Somewhere", std::nullopt}},
       {"0", "0"}},
      {"a key state without a country teaches the unassigned country",
       {{"Maine", std::nullopt}, {"Other", std::nullopt}, {"Third", ""}},
       {"Maine", "Other", "0"}},
      {"countries compared as their 40-character fields",
       {{"Ontario", std::string(40, 'C') + "anada"},
        {"Quebec", std::string(40, 'c') + " du Nord"},
        {"Yukon", "Canada"}},
       {"Ontario", "Quebec", "0"}},
      {"a field of NUL bytes compares as an unassigned one",
       {{"Maine", std::nullopt}, {"Other", std::string(40, '\0')}, {"Third", std::string(39, '\0')}},
       {"Maine", "Other", "0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(StatesAfter(c.input), c.expected) << c.name;
}

}  // namespace
}  // namespace kvt::scenery
