#include "scenery/illegal_state.h"

#include <array>
#include <optional>
#include <string>

#include "scenery/field_image.h"

namespace kvt::scenery {

void RemoveIllegalState(SceneryTables& t, Progress& /*ui*/) {
  static constexpr std::array<const char*, 3> kStates{"QUEENSLAND", "ONTARIO", "MAINE"};
  // The country learnt from each state; unset equals no country.
  std::array<std::optional<std::string>, 3> learnt;
  auto& airports = t.AirportTable;

  for (const AirportEntry& a : airports) {
    std::string s = FieldKey(a.State, kNameWidth);
    for (std::size_t k = 0; k < kStates.size(); ++k)
      if (s == kStates[k]) learnt[k] = FieldKey(a.Country, kNameWidth);
  }

  for (AirportEntry& a : airports) {
    std::string country = FieldKey(a.Country, kNameWidth);
    bool keeps = false;
    for (const auto& l : learnt) keeps = keeps || (l && *l == country);
    if (!keeps) a.State.emplace(1, '0');  // no state
  }
}

}  // namespace kvt::scenery
