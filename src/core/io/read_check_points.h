#pragma once
// Check points inside one long read: every few thousand records the Progress gets
// a turn (Cancel and Ctrl-C are answered there), and the read stops once the
// run's flag was cleared. Between files the runs keep their own check points.
#include <cstddef>

#include "io/progress.h"

namespace kvt {

inline constexpr std::size_t kRecordsPerCheckPoint = 4096;

class ReadCheckPoints {
 public:
  // `run_flag` is the flag of the run's stage that a confirmed cancel clears;
  // null when nothing can cancel the read (it then still gives the Progress its turns).
  ReadCheckPoints(Progress& ui, const bool* run_flag) : ui_(ui), run_flag_(run_flag) {}

  // Counts one record; at every check point the Progress gets its turn. False once
  // the run was cancelled: the read stops there.
  bool Next() {
    if (++records_ % kRecordsPerCheckPoint != 0) return true;
    ui_.Yield();
    return run_flag_ == nullptr || *run_flag_;
  }

 private:
  Progress& ui_;
  const bool* run_flag_;
  std::size_t records_ = 0;
};

}  // namespace kvt
