// Which program folder kvtdb uses without --home, what --help says about it,
// and which commands create it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kvt_version.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

struct Output {
  int status = -1;
  std::string text;  // stdout and stderr
};

// Runs kvtdb with `env` (VAR=value words) in front of its arguments.
Output RunWithEnv(const std::string& env, const std::string& args) {
  std::string command = "env -u XDG_DATA_HOME " + env + " '" + std::string(KVTDB_EXE) + "' " + args + " 2>&1";
  Output out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.text.append(buf, n);
  int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(KvtdbProgramFolder, HelpAndVersionNameTheFolderButCreateNothing) {
  TempFolder t;
  const std::string env = "XDG_DATA_HOME='" + (t / "data").string() + "' HOME='" + (t / "user").string() + "'";
  const struct {
    const char* args;
    const char* expected;
  } cases[] = {
      {"--help", "$XDG_DATA_HOME/kvtdb"},
      {"--version", "kvtdb " KVT_VERSION},
      {"--home /elsewhere --help", "/elsewhere (named by --home)"},
      {"userwp --help", "list"},
  };
  for (const auto& c : cases) {
    Output out = RunWithEnv(env, c.args);
    EXPECT_EQ(out.status, 0) << c.args << "\n" << out.text;
    EXPECT_NE(out.text.find(c.expected), std::string::npos) << c.args << "\n" << out.text;
  }
  EXPECT_NE(RunWithEnv(env, "--help").text.find((t / "data/kvtdb").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(t / "data"));
  EXPECT_FALSE(fs::exists(t / "user"));
}

TEST(KvtdbProgramFolder, FirstCommandCreatesThePerUserFolder) {
  const struct {
    const char* name;
    bool xdg;
    const char* created;
  } cases[] = {
      {"XDG_DATA_HOME set", true, "data/kvtdb"},
      {"XDG_DATA_HOME unset", false, "user/.local/share/kvtdb"},
  };
  for (const auto& c : cases) {
    TempFolder t;
    std::string env = "HOME='" + (t / "user").string() + "'";
    if (c.xdg) env += " XDG_DATA_HOME='" + (t / "data").string() + "'";
    Output out = RunWithEnv(env, "--quiet userwp list");
    EXPECT_EQ(out.status, 0) << c.name << "\n" << out.text;
    EXPECT_TRUE(fs::is_directory(t / c.created / "Database")) << c.name;
    EXPECT_TRUE(fs::is_directory(t / c.created / "Dafif")) << c.name;
  }
}

// A command refused for what it was given, or for what the folder does not
// hold yet, creates nothing: not the per-user folder, not its settings.
TEST(KvtdbProgramFolder, RefusedCommandsCreateNothing) {
  TempFolder t;
  const std::string env = "XDG_DATA_HOME='" + (t / "data").string() + "' HOME='" + (t / "user").string() + "'";
  const struct {
    std::string args;
    int status;
    const char* says;
  } cases[] = {
      {"airports --fs-path '" + (t / "missing").string() + "'", 1, "does not exist"},
      {"airports", 1, "no simulator folder: give --fs-path DIR"},
      {"dafif", 1, "/Dafif does not exist yet"},
      {"userwp merge Friends.udb", 1, "Friends.udb is not a mergeable file"},
      {"magvar --date 2024-12-31", 1, "outside the years of the magnetic model"},
      {"magvar --date 31.12.2026", 2, "not a date of the form YYYY-MM-DD"},
      {"diff", 2, "no databases"},
      {"preview", 1, "no databases"},
      {"dump '" + (t / "missing.kvt").string() + "'", 1, "does not exist"},
      {"nonsense", 2, "unknown command 'nonsense'"},
  };
  for (const auto& c : cases) {
    Output out = RunWithEnv(env, c.args);
    EXPECT_EQ(out.status, c.status) << c.args << "\n" << out.text;
    EXPECT_NE(out.text.find(c.says), std::string::npos) << c.args << "\n" << out.text;
    EXPECT_FALSE(fs::exists(t / "data")) << c.args;
    EXPECT_FALSE(fs::exists(t / "user")) << c.args;
  }
}

TEST(KvtdbProgramFolder, NoUsableFolderIsRefused) {
  Output out = RunWithEnv("-u HOME", "--quiet userwp list");
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_NE(out.text.find("--home"), std::string::npos) << out.text;
}

}  // namespace
}  // namespace kvt::test
