#pragma once
// The core's byte texts (UTF-8 paths, single-byte titles from the
// simulator's files) on the screen, and the screen's wide texts back.
#include <string>
#include <string_view>

namespace kvt::win32 {

// UTF-8 when the bytes are valid UTF-8, else the Windows single-byte code
// page the simulator's files were written in.
std::wstring Wide(std::string_view bytes);
std::string Utf8(std::wstring_view text);
// A text as a static or edit control shows it: the core's CR (and a lone
// LF) become CR LF.
std::wstring ShownText(std::string_view bytes);

}  // namespace kvt::win32
