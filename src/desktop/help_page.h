#pragma once
// The Help window's page, built into the program.
#include <string>
#include <string_view>

namespace kvt::desktop {

extern const char* const kHelpPageHtml;

// The page as plain text: headings, paragraphs and table rows on lines of
// their own, the tags gone, the entities undone.
std::string HelpPlainText(std::string_view html);

}  // namespace kvt::desktop
