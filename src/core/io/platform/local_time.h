#pragma once
#include <ctime>

namespace kvt::platform {

// The local calendar time of a moment (thread-safe on every system).
std::tm LocalTime(std::time_t t);

}  // namespace kvt::platform
