// A short field keeps what an OptText kept: unset apart from set-but-empty,
// the text cut at the field width, and the same images and writes.
#include "scenery/short_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "io/record_writer.h"
#include "scenery/field_image.h"

namespace kvt::scenery {
namespace {

TEST(ShortText, HoldsWhatAnOptionalTextHeld) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
    std::optional<std::string> held;  // cut at 5
  };
  const Case cases[] = {
      {"unset", std::nullopt, std::nullopt},
      {"empty", std::string(), std::string()},
      {"short", std::string("22R"), std::string("22R")},
      {"full", std::string("IBFIX"), std::string("IBFIX")},
      {"long", std::string("ABCDEFG"), std::string("ABCDE")},
      {"inner NUL", std::string("A\0B", 3), std::string("A\0B", 3)},
  };
  for (const Case& c : cases) {
    const ShortText<5> t = c.text;
    EXPECT_EQ(t.has_value(), c.held.has_value()) << c.name;
    EXPECT_EQ(static_cast<std::optional<std::string>>(t), c.held) << c.name;
    EXPECT_EQ(FieldImage(t, 5), FieldImage(c.held, 5)) << c.name;
    RecordWriter a, b;
    a.Text(t, 5);
    b.Text(c.held, 5);
    EXPECT_EQ(a.bytes(), b.bytes()) << c.name;
  }
}

TEST(ShortText, UnsetNeverEqualsAText) {
  const ShortText<5> unset, empty = "", r = "R";
  EXPECT_FALSE(unset == "");
  EXPECT_TRUE(empty == "");
  EXPECT_FALSE(unset == empty);
  EXPECT_TRUE(unset == ShortText<5>());
  EXPECT_TRUE(r == "R");
  EXPECT_FALSE(r == "R ");
}

}  // namespace
}  // namespace kvt::scenery
