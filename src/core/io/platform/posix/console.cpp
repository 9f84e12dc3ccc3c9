#include "io/platform/console.h"

#include <unistd.h>

namespace kvt::platform {

bool PrepareTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

void SetBinaryOutput(std::FILE*) {}

}  // namespace kvt::platform
