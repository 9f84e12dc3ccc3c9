// Which program folder kvtdb uses without --home, what --help says about it,
// and which commands create it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kvt_version.h"
#include "support/kvtdb_run.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

struct Said {
  int status = -1;
  std::string text;  // stdout, then stderr
};

// Runs kvtdb without XDG_DATA_HOME but with `env` (which may set it again);
// `unset` takes further variables away.
Said RunWithEnv(const TempFolder& t, const Environment& env, const std::vector<std::string>& args,
                std::vector<std::string> unset = {}) {
  unset.push_back("XDG_DATA_HOME");
  ProcessResult r = RunKvtdbWithEnvironment(args, env, unset, t / "stdout");
  return {r.status, ReadFile(t / "stdout") + r.err};
}

TEST(KvtdbProgramFolder, HelpAndVersionNameTheFolderButCreateNothing) {
  TempFolder t;
  TempFolder out;
  const Environment env = {{"XDG_DATA_HOME", (t / "data").string()}, {"HOME", (t / "user").string()}};
  const struct {
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {{"--help"}, "$XDG_DATA_HOME/kvtdb"},
      {{"--version"}, "kvtdb " KVT_VERSION},
      {{"--home", "/elsewhere", "--help"}, "/elsewhere (named by --home)"},
      {{"userwp", "--help"}, "list"},
  };
  for (const auto& c : cases) {
    Said said = RunWithEnv(out, env, c.args);
    EXPECT_EQ(said.status, 0) << c.args[0] << "\n" << said.text;
    EXPECT_NE(said.text.find(c.expected), std::string::npos) << c.args[0] << "\n" << said.text;
  }
  EXPECT_NE(RunWithEnv(out, env, {"--help"}).text.find((t / "data/kvtdb").string()), std::string::npos);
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
    TempFolder out;
    Environment env = {{"HOME", (t / "user").string()}};
    if (c.xdg) env.push_back({"XDG_DATA_HOME", (t / "data").string()});
    Said said = RunWithEnv(out, env, {"--quiet", "userwp", "list"});
    EXPECT_EQ(said.status, 0) << c.name << "\n" << said.text;
    EXPECT_TRUE(fs::is_directory(t / c.created / "Database")) << c.name;
    EXPECT_TRUE(fs::is_directory(t / c.created / "Dafif")) << c.name;
  }
}

// A command refused for what it was given, or for what the folder does not
// hold yet, creates nothing: not the per-user folder, not its settings.
TEST(KvtdbProgramFolder, RefusedCommandsCreateNothing) {
  TempFolder t;
  TempFolder out;
  const Environment env = {{"XDG_DATA_HOME", (t / "data").string()}, {"HOME", (t / "user").string()}};
  const struct {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{"airports", "--fs-path", (t / "missing").string()}, 1, "does not exist"},
      {{"airports"}, 1, "no simulator folder: give --fs-path DIR"},
      {{"dafif"}, 1, "/Dafif does not exist yet"},
      {{"userwp", "merge", "Friends.udb"}, 1, "Friends.udb is not a mergeable file"},
      {{"magvar", "--date", "2024-12-31"}, 1, "outside the years of the magnetic model"},
      {{"magvar", "--date", "31.12.2026"}, 2, "not a date of the form YYYY-MM-DD"},
      {{"diff"}, 2, "no databases"},
      {{"preview"}, 1, "no databases"},
      {{"dump", (t / "missing.kvt").string()}, 1, "does not exist"},
      {{"nonsense"}, 2, "unknown command 'nonsense'"},
  };
  for (const auto& c : cases) {
    Said said = RunWithEnv(out, env, c.args);
    EXPECT_EQ(said.status, c.status) << c.args[0] << "\n" << said.text;
    EXPECT_NE(said.text.find(c.says), std::string::npos) << c.args[0] << "\n" << said.text;
    EXPECT_FALSE(fs::exists(t / "data")) << c.args[0];
    EXPECT_FALSE(fs::exists(t / "user")) << c.args[0];
  }
}

TEST(KvtdbProgramFolder, NoUsableFolderIsRefused) {
  TempFolder out;
  Said said = RunWithEnv(out, {}, {"--quiet", "userwp", "list"}, {"HOME"});
  EXPECT_EQ(said.status, 1) << said.text;
  EXPECT_NE(said.text.find("--home"), std::string::npos) << said.text;
}

}  // namespace
}  // namespace kvt::test
