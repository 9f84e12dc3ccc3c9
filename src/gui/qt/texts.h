#pragma once
// Byte texts of the core (file names, titles from scenery.cfg, records) on
// the screen, and folder texts back to the core.
#include <QString>

#include <string>
#include <string_view>

namespace kvt::gui {

// UTF-8 when the bytes are valid UTF-8 (names on this platform), otherwise
// single-byte text as the simulator's files hold it.
QString FromBytes(std::string_view bytes);
// A folder path of the file system as the core's path text.
std::string PathText(const QString& path);
QString FromPathText(std::string_view text);

}  // namespace kvt::gui
