#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kvt::test {

namespace {

// In the forked child: becomes the program, or ends as a shell does when it
// cannot run one.
[[noreturn]] void Exec(const std::string& exe, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string exe_copy = exe;
  argv.push_back(exe_copy.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(exe_copy.c_str(), argv.data());
  _exit(127);
}

}  // namespace

ProcessResult RunProcess(const std::string& exe, const std::vector<std::string>& args, const LineHandler& on_line,
                         const std::filesystem::path& out) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    if (!out.empty()) {
      int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) _exit(127);
      dup2(fd, STDOUT_FILENO);
      close(fd);
    }
    dup2(pipefd[1], STDERR_FILENO);
    close(pipefd[0]);
    close(pipefd[1]);
    Exec(exe, args);
  }
  close(pipefd[1]);
  ProcessResult r;
  Interrupter interrupt = [pid] { return kill(pid, SIGINT) == 0; };
  FILE* in = fdopen(pipefd[0], "r");
  char buf[4096];
  while (fgets(buf, sizeof buf, in)) {
    r.err += buf;
    if (on_line) on_line(buf, interrupt);
  }
  fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

KillResult RunProcessKilledAtLine(const std::string& exe, const std::vector<std::string>& args, const Environment& env,
                                  const std::string& kill_at, const std::function<void()>& at_line) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return {};
  pid_t pid = fork();
  if (pid < 0) {
    close(pipefd[0]);
    close(pipefd[1]);
    return {};
  }
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(pipefd[1], STDERR_FILENO);
    close(pipefd[0]);
    close(pipefd[1]);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    Exec(exe, args);
  }
  close(pipefd[1]);
  KillResult r;
  bool sent = false;
  FILE* in = fdopen(pipefd[0], "r");
  char buf[4096];
  while (fgets(buf, sizeof buf, in)) {
    r.err += buf;
    if (!sent && std::string_view(buf).starts_with(kill_at)) {
      if (at_line) at_line();
      sent = kill(pid, SIGKILL) == 0;
    }
  }
  fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

}  // namespace kvt::test
