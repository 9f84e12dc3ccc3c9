#include "io/io_faults.h"

#include <cerrno>

#include "io/platform/native_text.h"
#include "io/text.h"

namespace kvt {

const char* IoCallName(IoCall call) {
  switch (call) {
    case IoCall::Open:
      return "open";
    case IoCall::Read:
      return "read";
    case IoCall::Write:
      return "write";
    case IoCall::Sync:
      return "sync";
    case IoCall::Rename:
      return "rename";
    case IoCall::Link:
      return "link";
  }
  return "?";
}

int IoFaults::Before(IoCall call, const std::filesystem::path& file) {
  std::string name = platform::Utf8FromPath(file.filename());
  ++per_kind_[static_cast<std::size_t>(call)];
  const bool counts =
      (!fault_.call || *fault_.call == call) && (fault_.file.empty() || EqualsIgnoreCase(fault_.file, name));
  seen_.push_back({call, std::move(name)});
  if (!counts || fault_.at <= 0) return 0;
  ++counted_;
  if (counted_ < fault_.at || (counted_ > fault_.at && !fault_.lasting)) return 0;
  if (stop_) {
    stop_(seen_.back());
    return 0;
  }
  ++failed_;
  errno = fault_.error;
  return fault_.error;
}

}  // namespace kvt
