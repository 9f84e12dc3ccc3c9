#pragma once
// Dialogs and message boxes open centred over the window they belong to,
// kept within the work area of that window's monitor.
#include "win_system.h"

namespace kvt::win32 {

// Centres `window` over `owner` (the monitor's work area without one).
void CentreOver(HWND window, HWND owner);

// While it lives, the message boxes this thread opens are centred over their
// owners (MessageBox itself centres on the screen).
class CentredMessageBoxes {
 public:
  CentredMessageBoxes();
  ~CentredMessageBoxes();
  CentredMessageBoxes(const CentredMessageBoxes&) = delete;
  CentredMessageBoxes& operator=(const CentredMessageBoxes&) = delete;

 private:
  HHOOK hook_;
};

// Pixels of `dialog_units` horizontal and vertical dialog units of a dialog.
int DialogUnitsX(HWND dialog, int units);
int DialogUnitsY(HWND dialog, int units);

}  // namespace kvt::win32
