#pragma once
// Inflates gzip members one after another as their bytes come: a large .gz
// file is read and inflated a block at a time, never held whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace kvt::xplane {

class GunzipStream {
 public:
  // More than `limit` bytes out is refused: a small file cannot claim the
  // memory of the machine.
  explicit GunzipStream(std::size_t limit);
  ~GunzipStream();
  GunzipStream(const GunzipStream&) = delete;
  GunzipStream& operator=(const GunzipStream&) = delete;

  // Inflates from the start of `in` (the input not yet used), handing the
  // bytes out to `put` a chunk at a time, until `budget` bytes are out, the
  // input is used up (unless `last`: no bytes follow these), the end or an
  // error. Gives how many bytes of `in` it used.
  std::size_t Step(std::span<const std::uint8_t> in, bool last, std::size_t budget,
                   const std::function<void(std::span<const std::uint8_t>)>& put);

  bool done() const { return done_; }
  // Empty while all is well, else why not ("is not a complete gzip file: ...").
  const std::string& error() const { return error_; }

 private:
  struct Zlib;
  std::unique_ptr<Zlib> z_;
  std::size_t limit_;
  std::size_t out_ = 0;
  bool started_ = false;       // the first member's magic was seen
  bool member_ended_ = false;  // another member may follow
  bool done_ = false;
  std::string error_;
};

}  // namespace kvt::xplane
