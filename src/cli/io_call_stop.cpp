#include "io_call_stop.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "io/platform/stop_here.h"

namespace kvt::cli {

std::optional<IoFaults> IoCallStopFromEnvironment() {
  const char* value = std::getenv(kStopAtIoVariable);
  if (!value) return std::nullopt;
  const long at = std::strtol(value, nullptr, 10);
  IoFault fault;
  fault.at = at > 0 ? at : 0;
  return IoFaults(std::move(fault), [at](const IoCallSeen& call) {
    fmt::print(stderr, "kvtdb: stopped at I/O call {} ({} {})\n", at, IoCallName(call.call), call.file);
    std::fflush(stderr);
    platform::WaitToBeKilled();
  });
}

void ReportIoCalls(const std::optional<IoFaults>& stop) {
  if (stop) fmt::print(stderr, "kvtdb: {} I/O calls\n", stop->calls());
}

}  // namespace kvt::cli
