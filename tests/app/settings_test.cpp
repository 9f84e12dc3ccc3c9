#include "app/settings.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

struct Home {
  TempFolder t;
  AppState state;
  Home() { state.program_folder = t.str(); }
};

TEST(Settings, MissingFileIsCreatedWithDefaults) {
  Home h;
  ReadSettings(h.state);
  EXPECT_EQ(ReadFile(h.t / "kvtdbmanager.ini"), std::string("URL=") + kDefaultDafifURL + "\r\nFSPATH=\r\n");
  EXPECT_EQ(h.state.settings.DafifURL, kDefaultDafifURL);
  EXPECT_EQ(h.state.settings.IniFSPath, "");
  EXPECT_NE(std::string(kDefaultDafifURL).find("https://"), std::string::npos);
  EXPECT_NE(std::string(kDefaultDafifURL).find("/products/digitalaero/index.cfm"), std::string::npos);
}

TEST(Settings, ReadsOddFilesAsFields) {
  struct Case {
    const char* name;
    std::string file;
    std::string url, fspath;
  };
  const Case cases[] = {
      {"plain", "URL=u\r\nFSPATH=C:\\FS9\\\r\n", "u", "C:\\FS9\\"},
      {"lf only, later key wins", "FSPATH=a\nURL=u\nFSPATH=b\n", "u", "b"},
      {"cr only", "URL=u\rFSPATH=/x/\r", "u", "/x/"},
      {"comma cuts the value", "URL=http://a,b\r\nFSPATH=x", "http://a", "x"},
      {"keys are case-sensitive", "url=u\r\nfspath=x\r\n", "", ""},
      {"missing keys", "something\r\n\r\n", "", ""},
      {"leading blanks skipped", "   FSPATH=y  \r\n", "", "y  "},
      {"quoted value", "\"FSPATH=a,b\"\r\n", "", "a,b"},
  };
  for (const auto& c : cases) {
    Home h;
    WriteFile(h.t / "kvtdbmanager.ini", c.file);
    ReadSettings(h.state);
    EXPECT_EQ(h.state.settings.DafifURL, c.url) << c.name;
    EXPECT_EQ(h.state.settings.IniFSPath, c.fspath) << c.name;
  }
}

TEST(Settings, RoundTripAndFolderAcceptance) {
  Home h;
  WriteFile(h.t / "KVTDBMANAGER.INI", "URL=keep me\r\nFSPATH=\r\n");
  ReadSettings(h.state);
  AcceptSimulatorFolder(h.state, "/sims/FS9/");
  EXPECT_EQ(h.state.settings.FSPath, "/sims/FS9/");
  EXPECT_EQ(h.state.settings.IniFSPath, "/sims/FS9/");
  EXPECT_EQ(h.state.settings.StockScenery, "/SIMS/FS9/Scenery");
  EXPECT_TRUE(std::filesystem::is_directory(h.t / "DAFIF"));
  ASSERT_TRUE(WriteSettings(h.state));
  EXPECT_EQ(ReadFile(h.t / "KVTDBMANAGER.INI"), "URL=keep me\r\nFSPATH=/sims/FS9/\r\n");
  // An existing Dafif folder in another case is left alone.
  Home g;
  std::filesystem::create_directories(g.t / "Dafif");
  AcceptSimulatorFolder(g.state, "C:\\FS9\\");
  EXPECT_EQ(g.state.settings.FSPath, "C:\\FS9/");
  EXPECT_FALSE(test::HasEntrySpelled(g.t / "DAFIF"));
}

// A folder given relative to the working folder is kept absolute, so the
// next start from another folder finds it; drive-letter texts stand as given.
TEST(Settings, RelativeSimulatorFolderIsStoredAbsolute) {
  Home h;
  AcceptSimulatorFolder(h.state, "sims/../sims/FS9/");
  const std::string expected = (std::filesystem::current_path() / "sims/FS9").lexically_normal().string();
  EXPECT_EQ(h.state.settings.IniFSPath, expected + "/");
  EXPECT_EQ(h.state.settings.FSPath, expected + "/");
  AcceptSimulatorFolder(h.state, "D:\\Games\\FS9");
  EXPECT_EQ(h.state.settings.IniFSPath, "D:\\Games\\FS9/");
}

// The settings file is replaced whole, never written through a link planted
// under its name, and keeps the mode the user gave it.
TEST(Settings, WrittenWholeNeverThroughALink) {
  Home h;
  WriteFile(h.t / "outside", "not yours");
  std::error_code ec;
  std::filesystem::create_symlink(h.t / "outside", h.t / "kvtdbmanager.ini", ec);
  if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
  h.state.settings.DafifURL = "u";
  h.state.settings.IniFSPath = "/sims/FS9/";
  ASSERT_TRUE(WriteSettings(h.state));
  EXPECT_EQ(ReadFile(h.t / "outside"), "not yours");
  EXPECT_FALSE(std::filesystem::is_symlink(h.t / "kvtdbmanager.ini"));
  EXPECT_EQ(ReadFile(h.t / "kvtdbmanager.ini"), "URL=u\r\nFSPATH=/sims/FS9/\r\n");

  // A dangling link where the missing file would be created.
  Home g;
  std::filesystem::create_symlink(g.t / "created-outside", g.t / "kvtdbmanager.ini");
  ASSERT_TRUE(ReadSettings(g.state));
  EXPECT_FALSE(std::filesystem::exists(g.t / "created-outside"));
  EXPECT_EQ(g.state.settings.DafifURL, kDefaultDafifURL);

#ifndef _WIN32
  using std::filesystem::perms;
  std::filesystem::permissions(h.t / "kvtdbmanager.ini", perms::owner_read | perms::owner_write);
  ASSERT_TRUE(WriteSettings(h.state));
  EXPECT_EQ(std::filesystem::status(h.t / "kvtdbmanager.ini").permissions(), perms::owner_read | perms::owner_write);
#endif
}

}  // namespace
}  // namespace kvt
