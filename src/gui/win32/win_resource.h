#pragma once
// The resources of kvtdbmanager.exe: its icon, its dialogs and their
// controls. The window's tests drive the controls by these numbers.

#define IDI_KVTDBMANAGER 1

// frmMain
#define IDD_MAIN 100
#define IDC_INTRO1LABEL 101
#define IDC_LABEL1 102
#define IDC_BUILD 103
#define IDC_LBLEXPLAIN 104
#define IDC_SHOWBAR 105
#define IDC_CMDWORLD 110
#define IDC_CMDALLDAFIF 111
#define IDC_CMDXPLANE 112
#define IDC_CMDUSERWP 113
#define IDC_CMDMAGVAR 114
#define IDC_CMDMAP 115
#define IDC_CMDCANCEL 116
#define IDC_CMDEXIT 117
#define IDC_CMDHELP 118

// GetPath
#define IDD_GETPATH 200
#define IDC_SFPANEL 201
#define IDC_NAMELABEL 202
#define IDC_LBLFSPATH 203
#define IDC_DRVFS 204
#define IDC_DIRFS 205
#define IDC_LBLINVALIDPATH 206

// frmUserWP
#define IDD_USERWP 300
#define IDC_LBLMESSAGE 301
#define IDC_LSTUSERFILE 302

// The end message of a run
#define IDD_ENDMESSAGE 400
#define IDC_ENDICON 401
#define IDC_ENDTEXT 402
#define IDC_RUNLOG 403
#define IDC_LSTWARNINGS 404
#define IDC_CMDDETAILS 405
#define IDC_CMDOPENLOG 406

// Help
#define IDD_HELP 500
#define IDC_PROGRAMFOLDER 501
#define IDC_HELPTEXT 502

// Map view
#define IDD_MAPVIEW 600
#define IDC_MAP 601
#define IDC_SHOWALL 602
#define IDC_MAPNOTE 603
#define IDC_LAYER0 610  // one check box per layer from here

// The window class of frmMain, by which the tests find it.
#define KVT_MAIN_CLASS L"KorvantaDatabaseManager"
#define KVT_MAP_CLASS L"KorvantaMap"
