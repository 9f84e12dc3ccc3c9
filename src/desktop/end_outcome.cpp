#include "end_outcome.h"

#include <algorithm>
#include <cctype>

#include "app/run_driver.h"
#include "window_texts.h"

namespace kvt::desktop {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view what, std::size_t from = 0) {
  for (std::size_t at = from; at + what.size() <= text.size(); ++at)
    if (SameIgnoringCase(text.substr(at, what.size()), what)) return at;
  return std::string_view::npos;
}

// Bytes of a multi-byte character count as letters, as in a name.
bool IsLetterOrNumber(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80) != 0; }

std::string Listed(const std::vector<std::string>& names) {
  if (names.size() == 1) return names.front();
  std::string text;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text + " and " + names.back();
}

}  // namespace

RunOutcome OutcomeOf(const std::string& run_name, const RunReport& report, const std::vector<std::string>& warnings,
                     bool late_cancel) {
  RunOutcome o;
  o.run_name = run_name;
  o.end = report.end;
  o.error = report.error;
  o.late_cancel = late_cancel;
  o.warnings = warnings.size();
  o.refusal = report.refusal;
  o.io_failures = report.io_failures;
  o.unwritten = UnwrittenDatabases(warnings);
  // The driver did not start the run: nothing was changed, nothing undone.
  if (report.error && (*report.error == kFolderBusy || *report.error == kSetUnfinished)) {
    o.end = RunEnd::Refused;
    o.refusal = *report.error;
    o.error.reset();
  }
  return o;
}

EndKind KindOf(const RunOutcome& o) {
  if (o.error) return EndKind::Error;
  if (o.end == RunEnd::Refused) return EndKind::Refused;
  if (o.end == RunEnd::Cancelled) return EndKind::Cancelled;
  if (o.io_failures > 0) return EndKind::Failed;
  if (o.late_cancel) return EndKind::LateCancel;
  return o.warnings > 0 ? EndKind::CompletedWithWarnings : EndKind::Completed;
}

EndIcon IconOf(EndKind kind) {
  switch (kind) {
    case EndKind::Completed:
      return EndIcon::Information;
    case EndKind::CompletedWithWarnings:
    case EndKind::LateCancel:
    case EndKind::Cancelled:
      return EndIcon::Warning;
    case EndKind::Refused:
    case EndKind::Failed:
    case EndKind::Error:
      return EndIcon::Critical;
  }
  return EndIcon::Information;
}

std::string EndText(const RunOutcome& o) {
  const std::string name = o.run_name.empty() ? std::string("update") : o.run_name;
  std::string text;
  switch (KindOf(o)) {
    case EndKind::Error:
      return "The " + name + " stopped on an error: " + *o.error +
             "\nIt was cancelled and the former databases have been restored.";
    case EndKind::Refused:
      if (o.refusal.empty()) return "The " + name + " was refused: nothing was changed.";
      return "The " + name + " was refused: " + o.refusal + "\nNothing was changed.";
    case EndKind::Failed:
      if (o.unwritten.empty())
        return "The " + name +
               " failed: not every file could be written.\nA database that could not be written keeps its former "
               "version.";
      return "The " + name + " failed: " + Listed(o.unwritten) + (o.unwritten.size() == 1 ? " was" : " were") +
             " not written.\nThe former " + (o.unwritten.size() == 1 ? "database is" : "databases are") + " kept.";
    case EndKind::Cancelled:
      return "The " + name + " was cancelled.\nThe former databases have been restored.";
    case EndKind::Completed:
    case EndKind::CompletedWithWarnings:
    case EndKind::LateCancel:
      text = "The " + name + " completed";
      if (o.warnings > 0)
        text += " with " + std::to_string(o.warnings) + (o.warnings == 1 ? " warning." : " warnings.");
      else
        text += ".";
      if (o.late_cancel)
        text +=
            "\nThe cancel came after the run's last check point and changed nothing: the new databases are in "
            "place.";
      return text;
  }
  return text;
}

std::vector<std::string> UnwrittenDatabases(const std::vector<std::string>& warnings) {
  static constexpr std::string_view kBefore = " /\\:,;'\"(";
  std::vector<std::string> names;
  for (const std::string& text : warnings) {
    if (FindIgnoringCase(text, "could not") == std::string::npos &&
        FindIgnoringCase(text, "cannot") == std::string::npos)
      continue;
    for (std::size_t at = FindIgnoringCase(text, ".kvt"); at != std::string::npos;
         at = FindIgnoringCase(text, ".kvt", at + 4)) {
      const std::size_t end = at + 4;
      if (end < text.size() && IsLetterOrNumber(text[end])) continue;
      std::size_t start = at;
      while (start > 0 && kBefore.find(text[start - 1]) == std::string_view::npos) --start;
      if (start == at) continue;
      const std::string base = text.substr(start, end - start);
      if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameIgnoringCase(n, base); }))
        names.push_back(base);
    }
  }
  return names;
}

std::string ShownFileName(const std::string& file, const std::vector<std::string>& folders) {
  for (std::string folder : folders) {
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    if (folder.empty()) continue;  // the root (no simulator folder chosen) would take every path
    if (file.size() < folder.size() || !SameIgnoringCase(std::string_view(file).substr(0, folder.size()), folder))
      continue;
    std::size_t rest = folder.size();
    // A neighbour ("FS9x") is not below the folder.
    if (rest >= file.size() || (file[rest] != '/' && file[rest] != '\\')) continue;
    while (rest < file.size() && (file[rest] == '/' || file[rest] == '\\')) ++rest;
    if (rest < file.size()) return file.substr(rest);
  }
  return file;
}

namespace {

bool LooksLikePathStart(std::string_view s, std::size_t at) {
  if (at >= s.size()) return false;
  if (s[at] == '/' || s[at] == '\\') return true;
  // A drive letter: C:\ or C:/
  return at + 2 < s.size() && std::isalpha(static_cast<unsigned char>(s[at])) && s[at + 1] == ':' &&
         (s[at + 2] == '\\' || s[at + 2] == '/');
}

// A bare file name with an extension: "airway.dat", "a.bgl".
bool IsFileName(std::string_view token) {
  auto dot = token.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == token.size()) return false;
  for (char c : token.substr(dot + 1))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return token.find(' ') == std::string_view::npos;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == ':')) s.remove_suffix(1);
  return s;
}

}  // namespace

WarningRow SplitWarning(std::string_view text) {
  // A path after the start or after a blank runs to the next ": " or the end.
  std::size_t start = std::string_view::npos;
  if (LooksLikePathStart(text, 0)) {
    start = 0;
  } else {
    for (std::size_t i = 1; i < text.size(); ++i)
      if (text[i - 1] == ' ' && LooksLikePathStart(text, i)) {
        start = i;
        break;
      }
  }
  if (start != std::string_view::npos) {
    std::size_t end = text.find(": ", start);
    std::string_view file = text.substr(start, end == std::string_view::npos ? end : end - start);
    std::string_view before = TrimEnd(text.substr(0, start));
    std::string_view after = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    std::string what(before);
    if (!what.empty() && !after.empty()) what += ": ";
    what += after;
    return {std::string(file), what};
  }
  // Otherwise a file name as the first word.
  std::size_t colon = text.find(": ");
  std::size_t blank = text.find(' ');
  if (colon != std::string_view::npos && colon < blank && IsFileName(text.substr(0, colon)))
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 2))};
  if (blank != std::string_view::npos && IsFileName(text.substr(0, blank)))
    return {std::string(text.substr(0, blank)), std::string(text)};
  return {std::string(), std::string(text)};
}

EndMessage MakeEndMessage(const RunOutcome& outcome, const std::vector<std::string>& warnings,
                          const std::string& log_path, bool log_exists, const std::vector<std::string>& folders) {
  EndMessage m;
  m.title = kDefaultTitle;
  m.icon = IconOf(KindOf(outcome));
  m.text = EndText(outcome);
  const bool has_log = !log_path.empty() && log_exists;
  m.log_line = has_log ? kRunLogLine + log_path : std::string(kNoRunLog);
  if (has_log) m.log_path = log_path;
  for (const std::string& w : warnings) {
    WarningRow row = SplitWarning(w);
    m.rows.push_back({ShownFileName(row.file, folders), row.file, row.what});
  }
  return m;
}

}  // namespace kvt::desktop
