#pragma once
// Memory advice that differs between systems.
#include <cstddef>

namespace kvt::platform {

// A large buffer (aligned to 2 MiB) about to be filled whole: huge pages,
// where the system gives them on request, make its first touch cheap.
void AdviseLargeBuffer(void* p, std::size_t bytes);

}  // namespace kvt::platform
