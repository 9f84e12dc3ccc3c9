#pragma once

namespace kvt {

// How an update run ended: to its end, stopped by a confirmed cancel, or
// refused before it changed anything (an input it cannot use, the folder
// busy).
enum class RunEnd { Completed, Cancelled, Refused };

}  // namespace kvt
