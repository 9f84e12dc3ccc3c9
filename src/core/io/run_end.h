#pragma once

namespace kvt {

// How an update run ended: to its end, or stopped by a confirmed cancel.
enum class RunEnd { Completed, Cancelled };

}  // namespace kvt
