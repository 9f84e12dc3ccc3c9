#include "io/field_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvt {
namespace {

std::vector<std::string> Fields(std::string_view text) {
  return ReadAllFields(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(FieldInput, SplitsFieldsAsTheLibraryReaderExpects) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"crlf lines", "URL=a\r\nFSPATH=b\r\n", {"URL=a", "FSPATH=b"}},
      {"lf and cr alone end lines", "a\nb\rc", {"a", "b", "c"}},
      {"blank line is one empty field", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"comma splits", "URL=x,y\r\n", {"URL=x", "y"}},
      {"comma before line end leaves an empty field", "a,\r\nb", {"a", "", "b"}},
      {"comma at the very end", "a,", {"a", ""}},
      {"leading blanks skipped, trailing kept", "   a b  \r\n", {"a b  "}},
      {"tab is ordinary", "\ta\t,b", {"\ta\t", "b"}},
      {"quoted field keeps commas", "\"a,b\"\r\nc", {"a,b", "c"}},
      {"rest after closing quote passed over", "\"a\" junk,next\r\n", {"a", "next"}},
      {"rest after closing quote to line end", "\"a\" junk\r\nnext", {"a", "next"}},
      {"unclosed quote runs to the end", "\"abc\r\ndef", {"abc\r\ndef"}},
      {"empty input", "", {}},
      {"blanks only line", "  \r\nx", {"", "x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.input), c.expected) << c.name;
}

}  // namespace
}  // namespace kvt
