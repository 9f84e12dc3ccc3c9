#include "end_message.h"

#include <cctype>

#include "app/run_driver.h"
#include "texts.h"

namespace kvt::gui {

RunOutcome OutcomeOf(const QString& run_name, const RunReport& report, const std::vector<std::string>& warnings,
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

namespace {

QString Listed(const QStringList& names) {
  if (names.size() == 1) return names.front();
  return names.mid(0, names.size() - 1).join(", ") + " and " + names.back();
}

}  // namespace

QString EndText(const RunOutcome& o) {
  const QString name = o.run_name.isEmpty() ? QString("update") : o.run_name;
  QString text;
  switch (KindOf(o)) {
    case EndKind::Error:
      return "The " + name + " stopped on an error: " + FromBytes(*o.error) +
             "\nIt was cancelled and the former databases have been restored.";
    case EndKind::Refused:
      if (o.refusal.empty()) return "The " + name + " was refused: nothing was changed.";
      return "The " + name + " was refused: " + FromBytes(o.refusal) + "\nNothing was changed.";
    case EndKind::Failed:
      if (o.unwritten.isEmpty())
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
        text += QString(" with %1 warning%2.").arg(o.warnings).arg(o.warnings == 1 ? "" : "s");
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

QStringList UnwrittenDatabases(const std::vector<std::string>& warnings) {
  QStringList names;
  for (const auto& w : warnings) {
    const QString text = FromBytes(w);
    if (!text.contains("could not", Qt::CaseInsensitive) && !text.contains("cannot", Qt::CaseInsensitive)) continue;
    for (qsizetype at = text.indexOf(".kvt", 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(".kvt", at + 4, Qt::CaseInsensitive)) {
      const qsizetype end = at + 4;
      if (end < text.size() && text[end].isLetterOrNumber()) continue;
      qsizetype start = at;
      while (start > 0 && !QString(" /\\:,;'\"(").contains(text[start - 1])) --start;
      if (start == at) continue;
      const QString base = text.mid(start, end - start);
      if (!names.contains(base, Qt::CaseInsensitive)) names.push_back(base);
    }
  }
  return names;
}

QString ShownFileName(const QString& file, const QStringList& folders) {
  for (QString folder : folders) {
    while (folder.endsWith('/') || folder.endsWith('\\')) folder.chop(1);
    if (folder.isEmpty()) continue;  // the root (no simulator folder chosen) would take every path
    if (!file.startsWith(folder, Qt::CaseInsensitive)) continue;
    qsizetype rest = folder.size();
    // A neighbour ("FS9x") is not below the folder.
    if (rest >= file.size() || (file[rest] != '/' && file[rest] != '\\')) continue;
    while (rest < file.size() && (file[rest] == '/' || file[rest] == '\\')) ++rest;
    if (rest < file.size()) return file.mid(rest);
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
    return {FromBytes(file), FromBytes(what)};
  }
  // Otherwise a file name as the first word.
  std::size_t colon = text.find(": ");
  std::size_t blank = text.find(' ');
  if (colon != std::string_view::npos && colon < blank && IsFileName(text.substr(0, colon)))
    return {FromBytes(text.substr(0, colon)), FromBytes(text.substr(colon + 2))};
  if (blank != std::string_view::npos && IsFileName(text.substr(0, blank)))
    return {FromBytes(text.substr(0, blank)), FromBytes(text)};
  return {QString(), FromBytes(text)};
}

}  // namespace kvt::gui
