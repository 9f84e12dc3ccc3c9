#pragma once
// The X-Plane navigation files of one folder: found by name without regard
// to case, each plain or gzip-compressed (.gz).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {
class PathLayer;
}

namespace kvt::xplane {

enum class XpKind { Navaids, Fixes, Airways, Msa };

// The names a kind goes by, first choice first ("earth_nav.dat", "nav.dat").
std::span<const std::string_view> NamesOf(XpKind kind);
// What the warnings call the kind ("navaid file").
std::string_view WhatOf(XpKind kind);

// The path text of the file of that kind in the folder: the first name of
// NamesOf, plain before .gz, that exists in any letter case. Empty when none.
std::string FindXpFile(const PathLayer& paths, std::string_view folder, XpKind kind);

// The whole file, inflated when its name ends in .gz. Empty on success, else
// why it could not be read ("cannot be read", "is not a complete gzip file").
std::string ReadXpFile(const PathLayer& paths, const std::string& path, std::vector<std::uint8_t>& text);

// Inflates gzip members one after another. Empty on success, else why not.
// More than `limit` bytes out is refused: a small file cannot claim the
// memory of the machine.
std::string Gunzip(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out,
                   std::size_t limit = std::size_t{1} << 31);

}  // namespace kvt::xplane
