#include "io/platform/native_text.h"

namespace kvt::platform {

std::filesystem::path PathFromUtf8(std::string_view text) { return std::filesystem::path(text); }
std::string Utf8FromPath(const std::filesystem::path& path) { return path.string(); }
std::optional<std::filesystem::path> SystemPath(std::string_view) { return std::nullopt; }
bool NamesIgnoreCase() { return false; }

}  // namespace kvt::platform
