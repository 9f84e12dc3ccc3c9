#include "scenery/illegal_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "io/text.h"
#include "scenery/field_image.h"

namespace kvt::scenery {

namespace {

// FieldKey(text, kNameWidth) == key, without making the text's key: most
// airports' fields are compared, few keys are kept.
bool KeyEquals(const OptText& text, std::string_view key) {
  if (!text) return key.size() == kNameWidth && key.find_first_not_of('\0') == std::string_view::npos;
  const std::string_view field = Trim(std::string_view(*text).substr(0, kNameWidth));
  if (field.size() != key.size()) return false;
  for (std::size_t i = 0; i < field.size(); ++i)
    if (AsciiUpper(field[i]) != key[i]) return false;
  return true;
}

}  // namespace

void RemoveIllegalState(SceneryTables& t, Progress& /*ui*/) {
  static constexpr std::array<std::string_view, 3> kStates{"QUEENSLAND", "ONTARIO", "MAINE"};
  // The country learnt from each state; unset equals no country.
  std::array<std::optional<std::string>, 3> learnt;
  auto& airports = t.AirportTable;

  for (const AirportEntry& a : airports) {
    for (std::size_t k = 0; k < kStates.size(); ++k)
      if (KeyEquals(a.State, kStates[k])) learnt[k] = FieldKey(a.Country, kNameWidth);
  }

  for (AirportEntry& a : airports) {
    bool keeps = false;
    for (const auto& l : learnt) keeps = keeps || (l && KeyEquals(a.Country, *l));
    if (!keeps) a.State.emplace(1, '0');  // no state
  }
}

}  // namespace kvt::scenery
