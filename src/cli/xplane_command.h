#pragma once
// kvtdb xplane DIR: the navaid, fix and airway databases from X-Plane
// navigation files.
#include <string>

namespace kvt {
struct AppState;
}

namespace kvt::cli {

class TerminalUi;

int RunXPlane(AppState& state, TerminalUi& ui, const std::string& folder);

}  // namespace kvt::cli
