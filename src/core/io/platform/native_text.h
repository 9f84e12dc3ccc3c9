#pragma once
// Path texts are UTF-8 everywhere in the program; the system's own paths
// are wide on Windows. These are the only crossings between the two.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kvt::platform {

std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

// The path itself when the system takes the text as it stands (a drive
// letter or a network share on Windows); none when names must be matched
// by the path layer (always on POSIX, where drive letters go through Wine).
std::optional<std::filesystem::path> SystemPath(std::string_view text);

// Whether the system compares file names without regard to case.
bool NamesIgnoreCase();

}  // namespace kvt::platform
