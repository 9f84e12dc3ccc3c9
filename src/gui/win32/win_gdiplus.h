#pragma once
// GDI+ (the map's painting, the screenshot). Its headers use the min and max
// macros of windows.h, which NOMINMAX leaves out.
#include "win_system.h"

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>
