#pragma once
// Progress of the post-processing stages: at every tenth item the bar shows
// 100 / (total / item), computed in doubles and rounded by the bar.
#include <cstdint>

#include "io/progress.h"

namespace kvt::scenery {

inline void ShowStageProgress(Progress& ui, std::int64_t total, std::int64_t item) {
  if (item > 0 && item % 10 == 0)
    ui.SetBar(BarPercent(100.0 / (static_cast<double>(total) / static_cast<double>(item))));
}

}  // namespace kvt::scenery
