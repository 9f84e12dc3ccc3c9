#include "io/platform/native_text.h"

namespace kvt::platform {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view text) {
  // Without char8_t the path would take the bytes in the ANSI code page.
  std::u8string u8(reinterpret_cast<const char8_t*>(text.data()), text.size());
  return std::filesystem::path(u8);
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  std::u8string u8 = path.u8string();
  return std::string(reinterpret_cast<const char*>(u8.data()), u8.size());
}

std::optional<std::filesystem::path> SystemPath(std::string_view text) {
  bool drive =
      text.size() >= 2 && text[1] == ':' && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
  bool share = text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]);
  if (!drive && !share) return std::nullopt;
  std::string native(text);
  for (char& c : native)
    if (c == '/') c = '\\';
  return PathFromUtf8(native);
}

bool NamesIgnoreCase() { return true; }

}  // namespace kvt::platform
