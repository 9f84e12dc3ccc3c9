#pragma once
// The X-Plane navigation files of one folder: found by name without regard
// to case, each plain or gzip-compressed (.gz).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/block_input.h"
#include "io/byte_buffer.h"
#include "xplane/xp_text.h"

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

inline constexpr std::size_t kGunzipLimit = std::size_t{1} << 31;

// Inflates gzip members one after another. Empty on success, else why not.
// More than `limit` bytes out is refused: a small file cannot claim the
// memory of the machine.
std::string Gunzip(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out, std::size_t limit = kGunzipLimit);

class GunzipStream;

// A file as the readers' source: read a block at a time and, when its name
// ends in .gz, inflated as it is read. Its faults ("cannot be read", "is not
// a complete gzip file") are found where the reading meets them.
class XpFileSource : public XpSource {
 public:
  XpFileSource(const PathLayer& paths, const std::string& path);
  ~XpFileSource() override;
  XpFileSource(const XpFileSource&) = delete;
  XpFileSource& operator=(const XpFileSource&) = delete;

  bool Append(std::string& out) override;
  std::size_t SizeHint() const override { return hint_; }
  // Reads what is left after the closing line: a fault further on is a
  // fault of the file all the same.
  void ReadToEnd();
  // Empty while the file reads well, else why not ("cannot be read").
  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string why);

  ByteBuffer storage_;
  BlockInput input_{storage_};
  std::unique_ptr<GunzipStream> gunzip_;
  std::size_t hint_ = 0;
  std::size_t pending_ = 0;  // bytes of the block the inflater has not used
  bool stalled_ = false;     // it wants bytes of the next block
  bool ended_ = false;
  std::string error_;
};

}  // namespace kvt::xplane
