#pragma once
// The Cancel button: a question, then the cancel action of every set flag.
namespace kvt {

struct AppState;
class Ui;

inline constexpr const char* kCancelQuestion =
    "WARNING!\rCancelling this process will restore the old database files!\rDo you wish to cancel this process?";

// Asks the question, hides the bar, and on Yes runs the cancel actions.
// True when the cancel was confirmed.
bool cmdCancel(AppState& state, Ui& ui);
// Each running update undoes what it began.
void RunCancelActions(AppState& state);

}  // namespace kvt
