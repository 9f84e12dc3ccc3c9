#pragma once
// windows.h and the common controls for the window's files, before any other
// system header. windows.h's Yield() macro (from 16-bit Windows) would
// rename the runs' check point, Progress::Yield.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on
#undef Yield
