#include "commands.h"
#include "inspect_commands.h"

namespace kvt::cli {

int PreviewCommand(const AppState&, const std::string&, const std::string&) { return kExitFailed; }

}  // namespace kvt::cli
