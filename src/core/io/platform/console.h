#pragma once
// The console the progress bar draws on.
#include <cstdio>

namespace kvt::platform {

// True when the stream is a terminal that redraws a line with CR and the
// "erase line" escape; on a Windows console this switches the escapes on
// and the output code page to UTF-8.
bool PrepareTerminal(std::FILE* stream);
// Bytes written to the stream go out as they are: Windows' text mode would
// turn every LF into CR LF.
void SetBinaryOutput(std::FILE* stream);

}  // namespace kvt::platform
