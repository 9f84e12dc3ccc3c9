#pragma once
// Whether a DAFIF working file is of its kind before a run builds anything
// from it: its records are taken at the record length and up to the end
// that its reader knows, and each is looked at for the record type and the
// fields that only a record of that kind holds there (coordinates, a level).
// An empty file, a saved web page or a file of another kind holds none.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::dafif {

struct InputCheck {
  std::size_t records = 0;                  // records of the file's kind
  std::size_t unparsed = 0;                 // records that are not
  std::vector<std::size_t> first_unparsed;  // their line numbers (1-based), the first few
};

inline constexpr std::size_t kUnparsedNamed = 5;

// `name` is one of the six working files ("navaid.dat").
InputCheck CheckDafifBytes(std::string_view name, std::span<const std::uint8_t> bytes);

// The refusal for a file that is not of its kind ("holds no navaid record"),
// empty when it is.
std::string Refusal(std::string_view name, const InputCheck& check);
// The warning for the records of a usable file that are not of its kind,
// empty when there are none.
std::string UnparsedWarning(std::string_view name, const InputCheck& check);

}  // namespace kvt::dafif
