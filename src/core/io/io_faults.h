#pragma once
// File operations that fail on purpose, for tests: the n-th call of a kind,
// or the n-th of all, fails with a chosen error (EIO, ENOSPC, EACCES), or
// the program stops there to be killed. Outside the tests there is no such
// object; each operation then only tests a null pointer.
#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

enum class IoCall { Open, Read, Write, Sync, Rename, Link };
inline constexpr std::size_t kIoCallKinds = 6;

const char* IoCallName(IoCall call);

struct IoFault {
  std::optional<IoCall> call;  // none: the calls of every kind count
  long at = 0;                 // the counted call that fails, from 1; 0: none fails
  int error = EIO;
  bool lasting = false;  // every counted call after it fails too, as on a full disk
  std::string file;      // set: only calls on a file of that name (in any letter case) count
};

struct IoCallSeen {
  IoCall call;
  std::string file;  // the name, without its folder
};

class IoFaults {
 public:
  IoFaults() = default;
  explicit IoFaults(IoFault fault) : fault_(std::move(fault)) {}
  // The call that would fail runs `stop` instead and goes on unharmed (the
  // kill tests stop the program there).
  using Stop = std::function<void(const IoCallSeen& call)>;
  IoFaults(IoFault fault, Stop stop) : fault_(std::move(fault)), stop_(std::move(stop)) {}

  // Counts the call; the error it is to fail with (errno is set to it), or 0.
  int Before(IoCall call, const std::filesystem::path& file);

  long calls() const { return static_cast<long>(seen_.size()); }
  long calls(IoCall call) const { return per_kind_[static_cast<std::size_t>(call)]; }
  int failed() const { return failed_; }
  const std::vector<IoCallSeen>& seen() const { return seen_; }

 private:
  IoFault fault_;
  Stop stop_;
  std::array<long, kIoCallKinds> per_kind_{};
  long counted_ = 0;
  int failed_ = 0;
  std::vector<IoCallSeen> seen_;
};

// What a file operation asks before its system call: 0 without a fault object.
inline int IoFaultBefore(IoFaults* faults, IoCall call, const std::filesystem::path& file) {
  return faults ? faults->Before(call, file) : 0;
}

}  // namespace kvt
