#include "command_docs.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "commands.h"
#include "readback/database_kind.h"

namespace kvt::cli {

namespace {

struct Command {
  std::string path;  // "" for the program itself, "userwp merge"
  const CLI::App* app;
};

void Collect(const CLI::App& app, const std::string& path, std::vector<Command>& out) {
  out.push_back({path, &app});
  for (const CLI::App* sub : app.get_subcommands({}))
    Collect(*sub, path.empty() ? sub->get_name() : path + " " + sub->get_name(), out);
}

std::vector<Command> Commands(const CLI::App& app) {
  std::vector<Command> out;
  Collect(app, "", out);
  return out;
}

bool IsPositional(const CLI::Option& o) { return o.get_positional() && !o.nonpositional(); }

std::vector<std::string> Names(const CLI::Option& o) {
  std::vector<std::string> names;
  for (const std::string& s : o.get_snames()) names.push_back("-" + s);
  for (const std::string& l : o.get_lnames()) names.push_back("--" + l);
  return names;
}

// "TEXT:{csv,json}" gives csv and json.
std::vector<std::string> Choices(const CLI::Option& o) {
  const std::string type = o.get_type_name();
  std::vector<std::string> out;
  const std::size_t open = type.find('{'), close = type.rfind('}');
  if (open == std::string::npos || close == std::string::npos || close < open) return out;
  std::string item;
  for (char c : type.substr(open + 1, close - open - 1)) {
    if (c == ',') {
      out.push_back(item), item.clear();
    } else if (c != ' ') {
      item += c;
    }
  }
  if (!item.empty()) out.push_back(item);
  return out;
}

std::string Join(const std::vector<std::string>& words, const char* between) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : between) + w;
  return out;
}

// The shell words that complete a value of `o`, or empty for none.
std::string ValueCompletion(const CLI::Option& o) {
  const std::vector<std::string> choices = Choices(o);
  if (!choices.empty()) return "COMPREPLY=($(compgen -W '" + Join(choices, " ") + "' -- \"$cur\"))";
  const std::string type = o.get_type_name();
  if (type == "DIR") return "_filedir -d";
  if (type == "FILE") return "_filedir";
  if (type == kDatabaseType) {
    std::vector<std::string> names;
    for (const auto& d : readback::kDatabases) names.push_back(d.file);
    return "COMPREPLY=($(compgen -W '" + Join(names, " ") + "' -- \"$cur\"))";
  }
  if (type == kUserFileType)
    return "COMPREPLY=($(compgen -W \"$(\"${words[0]}\" ${home:+--home \"$home\"} --quiet userwp list 2>/dev/null)\" "
           "-- \"$cur\"))";
  return "COMPREPLY=()";
}

// A case pattern for `option` given to `path` or to any command below it.
std::string Pattern(const std::string& path, const std::string& option) {
  if (path.empty()) return "*:" + option;
  return "'" + path + ":" + option + "' | '" + path + " '*':" + option + "'";
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

std::string BashCompletion(const CLI::App& app) {
  const std::vector<Command> commands = Commands(app);
  std::string value_options, value_actions, option_lists, word_lists, paths;
  for (const Command& c : commands) {
    std::vector<std::string> options;
    // The options of the command and of those above it (taken after it too).
    for (const CLI::App* a = c.app; a != nullptr; a = a->get_parent())
      for (const CLI::Option* o : a->get_options())
        if (!IsPositional(*o))
          for (const std::string& n : Names(*o))
            if (std::find(options.begin(), options.end(), n) == options.end()) options.push_back(n);
    for (const CLI::Option* o : c.app->get_options()) {
      if (IsPositional(*o) || o->get_items_expected_max() == 0) continue;
      for (const std::string& n : Names(*o)) {
        value_options +=
            fmt::format("      {}) value_of=$w left={} ;;\n", Pattern(c.path, n), o->get_items_expected_max());
        value_actions += fmt::format("      {}) {} ;;\n", Pattern(c.path, n), ValueCompletion(*o));
      }
    }
    option_lists += fmt::format("      {}) COMPREPLY=($(compgen -W '{}' -- \"$cur\")) ;;\n",
                                c.path.empty() ? "\"\"" : Quoted(c.path), Join(options, " "));
    if (!c.path.empty()) paths += (paths.empty() ? "" : " | ") + Quoted(c.path);
    std::vector<std::string> subs;
    for (const CLI::App* sub : c.app->get_subcommands({})) subs.push_back(sub->get_name());
    std::string words;
    if (!subs.empty()) {
      words = "COMPREPLY=($(compgen -W '" + Join(subs, " ") + "' -- \"$cur\"))";
    } else {
      // Positional values, one after the other.
      int before = 0;
      for (const CLI::Option* o : c.app->get_options()) {
        if (!IsPositional(*o)) continue;
        const int n = o->get_items_expected_max();
        words += fmt::format(
            "        if ((positional >= {}{})); then {}; return; fi\n", before,
            n >= CLI::detail::expected_max_vector_size ? std::string() : fmt::format(" && positional < {}", before + n),
            ValueCompletion(*o));
        before = n >= CLI::detail::expected_max_vector_size ? before : before + n;
      }
      if (!words.empty()) words = "\n" + words + "       ";
    }
    if (!words.empty()) word_lists += fmt::format("      {}) {} ;;\n", c.path.empty() ? "\"\"" : Quoted(c.path), words);
  }

  std::string s;
  s += "# bash completion for kvtdb                                  -*- shell-script -*-\n";
  s += "# Written by kvtdb itself from its command line description.\n\n";
  s += "_kvtdb() {\n";
  s += "  local cur prev words cword\n";
  s += "  _init_completion || return\n\n";
  s += "  # The command the words name, the option whose values come next, the\n";
  s += "  # positional arguments given and the program folder named.\n";
  s += "  local i w command=\"\" value_of=\"\" left=0 positional=0 home=\"\"\n";
  s += "  for ((i = 1; i < cword; i++)); do\n";
  s += "    w=${words[i]}\n";
  s += "    if ((left > 0)); then\n";
  s += "      [[ $value_of == --home ]] && home=$w\n";
  s += "      ((left--))\n";
  s += "      continue\n";
  s += "    fi\n";
  s += "    case \"$command:$w\" in\n";
  s += value_options;
  s += "      *:-*) ;;\n";
  s += "      *)\n";
  s += "        local next=${command:+$command }$w\n";
  s += "        case \"$next\" in\n";
  s += "          " + paths + ")\n";
  s += "            command=$next\n";
  s += "            positional=0\n";
  s += "            ;;\n";
  s += "          *) ((positional++)) ;;\n";
  s += "        esac\n";
  s += "        ;;\n";
  s += "    esac\n";
  s += "  done\n\n";
  s += "  if ((left > 0)); then\n";
  s += "    case \"$command:$value_of\" in\n";
  s += value_actions;
  s += "    esac\n";
  s += "    return\n";
  s += "  fi\n";
  s += "  if [[ $cur == -* ]]; then\n";
  s += "    case \"$command\" in\n";
  s += option_lists;
  s += "    esac\n";
  s += "    return\n";
  s += "  fi\n";
  s += "  case \"$command\" in\n";
  s += word_lists;
  s += "  esac\n";
  s += "} &&\n";
  s += "  complete -F _kvtdb kvtdb\n";
  return s;
}

namespace {

// Text as man(7) shows it: hyphens as minus signs, backslashes kept, no
// line taken for a request.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '-')
      out += "\\-";
    else if (c == '\\')
      out += "\\e";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string ValueName(const CLI::Option& o) {
  std::string type = o.get_type_name();
  if (!Choices(o).empty()) return "{" + Join(Choices(o), ",") + "}";
  if (type == "TEXT" || type.empty()) type = "VALUE";
  std::string one = "\\fI" + Roff(type) + "\\fR";
  std::string all = one;
  for (int k = 1; k < o.get_items_expected_max(); ++k) all += " " + one;
  return all;
}

std::string OptionTag(const CLI::Option& o) {
  std::vector<std::string> names;
  for (const std::string& n : Names(o)) names.push_back("\\fB" + Roff(n) + "\\fR");
  std::string tag = Join(names, ", ");
  if (o.get_items_expected_max() > 0) tag += " " + ValueName(o);
  return tag;
}

void OptionEntries(const CLI::App& app, std::string& s) {
  for (const CLI::Option* o : app.get_options()) {
    // Every command's --help is said once, among the program's options.
    if (IsPositional(*o) || (app.get_parent() != nullptr && o == app.get_help_ptr())) continue;
    std::string description = o->get_description();
    if (!description.empty() && description.back() != '.') description += '.';
    s += ".TP\n" + OptionTag(*o) + "\n" + Roff(description) + "\n";
  }
}

}  // namespace

std::string ManPageSections(const CLI::App& app) {
  std::string s = ".SH OPTIONS\nThese are taken before or after the command.\n";
  OptionEntries(app, s);
  s += ".SH COMMANDS\n";
  for (const Command& c : Commands(app)) {
    if (c.path.empty() || !c.app->get_subcommands({}).empty()) continue;
    std::string tag = "\\fB" + Roff(c.path) + "\\fR";
    bool has_options = false;
    for (const CLI::Option* o : c.app->get_options()) {
      if (!IsPositional(*o)) {
        has_options = has_options || o != c.app->get_help_ptr();
        continue;
      }
      std::string name = "\\fI" + Roff(o->get_name(true)) + "\\fR";
      if (o->get_items_expected_max() > 1) name += " ...";
      tag += o->get_required() ? " " + name : " [" + name + "]";
    }
    if (has_options) tag += " [\\fIOPTIONS\\fR]";
    s += ".TP\n" + tag + "\n" + Roff(c.app->get_description()) + ".\n";
    std::string positionals;
    for (const CLI::Option* o : c.app->get_options())
      if (IsPositional(*o) && !o->get_description().empty())
        positionals += (positionals.empty() ? "" : " ") +
                       ("\\fI" + Roff(o->get_name(true)) + "\\fR: " + Roff(o->get_description()) + ".");
    if (!positionals.empty()) s += ".br\n" + positionals + "\n";
    if (has_options) {
      s += ".RS\n";
      OptionEntries(*c.app, s);
      s += ".RE\n";
    }
  }
  return s;
}

int PrintDocs(const CLI::App& app, const std::string& kind) {
  if (kind == "bash") {
    std::fputs(BashCompletion(app).c_str(), stdout);
  } else if (kind == "man") {
    std::fputs(ManPageSections(app).c_str(), stdout);
  } else {
    std::fprintf(stderr, "kvtdb: --print-docs takes bash or man\n");
    return kExitUsage;
  }
  return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace kvt::cli
