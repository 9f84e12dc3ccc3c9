#include "end_message.h"

#include <cctype>

#include "texts.h"

namespace kvt::gui {

EndKind KindOf(const RunOutcome& o) {
  if (o.error) return EndKind::Failed;
  if (o.end == RunEnd::Cancelled) return EndKind::Cancelled;
  return o.warnings > 0 ? EndKind::CompletedWithWarnings : EndKind::Completed;
}

QString EndText(const RunOutcome& o) {
  const QString name = o.run_name.isEmpty() ? QString("update") : o.run_name;
  QString text;
  switch (KindOf(o)) {
    case EndKind::Failed:
      return "The " + name + " stopped on an error: " + FromBytes(*o.error) +
             "\nIt was cancelled and the former databases have been restored.";
    case EndKind::Cancelled:
      return "The " + name + " was cancelled.\nThe former databases have been restored.";
    case EndKind::Completed:
    case EndKind::CompletedWithWarnings:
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
