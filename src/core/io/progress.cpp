#include "io/progress.h"

#include <cmath>

namespace kvt {

int BarPercent(double value) {
  double r = std::nearbyint(value);  // default rounding mode: halves to even
  if (r < 0) r = 0;
  if (r > 100) r = 100;
  return static_cast<int>(r);
}

}  // namespace kvt
