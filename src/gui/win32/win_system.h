#pragma once
// windows.h for the window's files. Its Yield() macro (from 16-bit Windows)
// would rename the runs' check point, Progress::Yield.
#include <windows.h>
#undef Yield
