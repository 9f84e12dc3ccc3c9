#include "support/child_process.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string_view>

#include "io/platform/native_text.h"

namespace kvt::test {

namespace {

// One argument quoted as CommandLineToArgvW reads it back.
std::string Quote(const std::string& arg) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

std::wstring Wide(const std::string& utf8) { return platform::PathFromUtf8(utf8).wstring(); }

// The tests' own environment with `env` set in it, as CreateProcessW takes it.
std::wstring EnvironmentBlock(const Environment& env) {
  std::wstring block;
  wchar_t* own = GetEnvironmentStringsW();
  for (const wchar_t* p = own; p && *p; p += std::wcslen(p) + 1) {
    const std::wstring_view entry(p);
    const bool replaced = std::any_of(env.begin(), env.end(), [&](const auto& v) {
      const std::wstring name = Wide(v.first);
      return entry.size() > name.size() && entry[name.size()] == L'=' &&
             _wcsnicmp(entry.data(), name.c_str(), name.size()) == 0;
    });
    if (!replaced) block.append(entry).push_back(L'\0');
  }
  if (own) FreeEnvironmentStringsW(own);
  for (const auto& [name, value] : env) block.append(Wide(name + "=" + value)).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

// Starts the program with the given output handles, which it inherits, and
// the given environment block (null: the tests' own).
bool Start(const std::string& exe, const std::vector<std::string>& args, HANDLE out, HANDLE err, DWORD flags,
           PROCESS_INFORMATION& pi, std::wstring* environment = nullptr) {
  std::string line = Quote(exe);
  for (const auto& a : args) line += " " + Quote(a);
  std::wstring wide_line = Wide(line);
  std::wstring wide_exe = Wide(exe);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = out;
  si.hStdError = err;
  pi = PROCESS_INFORMATION{};
  if (environment) flags |= CREATE_UNICODE_ENVIRONMENT;
  return CreateProcessW(wide_exe.c_str(), wide_line.data(), nullptr, nullptr, TRUE, flags,
                        environment ? environment->data() : nullptr, nullptr, &si, &pi) != 0;
}

// Waits for the program's end and lets its handles go: its exit code.
int Ended(PROCESS_INFORMATION& pi) {
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return static_cast<int>(code);
}

}  // namespace

ProcessResult RunProcess(const std::string& exe, const std::vector<std::string>& args, const LineHandler& on_line,
                         const std::filesystem::path& out) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inherit, 0)) return {};
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  HANDLE out_file = INVALID_HANDLE_VALUE;
  if (!out.empty()) {
    out_file = CreateFileW(out.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out_file == INVALID_HANDLE_VALUE) {
      CloseHandle(read_end);
      CloseHandle(write_end);
      return {};
    }
  }

  PROCESS_INFORMATION pi{};
  // A group of its own, so that Ctrl-Break reaches the child and not the tests.
  const bool started = Start(exe, args, out.empty() ? GetStdHandle(STD_OUTPUT_HANDLE) : out_file, write_end,
                             CREATE_NEW_PROCESS_GROUP, pi);
  CloseHandle(write_end);
  if (out_file != INVALID_HANDLE_VALUE) CloseHandle(out_file);
  if (!started) {
    CloseHandle(read_end);
    return {};
  }
  DWORD id = pi.dwProcessId;
  Interrupter interrupt = [id] { return GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, id) != 0; };
  ProcessResult r;
  FILE* in = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(read_end), _O_RDONLY | _O_TEXT), "r");
  char buf[4096];
  while (fgets(buf, sizeof buf, in)) {
    r.err += buf;
    if (on_line) on_line(buf, interrupt);
  }
  fclose(in);
  r.status = Ended(pi);
  return r;
}

// TerminateProcess ends the program at once, as kill -9 does: no handler,
// no destructor, no flush runs.
KillResult RunProcessKilledAtLine(const std::string& exe, const std::vector<std::string>& args, const Environment& env,
                                  const std::string& kill_at, const std::function<void()>& at_line) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE nul = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (nul == INVALID_HANDLE_VALUE) return KillResult{};
  HANDLE read_end = nullptr, write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inherit, 0)) {
    CloseHandle(nul);
    return KillResult{};
  }
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  std::wstring environment = EnvironmentBlock(env);
  PROCESS_INFORMATION pi{};
  const bool started = Start(exe, args, nul, write_end, 0, pi, &environment);
  CloseHandle(nul);
  CloseHandle(write_end);
  if (!started) {
    CloseHandle(read_end);
    return KillResult{};
  }
  KillResult r;
  FILE* in = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(read_end), _O_RDONLY | _O_TEXT), "r");
  char buf[4096];
  while (fgets(buf, sizeof buf, in)) {
    r.err += buf;
    if (!r.killed && std::string_view(buf).starts_with(kill_at)) {
      if (at_line) at_line();
      r.killed = TerminateProcess(pi.hProcess, 137) != 0;
    }
  }
  fclose(in);
  r.status = Ended(pi);
  return r;
}

}  // namespace kvt::test
