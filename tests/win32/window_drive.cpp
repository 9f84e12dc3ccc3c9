// Drives kvtdbmanager.exe from outside, as a user would: it starts the
// program in its program folder, finds its windows, presses their buttons
// and keys and answers the message boxes, and reports what they said.
//   kvtdbmanager_drive fixture DATABASE_FOLDER   writes the merge fixture
//   kvtdbmanager_drive run KVTDBMANAGER_EXE      the sample driven through the window
//   kvtdbmanager_drive airports KVTDBMANAGER_EXE the airport update alone
//   kvtdbmanager_drive cancel KVTDBMANAGER_EXE   an airport update cancelled
//   kvtdbmanager_drive world SIMULATOR_FOLDER    writes a world-size scenery
//   kvtdbmanager_drive program KVTDBMANAGER_EXE VERSION  what the file holds
// The drive: Enter accepts the simulator folder dialog, Alt+A runs the
// airport update, the DAFIF button the DAFIF update, the merge dialog merges
// Friends.udb, Alt+E ends the program. Each end message's text is printed
// as "END <text>", the status line after it as "STATUS <text>".
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "support/udb_builder.h"
#include "support/world_scenery.h"
#include "win_resource.h"

namespace {

struct Driven {
  PROCESS_INFORMATION process{};
  HWND main = nullptr;
};

// Ends the drive: the program too, which would otherwise hold the test's
// output open.
[[noreturn]] void Fail(const Driven& s, const char* what) {
  std::fprintf(stderr, "FAILED: %s\n", what);
  std::fflush(stderr);
  if (s.process.hProcess) TerminateProcess(s.process.hProcess, 3);
  std::exit(1);
}

std::string Narrow(const std::wstring& w) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// A control's text, asked of its own process.
std::wstring TextOf(HWND window) {
  const auto n = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
  SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// Lines joined by one blank.
std::string OneLine(const std::wstring& text) {
  std::wstring line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    line += text[i] == L'\r' || text[i] == L'\n' ? L' ' : text[i];
  }
  return Narrow(line);
}

// The visible top-level window of the program with this class and title
// (null: any), other than `except`.
HWND FindWindowOf(const Driven& s, const wchar_t* cls, const wchar_t* title, HWND except = nullptr) {
  struct Search {
    DWORD pid;
    const wchar_t* cls;
    const wchar_t* title;
    HWND except;
    HWND found;
  } search{s.process.dwProcessId, cls, title, except, nullptr};
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto& q = *reinterpret_cast<Search*>(p);
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        if (pid != q.pid || w == q.except || !IsWindowVisible(w)) return TRUE;
        wchar_t name[64] = {};
        GetClassNameW(w, name, 64);
        if (q.cls && std::wcscmp(name, q.cls) != 0) return TRUE;
        if (q.title && TextOf(w) != q.title) return TRUE;
        q.found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Waits until `ready` holds: it looks again every tenth of a second, and at
// once when the program ends. (Wine tells another process of a window's
// creation and focus only, not of its showing, closing or new state, so no
// event can say when to look.) A program that ends or never gets there fails
// the drive.
void WaitFor(const Driven& s, const char* what, const std::function<bool()>& ready) {
  const ULONGLONG give_up = GetTickCount64() + 120000;
  while (!ready()) {
    if (GetTickCount64() > give_up) Fail(s, what);
    if (WaitForSingleObject(s.process.hProcess, 100) == WAIT_OBJECT_0) {
      if (ready()) return;
      std::fprintf(stderr, "the program ended while waiting for: %s\n", what);
      Fail(s, what);
    }
  }
}

HWND WaitForWindow(const Driven& s, const wchar_t* cls, const wchar_t* title, const char* what) {
  HWND found = nullptr;
  WaitFor(s, what, [&] { return (found = FindWindowOf(s, cls, title, s.main)) != nullptr; });
  return found;
}

// The main window takes input again: no dialog of the program over it.
void WaitUntilIdle(const Driven& s, const char* what) {
  WaitFor(s, what, [&] { return IsWindowEnabled(s.main) && !FindWindowOf(s, L"#32770", nullptr, s.main); });
}

// Keys as the keyboard gives them, to the window in front.
void Keys(HWND front, std::initializer_list<WORD> down_then_up) {
  SetForegroundWindow(front);
  std::vector<INPUT> in;
  for (WORD k : down_then_up) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = k;
    in.push_back(i);
  }
  for (auto it = down_then_up.end(); it != down_then_up.begin();) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = *--it;
    i.ki.dwFlags = KEYEVENTF_KEYUP;
    in.push_back(i);
  }
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

// A button pressed as a click does; posted, as the click may open a modal
// dialog that would hold a sent message.
void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

// The end message of a run: printed, then closed with Enter.
void AnswerEndMessage(const Driven& s, const char* what) {
  HWND end = nullptr;
  WaitFor(s, what, [&] {
    end = FindWindowOf(s, L"#32770", nullptr, s.main);
    return end && GetDlgItem(end, IDC_ENDTEXT);
  });
  std::printf("END %s\n", OneLine(TextOf(GetDlgItem(end, IDC_ENDTEXT))).c_str());
  std::printf("LOG %s\n", OneLine(TextOf(GetDlgItem(end, IDC_RUNLOG))).c_str());
  Keys(end, {VK_RETURN});
  WaitUntilIdle(s, "the end message to close");
  std::printf("STATUS %s\n", OneLine(TextOf(GetDlgItem(s.main, IDC_LBLEXPLAIN))).c_str());
  std::fflush(stdout);
}

// The DAFIF update by its button, then the merge of Friends.udb by the
// keyboard.
void DafifAndMerge(const Driven& s) {
  if (!IsWindowEnabled(GetDlgItem(s.main, IDC_CMDALLDAFIF))) Fail(s, "the DAFIF update is not available");
  Click(GetDlgItem(s.main, IDC_CMDALLDAFIF));
  AnswerEndMessage(s, "the DAFIF update's end message");

  // The merge: Friends.udb is the third file listed (Broken, Club, Friends).
  Click(GetDlgItem(s.main, IDC_CMDUSERWP));
  const HWND merge = WaitForWindow(s, L"#32770", L"Korvanta - User Waypoints", "the merge dialog");
  std::printf("MERGE %s\n", OneLine(TextOf(GetDlgItem(merge, IDC_LBLMESSAGE))).c_str());
  Keys(merge, {VK_DOWN});
  Keys(merge, {VK_DOWN});
  Keys(merge, {VK_DOWN});
  Keys(merge, {VK_RETURN});
  const HWND merged = WaitForWindow(s, L"#32770", L"Database Manager", "the merge's message");
  for (HWND c = GetWindow(merged, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (GetDlgCtrlID(c) == 0xFFFF) std::printf("MERGED %s\n", OneLine(TextOf(c)).c_str());
  Keys(merged, {VK_RETURN});
  WaitFor(s, "the merge's message to close", [&] { return !IsWindow(merged) || !IsWindowVisible(merged); });
  // Escape closes the dialog.
  Keys(merge, {VK_ESCAPE});
  WaitUntilIdle(s, "the merge dialog to close");
}

// Starts the program and accepts the simulator folder dialog with Enter.
Driven Start(const wchar_t* exe) {
  Driven s;
  std::wstring command = L"\"" + std::wstring(exe) + L"\"";
  std::wstring folder(exe);
  folder.resize(folder.find_last_of(L"\\/"));
  STARTUPINFOW start{};
  start.cb = sizeof start;
  if (!CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &start, &s.process))
    Fail(s, "kvtdbmanager.exe does not start");

  WaitFor(s, "the main window", [&] { return (s.main = FindWindowOf(s, KVT_MAIN_CLASS, nullptr)) != nullptr; });
  std::printf("TITLE %s\n", OneLine(TextOf(s.main)).c_str());

  // The stored folder holds scenery.cfg: the folder dialog opens set to it.
  const HWND path = WaitForWindow(s, L"#32770", L"Database Manager - Flight Simulator Path", "the folder dialog");
  std::printf("FOLDER %s\n", OneLine(TextOf(GetDlgItem(path, IDC_LBLFSPATH))).c_str());
  if (IsWindowVisible(GetDlgItem(path, IDC_LBLINVALIDPATH))) Fail(s, "the stored folder is shown as invalid");
  Keys(path, {VK_RETURN});
  WaitUntilIdle(s, "the folder dialog to close");
  WaitFor(s, "OK to enable the airport update", [&] { return IsWindowEnabled(GetDlgItem(s.main, IDC_CMDWORLD)); });
  return s;
}

int End(const Driven& s) {
  Keys(s.main, {VK_MENU, 'E'});
  WaitForSingleObject(s.process.hProcess, 60000);
  DWORD code = 1;
  GetExitCodeProcess(s.process.hProcess, &code);
  std::printf("EXIT %lu\n", code);
  return code == 0 ? 0 : 1;
}

int DriveSample(const wchar_t* exe, bool airports_only) {
  const Driven s = Start(exe);
  Keys(s.main, {VK_MENU, 'A'});
  AnswerEndMessage(s, "the airport update's end message");
  if (IsWindowEnabled(GetDlgItem(s.main, IDC_CMDWORLD))) Fail(s, "the airport button is enabled after its run");
  if (!airports_only) DafifAndMerge(s);
  return End(s);
}

// Cancel while the airport update reads a world's scenery: the question with
// No as its default, Yes, and the end message of a cancelled run.
int DriveCancel(const wchar_t* exe) {
  const Driven s = Start(exe);
  // Both commands wait in the window's queue, in this order: the run starts,
  // and the window asks the question as soon as it takes the next message,
  // long before the run could pass its last check point. Waiting for Cancel
  // to be enabled instead would lean on how fast the run is.
  PostMessageW(s.main, WM_COMMAND, MAKEWPARAM(IDC_CMDWORLD, BN_CLICKED), 0);
  PostMessageW(s.main, WM_COMMAND, MAKEWPARAM(IDC_CMDCANCEL, BN_CLICKED), 0);
  // The run waits at its next check point while the question is open.
  HWND question = nullptr, text = nullptr;
  WaitFor(s, "the cancel question", [&] {
    question = FindWindowOf(s, L"#32770", L"Korvanta Database Manager", s.main);
    text = question ? GetDlgItem(question, 0xFFFF) : nullptr;
    return text != nullptr;
  });
  std::printf("QUESTION %s\n", OneLine(TextOf(text)).c_str());
  const bool no_default = (GetWindowLongW(GetDlgItem(question, IDNO), GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON;
  std::printf("DEFAULT %s\n", no_default ? "No" : "Yes");
  Click(GetDlgItem(question, IDYES));
  AnswerEndMessage(s, "the cancelled run's end message");
  return End(s);
}

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const wchar_t* path) {
  std::string bytes;
  if (FILE* f = _wfopen(path, L"rb")) {
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    std::fclose(f);
  }
  return bytes;
}

template <typename T>
const T* At(const std::string& bytes, std::size_t offset) {
  return offset + sizeof(T) <= bytes.size() ? reinterpret_cast<const T*>(bytes.data() + offset) : nullptr;
}

// The DLLs the executable imports, from its import table.
std::vector<std::string> ImportedDlls(const std::string& pe) {
  std::vector<std::string> dlls;
  const auto* dos = At<IMAGE_DOS_HEADER>(pe, 0);
  const auto* nt = dos ? At<IMAGE_NT_HEADERS64>(pe, static_cast<std::size_t>(dos->e_lfanew)) : nullptr;
  if (!nt) return dlls;
  const auto* sections = reinterpret_cast<const IMAGE_SECTION_HEADER*>(
      reinterpret_cast<const char*>(&nt->OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader);
  const auto offset_of = [&](DWORD rva) -> std::size_t {
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i)
      if (rva >= sections[i].VirtualAddress && rva < sections[i].VirtualAddress + sections[i].SizeOfRawData)
        return rva - sections[i].VirtualAddress + sections[i].PointerToRawData;
    return pe.size();
  };
  const DWORD table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (std::size_t at = offset_of(table);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto* d = At<IMAGE_IMPORT_DESCRIPTOR>(pe, at);
    if (!d || d->Name == 0) break;
    const std::size_t name = offset_of(d->Name);
    if (name < pe.size()) dlls.emplace_back(pe.c_str() + name);
  }
  return dlls;
}

// One window program that needs nothing beside it: a window program (no
// console at start), every DLL it imports one of the system's, its manifest
// (common controls 6, DPI per monitor), its icon and its version.
int CheckProgram(const wchar_t* exe, const wchar_t* version) {
  const Driven none;
  const std::string pe = FileBytes(exe);
  const auto* dos = At<IMAGE_DOS_HEADER>(pe, 0);
  const auto* nt = dos ? At<IMAGE_NT_HEADERS64>(pe, static_cast<std::size_t>(dos->e_lfanew)) : nullptr;
  if (!nt || nt->Signature != IMAGE_NT_SIGNATURE) Fail(none, "not a Windows program");
  if (nt->OptionalHeader.Subsystem != IMAGE_SUBSYSTEM_WINDOWS_GUI) Fail(none, "a console program");
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  for (const std::string& dll : ImportedDlls(pe)) {
    const std::wstring path = std::wstring(system) + L"\\" + std::wstring(dll.begin(), dll.end());
    std::printf("IMPORTS %s\n", dll.c_str());
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) Fail(none, "a DLL that is not the system's");
  }

  const HMODULE image = LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!image) Fail(none, "the resources cannot be read");
  const HRSRC manifest = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  if (!manifest) Fail(none, "no manifest");
  const std::string text(static_cast<const char*>(LockResource(LoadResource(image, manifest))),
                         SizeofResource(image, manifest));
  for (const char* part : {"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0", "PerMonitorV2"})
    if (text.find(part) == std::string::npos) Fail(none, "the manifest asks for less");
  if (!FindResourceW(image, MAKEINTRESOURCEW(IDI_KVTDBMANAGER), MAKEINTRESOURCEW(14)))  // RT_GROUP_ICON
    Fail(none, "no icon");
  FreeLibrary(image);

  const DWORD size = GetFileVersionInfoSizeW(exe, nullptr);
  std::string info(size, '\0');
  if (!size || !GetFileVersionInfoW(exe, 0, size, info.data())) Fail(none, "no version resource");
  wchar_t* product = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductVersion", reinterpret_cast<void**>(&product),
                      &length) ||
      std::wstring(product) != version)
    Fail(none, "the version resource is not this version");
  std::printf("VERSION %s\n", Narrow(product).c_str());
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring(argv[1]) == L"fixture") {
    kvt::test::WriteUdbFixture(argv[2]);
    return 0;
  }
  if (argc == 3 && std::wstring(argv[1]) == L"run") return DriveSample(argv[2], false);
  if (argc == 3 && std::wstring(argv[1]) == L"airports") return DriveSample(argv[2], true);
  if (argc == 4 && std::wstring(argv[1]) == L"program") return CheckProgram(argv[2], argv[3]);
  if (argc == 3 && std::wstring(argv[1]) == L"cancel") return DriveCancel(argv[2]);
  if (argc == 3 && std::wstring(argv[1]) == L"world") {
    kvt::test::WriteWorldSimFolder(argv[2]);
    return 0;
  }
  std::fprintf(stderr,
               "usage: kvtdbmanager_drive fixture DATABASE_FOLDER | run KVTDBMANAGER_EXE | airports KVTDBMANAGER_EXE | "
               "program KVTDBMANAGER_EXE VERSION\n");
  return 2;
}
