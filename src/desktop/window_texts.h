#pragma once
// Every text the window shows, in one place for every view. '&' marks a
// mnemonic; lines end in '\n'.
#include "command.h"

namespace kvt::desktop {

// --- frmMain
inline const char* const kWindowTitle = "Korvanta Database Manager";
// Title of the message boxes that set none.
inline const char* const kDefaultTitle = "Korvanta Database Manager";
inline const char* const kIntroText = "Korvanta 7.73";
inline const char* const kCaptionText = "Database Manager for FS2004";
inline const char* const kBuildText = "Copyright (C) the Korvanta authors (Build: 191106)";
inline const char* const kExplainText =
    "This program reads Flight Simulator's Airport and Facility Data files"
    " as well as DAFIF files and updates the Korvanta databases."
    " Run this program after you have installed new scenery files or if"
    " you have downloaded new DAFIF files.";
inline const char* const kAskForFolder = "Please specify path for FS2004 manually!";
inline const char* const kXPlaneFolderTitle = "Folder of the X-Plane navigation data";

// The button's label, and whether it is enabled before start-up.
const char* ButtonText(Command button);
bool EnabledAtStart(Command button);
// The control name of the button ("cmdWorld").
const char* ButtonName(Command button);

// --- GetPath
inline const char* const kFolderDialogTitle = "Database Manager - Flight Simulator Path";
inline const char* const kFolderNameLabel = "Flight Simulator Path:";
inline const char* const kInvalidPathText = "Invalid path!!! Choose different path!!!";
inline const char* const kFolderOkText = "&OK";
inline const char* const kFolderCancelText = "C&ancel";
inline const char* const kHomeDriveSuffix = "  (home)";

// --- the end message
inline const char* const kShowDetails = "&Details...";
inline const char* const kHideDetails = "Hide &Details";
inline const char* const kOpenLogText = "Open Run &Log";
inline const char* const kEndOkText = "OK";
inline const char* const kFileColumn = "File";
inline const char* const kWhatColumn = "What happened";
inline const char* const kRunLogLine = "Run log: ";
inline const char* const kNoRunLog = "This run wrote no run log.";
// The run log in a text window.
inline const char* const kLogViewTitle = "Run log - ";

// --- frmUserWP (the merge's own words are app/userwp_messages.h's)
inline const char* const kMergeDialogTitle = "Korvanta - User Waypoints";
inline const char* const kSelectFileToMerge = "Select file to be merged with User Waypoint Database!";
inline const char* const kPleaseSelectFile = "Please select file to be merged";
inline const char* const kMergeOkText = "&OK";
inline const char* const kMergeCancelText = "&Cancel";

// --- frmMapView
inline const char* const kMapTitle = "Map View";
inline const char* const kShowAllText = "Show &all";
inline const char* const kMapReading = "Reading the databases...";
inline const char* const kMapEmpty = "Nothing to draw: the Database folder holds no database yet.";

// --- HelpBox
inline const char* const kHelpTitle = "Korvanta Database Manager - Help";
inline const char* const kProgramFolderLine = "Program folder: ";

}  // namespace kvt::desktop
