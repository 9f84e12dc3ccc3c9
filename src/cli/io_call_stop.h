#pragma once
// The kill tests' hold on kvtdb, set by no one else: KVTDB_TEST_STOP_AT_IO=n
// stops the program at its n-th file operation, after a line on stderr that
// says so ("kvtdb: stopped at I/O call n (rename Airport.kvt)"), for the test
// to kill it right there. With any value the program ends by saying how many
// file operations it made ("kvtdb: 812 I/O calls"); 0 stops at none.
#include <optional>

#include "io/io_faults.h"

namespace kvt::cli {

inline constexpr const char* kStopAtIoVariable = "KVTDB_TEST_STOP_AT_IO";

// None where the variable is not set.
std::optional<IoFaults> IoCallStopFromEnvironment();
// The count line, where there is a stop.
void ReportIoCalls(const std::optional<IoFaults>& stop);

}  // namespace kvt::cli
