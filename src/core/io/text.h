#pragma once
// Byte texts: only ASCII letters fold, bytes compare as unsigned.
#include <string>
#include <string_view>

namespace kvt {

inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle);
// Blanks only (not tabs), as the original trim did.
std::string_view Trim(std::string_view s);
std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);
// Ordering of names: by upper-cased bytes, then by the names' own bytes.
bool NameLess(std::string_view a, std::string_view b);
// Fixed width: cut or padded with blanks.
std::string PadRight(std::string_view s, std::size_t width);

}  // namespace kvt
