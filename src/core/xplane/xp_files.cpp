#include "xplane/xp_files.h"

#include <zlib.h>

#include <array>
#include <climits>

#include "io/path_layer.h"
#include "io/text.h"

namespace kvt::xplane {

namespace {

constexpr std::array<std::string_view, 2> kNavNames{"earth_nav.dat", "nav.dat"};
constexpr std::array<std::string_view, 2> kFixNames{"earth_fix.dat", "fix.dat"};
constexpr std::array<std::string_view, 2> kAwyNames{"earth_awy.dat", "awy.dat"};
constexpr std::array<std::string_view, 1> kMsaNames{"earth_msa.dat"};

bool EndsWithGz(std::string_view path) {
  return path.size() >= 3 && EqualsIgnoreCase(path.substr(path.size() - 3), ".gz");
}

}  // namespace

std::span<const std::string_view> NamesOf(XpKind kind) {
  switch (kind) {
    case XpKind::Navaids:
      return kNavNames;
    case XpKind::Fixes:
      return kFixNames;
    case XpKind::Airways:
      return kAwyNames;
    case XpKind::Msa:
      return kMsaNames;
  }
  return {};
}

std::string_view WhatOf(XpKind kind) {
  switch (kind) {
    case XpKind::Navaids:
      return "navaid file";
    case XpKind::Fixes:
      return "fix file";
    case XpKind::Airways:
      return "airway file";
    case XpKind::Msa:
      return "MSA file";
  }
  return "file";
}

std::string FindXpFile(const PathLayer& paths, std::string_view folder, XpKind kind) {
  std::string base(folder);
  if (!base.empty() && base.back() != '/' && base.back() != '\\') base += '/';
  for (std::string_view name : NamesOf(kind)) {
    for (const char* suffix : {"", ".gz"}) {
      const std::string path = base + std::string(name) + suffix;
      if (paths.FileExists(path)) return path;
    }
  }
  return {};
}

std::string Gunzip(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out, std::size_t limit) {
  out.clear();
  if (in.size() < 2 || in[0] != 0x1f || in[1] != 0x8b) return "is not a gzip file";
  z_stream z{};
  // 16 + window bits: a gzip header and trailer, checked.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return "cannot be inflated (no memory)";
  std::size_t used = 0;
  std::string error;
  std::array<std::uint8_t, 1 << 16> chunk{};
  while (error.empty()) {
    const std::size_t left = in.size() - used;
    z.next_in = const_cast<Bytef*>(in.data() + used);
    z.avail_in = static_cast<uInt>(left < UINT_MAX ? left : UINT_MAX);
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    const uInt avail_before = z.avail_in;
    const int rc = inflate(&z, Z_NO_FLUSH);
    used += avail_before - z.avail_in;
    const std::size_t produced = chunk.size() - z.avail_out;
    if (out.size() + produced > limit) {
      error = "inflates to more than " + std::to_string(limit >> 20) + " MB";
      break;
    }
    out.insert(out.end(), chunk.data(), chunk.data() + produced);
    if (rc == Z_STREAM_END) {
      // Another member may follow, as concatenated gzip files give.
      if (used + 2 <= in.size() && in[used] == 0x1f && in[used + 1] == 0x8b) {
        if (inflateReset(&z) != Z_OK) error = "cannot be inflated";
        continue;
      }
      break;
    }
    if (rc == Z_BUF_ERROR && used == in.size() && produced == 0) {
      error = "is not a complete gzip file: it ends inside its compressed data";
    } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
      error = std::string("is not a readable gzip file: ") + (z.msg ? z.msg : "damaged data");
    }
  }
  inflateEnd(&z);
  if (!error.empty()) out.clear();
  return error;
}

std::string ReadXpFile(const PathLayer& paths, const std::string& path, std::vector<std::uint8_t>& text) {
  auto bytes = paths.ReadAll(path);
  if (!bytes) return "cannot be read";
  if (!EndsWithGz(path)) {
    text = std::move(*bytes);
    return {};
  }
  return Gunzip(*bytes, text);
}

}  // namespace kvt::xplane
