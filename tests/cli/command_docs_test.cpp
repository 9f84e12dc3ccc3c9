// The bash completion and the manual page that kvtdb writes from its own
// command line description: every command's options and values complete,
// and the page's entries are whole.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/udb_builder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  const int s = pclose(pipe);
  if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return out;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  std::sort(words.begin(), words.end());
  return words;
}

// The completion's answer for the command line `words`, the last one the
// word being completed; bash-completion's functions stand in as stubs that
// name what they would offer.
std::vector<std::string> Complete(const TempFolder& t, const std::vector<std::string>& words) {
  std::string script =
      "_init_completion() { words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; cur=${COMP_WORDS[COMP_CWORD]}; "
      "prev=${COMP_WORDS[COMP_CWORD-1]}; }\n"
      "_filedir() { COMPREPLY=(\"<files${1:+$1}>\"); }\n"
      "source '" +
      (t / "kvtdb.bash").string() +
      "'\n"
      "COMP_WORDS=('" KVTDB_EXE "'";
  for (const std::string& w : words) script += " '" + w + "'";
  script += ")\nCOMP_CWORD=" + std::to_string(words.size()) + "\n_kvtdb\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
  WriteFile(t / "complete.sh", script);
  return Words(Shell("bash '" + (t / "complete.sh").string() + "'"));
}

bool Has(const std::vector<std::string>& words, std::initializer_list<const char*> wanted) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [&](const char* w) { return std::find(words.begin(), words.end(), w) != words.end(); });
}

std::string Joined(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += w + " ";
  return s;
}

TEST(CommandDocs, CompletionOffersEveryCommandsOptionsAndValues) {
  if (Shell("command -v bash").empty()) GTEST_SKIP() << "no bash here";
  TempFolder t;
  int status = -1;
  WriteFile(t / "kvtdb.bash", Shell("'" KVTDB_EXE "' --print-docs bash", &status));
  ASSERT_EQ(status, 0);
  fs::create_directories(t / "home/Database");
  WriteUdbFixture(t / "home/Database");
  const std::string home = (t / "home").string();
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> offered;  // all of these, sorted, and nothing else
  };
  const Case exact[] = {
      {{""}, {"airports", "dafif", "diff", "dump", "magvar", "preview", "userwp", "xplane"}},
      {{"userwp", ""}, {"list", "merge"}},
      {{"dump", "x.kvt", "--format", ""}, {"csv", "geojson", "json"}},
      {{"dump", "-f", "g"}, {"geojson"}},
      {{"diff", "-f", ""}, {"json", "text"}},
      {{"--home", home, "userwp", "merge", ""}, {"Broken.udb", "Club.udb", "Friends.udb"}},
      {{"airports", "--fs-path", ""}, {"<files-d>"}},
      {{"dump", ""}, {"<files>"}},
      {{"dump", "x.kvt", ""}, {}},
      {{"dump", "x.kvt", "-o", ""}, {"<files>"}},
      {{"diff", "--files", "a", ""}, {"<files>"}},
      {{"--home", ""}, {"<files-d>"}},
  };
  for (const Case& c : exact) EXPECT_EQ(Complete(t, c.words), c.offered) << Joined(c.words);

  // Options: the command's own and the program's, which are taken after it too.
  EXPECT_TRUE(Has(Complete(t, {"dump", "--"}), {"--format", "--out", "--home", "--quiet", "--help"}));
  EXPECT_TRUE(Has(Complete(t, {"diff", "--"}), {"--files", "--details", "--format", "--home"}));
  EXPECT_TRUE(Has(Complete(t, {"preview", "--"}), {"--bbox", "--out", "--quiet"}));
  EXPECT_TRUE(Has(Complete(t, {"magvar", "--"}), {"--date", "--out", "--info"}));
  EXPECT_TRUE(Has(Complete(t, {"airports", "--"}), {"--fs-path", "--home"}));
  EXPECT_TRUE(Has(Complete(t, {"diff", ""}), {"Airport.kvt", "vor.kvt", "sid.kvt"}));
}

// Each option's entry is one tagged paragraph (".TP" and its tag line), and
// groff finds nothing to warn about in the sections.
TEST(CommandDocs, ManualPageHasAnEntryForEveryOption) {
  int status = -1;
  const std::string sections = Shell("'" KVTDB_EXE "' --print-docs man", &status);
  ASSERT_EQ(status, 0);
  struct Entry {
    const char* tag;
  };
  const Entry entries[] = {
      {"\\fB\\-\\-home\\fR \\fIDIR\\fR"},
      {"\\fB\\-q\\fR, \\fB\\-\\-quiet\\fR"},
      {"\\fBairports\\fR [\\fIOPTIONS\\fR]"},
      {"\\fB\\-\\-fs\\-path\\fR \\fIDIR\\fR"},
      {"\\fBuserwp merge\\fR \\fINAME\\fR"},
      {"\\fBdump\\fR \\fIFILE\\fR [\\fIOPTIONS\\fR]"},
      {"\\fB\\-f\\fR, \\fB\\-\\-format\\fR {csv,json,geojson}"},
      {"\\fB\\-f\\fR, \\fB\\-\\-format\\fR {text,json}"},
      {"\\fB\\-\\-files\\fR \\fIFILE\\fR \\fIFILE\\fR"},
      {"\\fB\\-\\-bbox\\fR \\fIS,W,N,E\\fR"},
      {"\\fB\\-\\-info\\fR \\fIFILE\\fR"},
  };
  for (const Entry& e : entries)
    EXPECT_NE(sections.find(".TP\n" + std::string(e.tag) + "\n"), std::string::npos) << e.tag << "\n" << sections;

  if (Shell("command -v groff").empty()) GTEST_SKIP() << "no groff here";
  TempFolder t;
  WriteFile(t / "kvtdb.1", ".TH KVTDB 1\n.SH NAME\nkvtdb \\- test\n" + sections);
  EXPECT_EQ(Shell("groff -man -Tutf8 -ww -z '" + (t / "kvtdb.1").string() + "' 2>&1"), "");
}

}  // namespace
}  // namespace kvt::test
