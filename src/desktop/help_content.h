#pragma once
// What the Help window shows.
#include <string>

namespace kvt::desktop {

struct HelpContent {
  std::string title;
  // "Program folder: ..." above the page; empty: no such line.
  std::string program_folder_line;
  std::string html;  // the page, for a view that shows HTML
  std::string text;  // the same page as plain text, for one that does not
};

}  // namespace kvt::desktop
