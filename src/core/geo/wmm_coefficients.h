#pragma once
// The World Magnetic Model coefficient file of data/wmm, built into the
// program so that the grid can be written without files beside it.
#include <string_view>

#include "geo/wmm.h"

namespace kvt::geo {

std::string_view BuiltInWmmCoefficientText();
// The built-in model, read once.
const WmmModel& BuiltInWmm();

}  // namespace kvt::geo
