#pragma once
// The bash completion and the manual page's options and commands, written
// from the command line's own description so that every option is in them.
#include <string>

namespace CLI {
class App;
}

namespace kvt::cli {

// Type names of values that complete from a list rather than from files.
inline constexpr const char* kDatabaseType = "DATABASE";  // a name from the Database folder's set
inline constexpr const char* kUserFileType = "UDB";       // a file that `userwp list` prints

std::string BashCompletion(const CLI::App& app);
// The OPTIONS and COMMANDS sections, in man(7) markup.
std::string ManPageSections(const CLI::App& app);

// `kind` "bash" or "man" to standard output; the exit status.
int PrintDocs(const CLI::App& app, const std::string& kind);

}  // namespace kvt::cli
