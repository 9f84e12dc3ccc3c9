#include "xplane/xp_gunzip.h"

#include <zlib.h>

#include <array>
#include <climits>

namespace kvt::xplane {

struct GunzipStream::Zlib {
  z_stream z{};
  bool open = false;
  std::array<std::uint8_t, 1 << 16> chunk{};
};

namespace {

bool GzipMagic(std::span<const std::uint8_t> in) { return in.size() >= 2 && in[0] == 0x1f && in[1] == 0x8b; }

}  // namespace

GunzipStream::GunzipStream(std::size_t limit) : z_(std::make_unique<Zlib>()), limit_(limit) {}

GunzipStream::~GunzipStream() {
  if (z_->open) inflateEnd(&z_->z);
}

std::size_t GunzipStream::Step(std::span<const std::uint8_t> in, bool last, std::size_t budget,
                               const std::function<void(std::span<const std::uint8_t>)>& put) {
  std::size_t used = 0, given = 0;
  auto fail = [&](std::string why) {
    error_ = std::move(why);
    done_ = true;
    return used;
  };
  if (done_) return 0;
  if (!started_) {
    if (in.size() < 2 && !last) return 0;  // the magic is not all here yet
    if (!GzipMagic(in)) return fail("is not a gzip file");
    // 16 + window bits: a gzip header and trailer, checked.
    if (inflateInit2(&z_->z, 16 + MAX_WBITS) != Z_OK) return fail("cannot be inflated (no memory)");
    z_->open = true;
    started_ = true;
  }
  z_stream& z = z_->z;
  while (given < budget) {
    const std::span<const std::uint8_t> rest = in.subspan(used);
    if (member_ended_) {
      // Another member may follow, as concatenated gzip files give.
      if (rest.size() < 2 && !last) return used;
      if (!GzipMagic(rest)) {
        done_ = true;
        return used;
      }
      member_ended_ = false;
      if (inflateReset(&z) != Z_OK) return fail("cannot be inflated");
    }
    z.next_in = const_cast<Bytef*>(rest.data());
    z.avail_in = static_cast<uInt>(rest.size() < UINT_MAX ? rest.size() : UINT_MAX);
    z.next_out = z_->chunk.data();
    z.avail_out = static_cast<uInt>(z_->chunk.size());
    const uInt avail_before = z.avail_in;
    const int rc = inflate(&z, Z_NO_FLUSH);
    used += avail_before - z.avail_in;
    const std::size_t produced = z_->chunk.size() - z.avail_out;
    if (out_ + produced > limit_) return fail("inflates to more than " + std::to_string(limit_ >> 20) + " MB");
    out_ += produced;
    given += produced;
    if (produced > 0) put(std::span<const std::uint8_t>(z_->chunk.data(), produced));
    if (rc == Z_STREAM_END) {
      member_ended_ = true;
      continue;
    }
    if (rc == Z_BUF_ERROR && used == in.size() && produced == 0) {
      if (!last) return used;  // wants the next bytes
      return fail("is not a complete gzip file: it ends inside its compressed data");
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR)
      return fail(std::string("is not a readable gzip file: ") + (z.msg ? z.msg : "damaged data"));
  }
  return used;
}

}  // namespace kvt::xplane
