#pragma once
// What kvtdb says about a command line it cannot follow: the first word it
// does not know, as GNU tools say it, and the usage line of the command.
#include <string>
#include <vector>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace kvt::cli {

// "unknown command 'bogus'", "unknown option '--bogus'"; empty when every
// word of `args` (in command line order) is known.
std::string UnknownWord(const CLI::App& app, const std::vector<std::string>& args);

// "Usage: kvtdb dump [OPTIONS] FILE" for the command `args` name.
std::string UsageLine(const CLI::App& app, const std::vector<std::string>& args);

// Prints the problem, the usage line and where help is to stderr; the exit
// status of a usage error.
int ReportUsageError(const CLI::App& app, const std::vector<std::string>& args, const CLI::ParseError& error);

}  // namespace kvt::cli
