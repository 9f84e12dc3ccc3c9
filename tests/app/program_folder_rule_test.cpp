// The program folder rule: --home, a portable install, the per-user data
// folder; and what a command's first use of the per-user folder creates.
#include "app/program_folder_rule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// Executable folders of a case, below the test's temporary folder.
enum class Exe { Plain, WithIni, WithDatabase, WithDatabaseLowerCase, Unknown };

struct Case {
  const char* name;
  std::string home_option;  // "@" stands for the temporary folder
  Exe exe;
  std::string xdg;
  std::string user_home;
  bool executable_folder_only;
  ProgramFolderSource source;
  std::string folder;  // "@" stands for the temporary folder; "" = none
};

std::string Expand(const std::string& text, const std::string& root) {
  return text.rfind('@', 0) == 0 ? root + text.substr(1) : text;
}

TEST(ProgramFolderRule, ChoosesInTheDocumentedOrder) {
  const Case cases[] = {
      {"home option wins over a portable folder", "@/mine", Exe::WithIni, "@/xdg", "@/users/u", false,
       ProgramFolderSource::HomeOption, "@/mine"},
      {"home option is made normal", "@/mine/./sub/../", Exe::Plain, "", "", false, ProgramFolderSource::HomeOption,
       "@/mine"},
      {"settings beside the program", "", Exe::WithIni, "@/xdg", "@/users/u", false, ProgramFolderSource::Portable,
       "@/exe"},
      {"Database beside the program", "", Exe::WithDatabase, "", "@/users/u", false, ProgramFolderSource::Portable,
       "@/exe"},
      {"database in another letter case", "", Exe::WithDatabaseLowerCase, "", "@/users/u", false,
       ProgramFolderSource::Portable, "@/exe"},
      {"XDG_DATA_HOME when absolute", "", Exe::Plain, "@/data/", "@/users/u", false, ProgramFolderSource::XdgDataHome,
       "@/data/kvtdb"},
      {"relative XDG_DATA_HOME is ignored", "", Exe::Plain, "data", "@/users/u", false, ProgramFolderSource::UserHome,
       "@/users/u/.local/share/kvtdb"},
      {"empty XDG_DATA_HOME is ignored", "", Exe::Plain, "", "@/users/u", false, ProgramFolderSource::UserHome,
       "@/users/u/.local/share/kvtdb"},
      {"unknown executable folder", "", Exe::Unknown, "", "@/users/u", false, ProgramFolderSource::UserHome,
       "@/users/u/.local/share/kvtdb"},
      {"no usable base at all", "", Exe::Plain, "", "", false, ProgramFolderSource::None, ""},
      {"relative HOME is not usable", "", Exe::Plain, "", "home", false, ProgramFolderSource::None, ""},
      {"Windows: the executable's folder alone", "", Exe::Plain, "@/xdg", "@/users/u", true,
       ProgramFolderSource::ExecutableFolder, "@/exe"},
      {"Windows: --home still wins", "@/mine", Exe::Plain, "", "", true, ProgramFolderSource::HomeOption, "@/mine"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    fs::create_directories(t / "exe");
    if (c.exe == Exe::WithIni) WriteFile(t / "exe/kvtdbmanager.ini", "");
    if (c.exe == Exe::WithDatabase) fs::create_directories(t / "exe/Database");
    if (c.exe == Exe::WithDatabaseLowerCase) fs::create_directories(t / "exe/database");
    ProgramFolderInputs in;
    in.home_option = Expand(c.home_option, t.str());
    in.executable_folder = c.exe == Exe::Unknown ? "" : (t / "exe").string();
    in.xdg_data_home = Expand(c.xdg, t.str());
    in.user_home = Expand(c.user_home, t.str());
    in.executable_folder_only = c.executable_folder_only;
    ProgramFolderChoice choice = ChooseProgramFolder(in);
    EXPECT_EQ(choice.source, c.source) << c.name;
    // Compared as paths: Windows joins with backslashes.
    EXPECT_EQ(fs::path(choice.folder), fs::path(Expand(c.folder, t.str()))) << c.name << ": " << choice.folder;
    if (!choice.folder.empty()) {
      EXPECT_TRUE(fs::path(choice.folder).has_filename()) << c.name << ": " << choice.folder;
    }
    EXPECT_TRUE(fs::exists(t / "exe")) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path()), fs::directory_iterator()), 1)
        << c.name << ": choosing creates nothing";
  }
}

TEST(ProgramFolderRule, DescriptionNamesTheFolderAndTheReason) {
  const struct {
    ProgramFolderChoice choice;
    const char* reason;
  } cases[] = {
      {{"/a", ProgramFolderSource::HomeOption}, "--home"},
      {{"/a", ProgramFolderSource::Portable}, "portable"},
      {{"/a", ProgramFolderSource::ExecutableFolder}, "own folder"},
      {{"/a", ProgramFolderSource::XdgDataHome}, "$XDG_DATA_HOME/kvtdb"},
      {{"/a", ProgramFolderSource::UserHome}, "$HOME/.local/share/kvtdb"},
  };
  for (const auto& c : cases) {
    std::string text = DescribeProgramFolder(c.choice);
    EXPECT_EQ(text.rfind("/a (", 0), 0u) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
  EXPECT_NE(DescribeProgramFolder({}).find("HOME"), std::string::npos);
}

TEST(ProgramFolderRule, UserDataFolderIsCreatedAndSeededWithTheGrid) {
  TempFolder t;
  WriteFile(t / "share/magvar.swf", "grid");
  ProgramFolderChoice choice{(t / "data/kvtdb").string(), ProgramFolderSource::XdgDataHome};
  EXPECT_EQ(PrepareProgramFolder(choice, (t / "share").string()), "");
  EXPECT_TRUE(fs::is_directory(t / "data/kvtdb/Database"));
  EXPECT_TRUE(fs::is_directory(t / "data/kvtdb/Dafif"));
  EXPECT_EQ(ReadFile(t / "data/kvtdb/magvar.swf"), "grid");

  // A second use keeps what the user has, and puts back a grid that went missing.
  WriteFile(t / "data/kvtdb/Database/userwp.udb", "mine");
  WriteFile(t / "share/magvar.swf", "newer grid");
  EXPECT_EQ(PrepareProgramFolder(choice, (t / "share").string()), "");
  EXPECT_EQ(ReadFile(t / "data/kvtdb/magvar.swf"), "grid");
  EXPECT_EQ(ReadFile(t / "data/kvtdb/Database/userwp.udb"), "mine");
  fs::remove(t / "data/kvtdb/magvar.swf");
  EXPECT_EQ(PrepareProgramFolder(choice, (t / "share").string()), "");
  EXPECT_EQ(ReadFile(t / "data/kvtdb/magvar.swf"), "newer grid");
}

// The installed grid is found beside the program's folder, or, where the
// system cannot tell that folder, in the folders an install puts it in.
TEST(ProgramFolderRule, InstalledDataFolderFallsBackWithoutTheProgramsFolder) {
  TempFolder t;
  fs::create_directories(t / "usr/share/kvtdb");
  const std::string installed = (t / "usr/share/kvtdb").string();
  const std::string missing = (t / "usr/local/share/kvtdb").string();
  EXPECT_EQ(InstalledDataFolder("/opt/kvtdb/bin", "../share/kvtdb", {missing, installed}),
            "/opt/kvtdb/bin/../share/kvtdb");
  EXPECT_EQ(InstalledDataFolder("", "../share/kvtdb", {missing, installed}), installed);
  EXPECT_EQ(InstalledDataFolder("", "../share/kvtdb", {missing}), "");

  // A per-user folder made without the program's folder still gets the grid.
  WriteFile(t / "usr/share/kvtdb/magvar.swf", "grid");
  ProgramFolderChoice choice{(t / "data/kvtdb").string(), ProgramFolderSource::XdgDataHome};
  EXPECT_EQ(PrepareProgramFolder(choice, InstalledDataFolder("", "../share/kvtdb", {missing, installed})), "");
  EXPECT_EQ(ReadFile(t / "data/kvtdb/magvar.swf"), "grid");
}

TEST(ProgramFolderRule, PreparationRefusesWhatItMustNotCreate) {
  TempFolder t;
  fs::create_directories(t / "home");
  fs::create_directories(t / "data/kvtdb/DATABASE");
  WriteFile(t / "file", "");
  const struct {
    const char* name;
    ProgramFolderChoice choice;
    bool ok;
  } cases[] = {
      {"existing --home", {(t / "home").string(), ProgramFolderSource::HomeOption}, true},
      {"missing --home is not created", {(t / "missing").string(), ProgramFolderSource::HomeOption}, false},
      {"missing portable folder", {(t / "gone").string(), ProgramFolderSource::Portable}, false},
      {"no folder at all", {}, false},
      {"a file where the data folder belongs", {(t / "file").string(), ProgramFolderSource::UserHome}, false},
      {"no share folder: no grid, still ready", {(t / "data/kvtdb").string(), ProgramFolderSource::UserHome}, true},
  };
  for (const auto& c : cases) {
    std::string error = PrepareProgramFolder(c.choice, "");
    EXPECT_EQ(error.empty(), c.ok) << c.name << ": " << error;
  }
  EXPECT_FALSE(fs::exists(t / "missing"));
  EXPECT_FALSE(fs::exists(t / "home/Database")) << "a named folder is used as it is";
  int databases = 0;
  for (const auto& e : fs::directory_iterator(t / "data/kvtdb")) databases += e.path().filename() != "Dafif";
  EXPECT_EQ(databases, 1) << "Database in another letter case is the same folder";
  EXPECT_TRUE(fs::is_directory(t / "data/kvtdb/Dafif"));
  EXPECT_FALSE(fs::exists(t / "data/kvtdb/magvar.swf"));
}

}  // namespace
}  // namespace kvt::test
