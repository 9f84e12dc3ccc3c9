// Numbers of the DAFIF fields: the quick reading of short whole numbers
// gives what the general parse gives, blanks inside included.
#include "dafif/dat/dafif_record.h"

#include <gtest/gtest.h>

#include <string>

#include "geo/numeric.h"

namespace kvt::dafif {
namespace {

TEST(FieldInt16, AsTheGeneralParse) {
  for (const std::string field : {"",   "   ", "0",    "  10", "0010", "1 0", "\t7 ",  "9999",  "12345",  "99999",
                                  "-5", "+5",  " 2.5", "3.5",  "12A",  "A12", "32767", "40000", "-40000", "1e3"}) {
    EXPECT_EQ(FieldInt16(field), geo::RoundToInt16(geo::NumericValue(field))) << "\"" << field << "\"";
  }
  EXPECT_EQ(FieldInt16("1 0"), 10);
  EXPECT_EQ(RecordType("12"), 12);
  EXPECT_EQ(RecordType(" 1"), 1);
  EXPECT_EQ(RecordType("^^"), 0);
}

}  // namespace
}  // namespace kvt::dafif
