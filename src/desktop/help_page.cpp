#include "help_page.h"

#include <cctype>

namespace kvt::desktop {

namespace {

std::string LowerName(std::string_view tag) {
  std::size_t at = tag.front() == '/' ? 1 : 0;
  std::string name;
  while (at < tag.size() && std::isalnum(static_cast<unsigned char>(tag[at])))
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[at++])));
  return name;
}

}  // namespace

std::string HelpPlainText(std::string_view html) {
  std::string out;
  bool in_title = false;
  bool blank = false;  // a blank is pending between words
  auto line = [&](int breaks) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    int have = 0;
    for (auto it = out.rbegin(); it != out.rend() && *it == '\n'; ++it) ++have;
    if (!out.empty())
      for (; have < breaks; ++have) out += '\n';
    blank = false;
  };
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t end = html.find('>', i);
      if (end == std::string_view::npos) break;
      const std::string_view tag = html.substr(i + 1, end - i - 1);
      const std::string name = tag.empty() ? std::string() : LowerName(tag);
      const bool closing = !tag.empty() && tag.front() == '/';
      if (name == "title") in_title = !closing;
      if (name == "h2" || name == "h3" || name == "p" || name == "dl" || name == "table") line(2);
      if (name == "dt" || name == "tr" || name == "br") line(1);
      if (name == "dd" && !closing) {
        line(1);
        out += "    ";
      }
      if (name == "td" && !closing && !out.empty() && out.back() != '\n') out += "  ";
      i = end;
      continue;
    }
    if (in_title) continue;
    if (std::isspace(static_cast<unsigned char>(c))) {
      blank = !out.empty() && out.back() != '\n' && out.back() != ' ';
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    if (c == '&') {
      const std::size_t end = html.find(';', i);
      const std::string_view entity = end == std::string_view::npos ? std::string_view() : html.substr(i, end - i + 1);
      const char* plain = entity == "&amp;"    ? "&"
                          : entity == "&lt;"   ? "<"
                          : entity == "&gt;"   ? ">"
                          : entity == "&quot;" ? "\""
                          : entity == "&nbsp;" ? " "
                                               : nullptr;
      if (plain) {
        out += plain;
        i = end;
        continue;
      }
    }
    out += c;
  }
  line(1);
  return out;
}

}  // namespace kvt::desktop
