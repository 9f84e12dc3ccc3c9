#include "xplane/xp_files.h"

#include <cstdint>

#include "io/path_layer.h"
#include "io/text.h"
#include "xplane/xp_gunzip.h"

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
  GunzipStream stream(limit);
  const auto put = [&](std::span<const std::uint8_t> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); };
  std::size_t used = 0;
  while (!stream.done()) used += stream.Step(in.subspan(used), true, SIZE_MAX, put);
  if (!stream.error().empty()) out.clear();
  return stream.error();
}

XpFileSource::XpFileSource(const PathLayer& paths, const std::string& path) {
  if (!input_.Open(paths, path)) {
    Fail("cannot be read");
    return;
  }
  hint_ = input_.left();
  if (EndsWithGz(path)) {
    gunzip_ = std::make_unique<GunzipStream>(kGunzipLimit);
    hint_ *= 4;  // about what the navigation files inflate to
  }
}

XpFileSource::~XpFileSource() = default;

bool XpFileSource::Fail(std::string why) {
  error_ = std::move(why);
  ended_ = true;
  return false;
}

bool XpFileSource::Append(std::string& out) {
  constexpr std::size_t kBlock = BlockInput::kBlockSize;
  if (ended_) return false;
  if (!gunzip_) {
    const std::span<const std::uint8_t> bytes = input_.Peek(kBlock);
    if (input_.failed()) return Fail("cannot be read");
    if (bytes.empty()) {
      ended_ = true;
      return false;
    }
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    input_.Skip(bytes.size());
    return true;
  }
  const std::size_t before = out.size();
  const auto put = [&](std::span<const std::uint8_t> bytes) {
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  while (out.size() == before) {
    // The rest of the block first; the next block only once it is used up.
    const std::span<const std::uint8_t> bytes = input_.Peek(pending_ == 0 || stalled_ ? kBlock : pending_);
    if (input_.failed()) return Fail("cannot be read");
    const bool last = bytes.size() == input_.left();
    const std::size_t used = gunzip_->Step(bytes, last, kBlock, put);
    input_.Skip(used);
    pending_ = bytes.size() - used;
    stalled_ = out.size() == before;
    if (!gunzip_->error().empty()) return Fail(gunzip_->error());
    if (gunzip_->done()) {
      ended_ = true;
      break;
    }
  }
  return out.size() > before;
}

void XpFileSource::ReadToEnd() {
  std::string rest;
  while (Append(rest)) rest.clear();
}

}  // namespace kvt::xplane
