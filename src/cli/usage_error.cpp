#include "usage_error.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>

#include "commands.h"

namespace kvt::cli {

namespace {

// Options of a command are also taken after its subcommands.
const CLI::Option* FindOption(const CLI::App* command, const std::string& name) {
  for (; command != nullptr; command = command->get_parent())
    if (const CLI::Option* o = command->get_option_no_throw(name)) return o;
  return nullptr;
}

const CLI::App* FindSubcommand(const CLI::App& command, const std::string& name) {
  for (const CLI::App* sub : command.get_subcommands({}))
    if (sub->get_name() == name) return sub;
  return nullptr;
}

bool HasSubcommands(const CLI::App& command) { return !command.get_subcommands({}).empty(); }

std::size_t PositionalRoom(const CLI::App& command) {
  std::size_t room = 0;
  for (const CLI::Option* o : command.get_options())
    if (o->get_positional() && !o->nonpositional()) {
      const int n = o->get_items_expected_max();
      if (n >= CLI::detail::expected_max_vector_size) return std::numeric_limits<std::size_t>::max();
      room += static_cast<std::size_t>(n);
    }
  return room;
}

// "kvtdb userwp" for the usage and the messages.
std::string CommandPath(const CLI::App& command) {
  std::string path = command.get_name();
  for (const CLI::App* p = command.get_parent(); p != nullptr; p = p->get_parent()) path = p->get_name() + " " + path;
  return path;
}

struct Walk {
  const CLI::App* command = nullptr;  // the deepest command the words name
  std::string unknown;                // what is wrong with the first word not known, if any
};

Walk WalkArguments(const CLI::App& app, const std::vector<std::string>& args) {
  Walk w{&app, {}};
  std::size_t positionals = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") break;
    if (a.size() > 1 && a[0] == '-') {
      const std::size_t eq = a.find('=');
      std::string name = a.substr(0, eq);
      const CLI::Option* o = FindOption(w.command, name);
      bool value_attached = eq != std::string::npos;
      // "-ofile": a short option with its value.
      if (o == nullptr && name.size() > 2 && name[1] != '-') {
        o = FindOption(w.command, name.substr(0, 2));
        if (o != nullptr && o->get_items_expected_max() == 0) o = nullptr;
        if (o != nullptr) name = name.substr(0, 2), value_attached = true;
      }
      if (o == nullptr) {
        w.unknown = "unknown option '" + name + "'";
        return w;
      }
      if (!value_attached)
        for (int k = 0; k < o->get_items_expected_max() && i + 1 < args.size(); ++k) {
          const std::string& next = args[i + 1];
          if (next.size() > 1 && next[0] == '-') break;
          ++i;
        }
      continue;
    }
    if (HasSubcommands(*w.command)) {
      if (const CLI::App* sub = FindSubcommand(*w.command, a)) {
        w.command = sub;
        positionals = 0;
        continue;
      }
      const bool top = w.command->get_parent() == nullptr;
      w.unknown =
          "unknown command '" + (top ? a : CommandPath(*w.command).substr(app.get_name().size() + 1) + " " + a) + "'";
      return w;
    }
    if (++positionals > PositionalRoom(*w.command)) {
      w.unknown = "unexpected argument '" + a + "'";
      return w;
    }
  }
  return w;
}

// CLI11's own words for what it could not take, as the rest of kvtdb says things.
std::string ParserMessage(const CLI::App& command, const CLI::ParseError& error) {
  std::string text = error.what();
  if (text == "A subcommand is required") {
    std::string names;
    for (const CLI::App* sub : command.get_subcommands({})) names += (names.empty() ? "" : ", ") + sub->get_name();
    return command.get_parent() == nullptr ? "a command is required: one of " + names
                                           : "'" + command.get_name() + "' needs one of its commands: " + names;
  }
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && (text.size() < 2 || text[1] < 'A' || text[1] > 'Z'))
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

}  // namespace

std::string UnknownWord(const CLI::App& app, const std::vector<std::string>& args) {
  return WalkArguments(app, args).unknown;
}

std::string UsageLine(const CLI::App& app, const std::vector<std::string>& args) {
  const CLI::App& command = *WalkArguments(app, args).command;
  std::string line = "Usage: " + CommandPath(command) + " [OPTIONS]";
  if (HasSubcommands(command)) line += " COMMAND";
  for (const CLI::Option* o : command.get_options())
    if (o->get_positional() && !o->nonpositional()) {
      std::string name = o->get_name(true);
      if (o->get_items_expected_max() > 1) name += "...";
      line += o->get_required() ? " " + name : " [" + name + "]";
    }
  return line;
}

int ReportUsageError(const CLI::App& app, const std::vector<std::string>& args, const CLI::ParseError& error) {
  const Walk w = WalkArguments(app, args);
  const std::string problem = w.unknown.empty() ? ParserMessage(*w.command, error) : w.unknown;
  fmt::print(stderr, "{}: {}\n{}\nTry '{} --help' for more information.\n", app.get_name(), problem,
             UsageLine(app, args), CommandPath(*w.command));
  return kExitUsage;
}

}  // namespace kvt::cli
