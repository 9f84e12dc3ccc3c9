#pragma once
// kvtdb dump, diff and preview: what the databases hold, what changed since
// the last run, and a map of them. Exit status as for the other commands.
#include <string>
#include <vector>

namespace kvt {
struct AppState;
}

namespace kvt::cli {

// `out` "-" or empty: standard output. The count line is left out when quiet.
int DumpCommand(const std::string& file, const std::string& format, const std::string& out, bool quiet);

struct DiffOptions {
  std::vector<std::string> names;
  std::vector<std::string> files;  // OLD NEW, or none
  bool details = false;
  bool json = false;
};
// With `files` (OLD, NEW) those two; otherwise each database of the Database
// folder (or those named) against its backup. Exit status as diff(1) gives
// it: 0 all the same, 1 something differs, 2 an error.
int DiffCommand(const AppState& state, const DiffOptions& options);
// `layers`: layer ids separated by commas (empty: all); `size`: WIDTHxHEIGHT (empty: the default).
int PreviewCommand(const AppState& state, const std::string& bbox, const std::string& out, const std::string& layers,
                   const std::string& size, bool quiet);

}  // namespace kvt::cli
