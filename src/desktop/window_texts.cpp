#include "window_texts.h"

namespace kvt::desktop {

const char* ButtonText(Command button) {
  switch (button) {
    case Command::cmdWorld:
      return "Update  &Airports from Flight Simulator 2004";
    case Command::cmdAllDafif:
      return "&Update all Airways-Airspaces-Intersections-Sids-Stars-Navaids from old DAFIF File only";
    case Command::cmdXPlane:
      return "Update from &X-Plane Data\u2026";
    case Command::cmdUserWP:
      return "&Merge User Waypoint Databases";
    case Command::cmdMagVar:
      return "Update variation &grid";
    case Command::cmdMap:
      return "Map &View of the Databases";
    case Command::cmdCancel:
      return "&Cancel";
    case Command::cmdExit:
      return "&Exit";
    case Command::cmdHelp:
      return "&Help";
  }
  return "";
}

bool EnabledAtStart(Command button) {
  // The updates wait for start-up; Cancel for a run.
  return button != Command::cmdWorld && button != Command::cmdAllDafif && button != Command::cmdCancel;
}

const char* ButtonName(Command button) {
  switch (button) {
    case Command::cmdWorld:
      return "cmdWorld";
    case Command::cmdAllDafif:
      return "cmdAllDafif";
    case Command::cmdXPlane:
      return "cmdXPlane";
    case Command::cmdUserWP:
      return "cmdUserWP";
    case Command::cmdMagVar:
      return "cmdMagVar";
    case Command::cmdMap:
      return "cmdMap";
    case Command::cmdCancel:
      return "cmdCancel";
    case Command::cmdExit:
      return "cmdExit";
    case Command::cmdHelp:
      return "cmdHelp";
  }
  return "";
}

}  // namespace kvt::desktop
