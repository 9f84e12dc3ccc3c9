#include "io/platform/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace kvt::platform {

bool PrepareTerminal(std::FILE* stream) {
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return false;  // a pipe or a file
  SetConsoleOutputCP(CP_UTF8);
  // Without the escapes the bar would print garbage: plain lines instead.
  return SetConsoleMode(h, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void SetBinaryOutput(std::FILE* stream) {
  std::fflush(stream);
  _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace kvt::platform
