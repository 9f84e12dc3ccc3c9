#include "io/platform/local_time.h"

namespace kvt::platform {

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  localtime_s(&local, &t);
  return local;
}

}  // namespace kvt::platform
