#pragma once
// kvtdb dump, diff and preview: what the databases hold, what changed since
// the last run, and a map of them. Exit status as for the other commands.
#include <string>
#include <vector>

namespace kvt {
struct AppState;
}

namespace kvt::cli {

int DumpCommand(const std::string& file, const std::string& format, const std::string& out);
// With `files` (OLD, NEW) those two; otherwise each database of the Database
// folder (or those named) against its backup.
int DiffCommand(const AppState& state, const std::vector<std::string>& names, const std::vector<std::string>& files,
                bool details);
// `layers`: layer ids separated by commas (empty: all); `size`: WIDTHxHEIGHT (empty: the default).
int PreviewCommand(const AppState& state, const std::string& bbox, const std::string& out, const std::string& layers,
                   const std::string& size);

}  // namespace kvt::cli
