#include "scenery/illegal_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "io/text.h"
#include "scenery/field_image.h"

namespace kvt::scenery {

void RemoveIllegalState(SceneryTables& t, Progress& /*ui*/) {
  static constexpr std::array<std::string_view, 3> kStates{"QUEENSLAND", "ONTARIO", "MAINE"};
  // The country learnt from each state; unset equals no country.
  std::array<std::optional<std::string>, 3> learnt;
  auto& airports = t.AirportTable;

  // The keys are upper-case: the fields' sources of keys are compared with
  // them without regard to case, no key made for each airport.
  for (const AirportEntry& a : airports) {
    for (std::size_t k = 0; k < kStates.size(); ++k)
      if (EqualsIgnoreCase(NameKeySource(a.State), kStates[k])) learnt[k] = FieldKey(a.Country, kNameWidth);
  }

  for (AirportEntry& a : airports) {
    bool keeps = false;
    for (const auto& l : learnt) keeps = keeps || (l && EqualsIgnoreCase(NameKeySource(a.Country), *l));
    if (!keeps) a.State.emplace(1, '0');  // no state
  }
}

}  // namespace kvt::scenery
