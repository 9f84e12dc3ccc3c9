#include "io/path_layer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "io/platform/native_text.h"
#include "io/text.h"
#include "support/temp_folder.h"

namespace kvt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteFile;

// Where the system itself ignores case (Windows) the layer leaves the
// spelling alone, so only the names are compared there, not their case.
::testing::AssertionResult SamePath(const fs::path& actual, const fs::path& expected) {
  std::string a = platform::Utf8FromPath(actual.lexically_normal().generic_u8string());
  std::string e = platform::Utf8FromPath(expected.lexically_normal().generic_u8string());
  if (platform::NamesIgnoreCase() ? EqualsIgnoreCase(a, e) : a == e) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not " << e;
}

TEST(PathLayer, MatchesEachNameWithoutRegardToCase) {
  TempFolder t;
  WriteFile(t / "Database/UserWP.udb", "x");
  PathLayer p;
  EXPECT_TRUE(SamePath(p.Native(t.str() + "/database/userwp.udb"), t / "Database/UserWP.udb"));
  EXPECT_TRUE(SamePath(p.Native(t.str() + "\\DATABASE\\USERWP.UDB"), t / "Database/UserWP.udb"));
  EXPECT_TRUE(p.FileExists(t.str() + "\\database\\userwp.udb"));
  EXPECT_TRUE(p.FolderExists(t.str() + "/DataBase/"));
  // Missing names keep the spelling given, below what exists.
  EXPECT_TRUE(SamePath(p.Native(t.str() + "/database/New/File.kvt"), t / "Database/New/File.kvt"));
}

TEST(PathLayer, ExactSpellingWinsAndDotDotStepsBack) {
  if (platform::NamesIgnoreCase()) GTEST_SKIP() << "two names differing only in case cannot share a folder here";
  TempFolder t;
  WriteFile(t / "Scenery/a.bgl", "exact");
  WriteFile(t / "SCENERY/A.BGL", "upper");
  WriteFile(t / "Other/x.bgl", "x");
  PathLayer p;
  EXPECT_TRUE(SamePath(p.Native(t.str() + "/SCENERY/A.BGL"), t / "SCENERY/A.BGL"));
  EXPECT_TRUE(SamePath(p.Native(t.str() + "/Scenery/a.bgl"), t / "Scenery/a.bgl"));
  // A name given in neither spelling takes the lowest match by upper-cased bytes.
  EXPECT_TRUE(SamePath(p.Native(t.str() + "/scenery/A.bgl"), t / "SCENERY/A.BGL"));
  EXPECT_TRUE(SamePath(p.Native(t.str() + "/Scenery/../other/X.BGL"), t / "Other/x.bgl"));
  EXPECT_TRUE(SamePath(p.Native(t.str() + "/Other/../Other/x.bgl"), t / "Other/x.bgl"));
}

TEST(PathLayer, ListsMatchingFilesInUpperCaseOrderSkippingHidden) {
  if (platform::NamesIgnoreCase()) GTEST_SKIP() << "two names differing only in case cannot share a folder here";
  TempFolder t;
  for (const char* n : {"b.BGL", "A.bgl", "a_.bgl", "_z.bgl", ".hidden.bgl", "c.txt", "B.bgl"}) WriteFile(t / n, "x");
  std::filesystem::create_directories(t / "dir.bgl");
  PathLayer p;
  // Upper-cased bytes: "A.BGL" < "A_.BGL" ('.'=0x2E < '_'=0x5F), "B.bgl" == "b.BGL" ordered by own bytes.
  std::vector<std::string> expected{"A.bgl", "B.bgl", "b.BGL", "_z.bgl", "a_.bgl"};
  std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return NameLess(a, b); });
  EXPECT_EQ(p.ListFiles(t.str(), "*.bgl"), (std::vector<std::string>{"A.bgl", "a_.bgl", "B.bgl", "b.BGL", "_z.bgl"}));
  EXPECT_EQ(p.ListFiles(t.str() + "/", "*.BGL"), expected);
  EXPECT_TRUE(p.ListFiles(t.str() + "/missing", "*.bgl").empty());
}

TEST(PathLayer, WildcardMatchesWithoutCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {{"*.bgl", "X.BGL", true}, {"*.bgl", "x.bgl.old", false}, {"*.udb", "userwp.udb", true},
                        {"*.bgl", ".bgl", true},  {"a?c", "ABC", true},          {"*", "", true},
                        {"*.bgl", "bgl", false}};
  for (const auto& c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(PathLayer, DriveLettersGoThroughTheWinePrefix) {
  if (platform::SystemPath("C:\\")) GTEST_SKIP() << "drive letters are the system's own here; no Wine prefix";
  TempFolder t;
  WriteFile(t / "prefix/drive_c/Program Files/FS9/scenery.cfg", "x");
  WriteFile(t / "elsewhere/Addons/Town/scenery/a.bgl", "x");
  std::filesystem::create_directories(t / "prefix/dosdevices");
  std::filesystem::create_symlink(t / "elsewhere", t / "prefix/dosdevices/d:");
  PathLayer p;
  EXPECT_FALSE(p.FileExists("C:\\Program Files\\FS9\\scenery.cfg"));  // no prefix yet: not found
  p.FindWinePrefix(t.str() + "/prefix/drive_c/Program Files/FS9/");
  EXPECT_EQ(p.wine_prefix(), t / "prefix");
  EXPECT_TRUE(p.FileExists("C:\\Program Files\\FS9\\scenery.cfg"));
  EXPECT_TRUE(p.FileExists("c:/program files/fs9/SCENERY.CFG"));
  EXPECT_TRUE(p.FileExists("D:\\Addons\\Town\\scenery\\A.BGL"));
  EXPECT_FALSE(p.FileExists("E:\\x"));
}

TEST(PathLayer, DriveLettersAndSharesAreTakenAsTheSystemGivesThem) {
  if (!platform::SystemPath("C:\\")) GTEST_SKIP() << "drive letters go through the Wine prefix here";
  TempFolder t;  // below a drive letter on this system
  WriteFile(t / "Database/UserWP.udb", "x");
  PathLayer p;
  std::string folder = platform::Utf8FromPath(t.path());
  EXPECT_TRUE(p.FileExists(folder + "/database/USERWP.UDB"));
  EXPECT_EQ(p.Native("c:/Program Files/FS9/"), fs::path(L"c:\\Program Files\\FS9\\"));
  EXPECT_EQ(p.Native("\\\\server\\share/FS9"), fs::path(L"\\\\server\\share\\FS9"));
  p.FindWinePrefix(folder);
  EXPECT_TRUE(p.wine_prefix().empty());
}

// Names outside ASCII reach the system intact (UTF-8 in, wide calls on Windows).
TEST(PathLayer, NamesOutsideAsciiWork) {
  TempFolder t;
  const std::string base = platform::Utf8FromPath(t.path());
  const std::string folder = base + "/Sc\xc3\xa8nery \xe6\x9d\xb1\xe4\xba\xac";
  PathLayer p;
  ASSERT_TRUE(p.CreateFolder(folder));
  WriteFile(p.Native(folder + "/\xc3\x85rhus.bgl"), "x");
  EXPECT_TRUE(p.FileExists(folder + "/\xc3\x85rhus.bgl"));
  EXPECT_EQ(p.ListFiles(folder, "*.bgl"), std::vector<std::string>{"\xc3\x85rhus.bgl"});
  EXPECT_TRUE(p.Rename(folder + "/\xc3\x85rhus.bgl", folder + "/\xc3\x85rhus.old"));
  EXPECT_EQ(p.ReadAll(folder + "/\xc3\x85rhus.old"), std::vector<std::uint8_t>{'x'});
  EXPECT_TRUE(p.Remove(folder + "/\xc3\x85rhus.old"));
  EXPECT_TRUE(fs::is_empty(t.path() / platform::PathFromUtf8("Sc\xc3\xa8nery \xe6\x9d\xb1\xe4\xba\xac")));
}

TEST(PathLayer, ReadsWholeFilesAndGivesNothingForAFolderOrAMissingFile) {
  TempFolder t;
  WriteFile(t / "data.bin", std::string("ab\0cd", 5));
  fs::create_directories(t / "Folder.dat");
  PathLayer paths;
  auto bytes = paths.ReadAll((t / "DATA.BIN").string());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string("ab\0cd", 5));
  WriteFile(t / "empty.bin", std::string());
  ASSERT_TRUE(paths.ReadAll((t / "empty.bin").string()));
  EXPECT_TRUE(paths.ReadAll((t / "empty.bin").string())->empty());
  EXPECT_FALSE(paths.ReadAll((t / "folder.dat").string()));
  EXPECT_FALSE(paths.ReadAll((t / "missing.bin").string()));
}

// A listed file is opened without a look-up first: a folder put in its
// place since must still fail, and a buffer larger than the file must hold
// exactly the file afterwards.
TEST(PathLayer, ReadsAListedFileWholeAndFailsForAFolderInItsPlace) {
  TempFolder t;
  WriteFile(t / "A.BGL", std::string("ab\0cd", 5));
  WriteFile(t / "EMPTY.BGL", std::string());
  fs::create_directories(t / "NOW_A_FOLDER.BGL");
  PathLayer paths;
  ByteBuffer bytes(100000, 'x');
  ASSERT_TRUE(paths.ReadNativeInto(t / "A.BGL", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("ab\0cd", 5));
  ASSERT_TRUE(paths.ReadNativeInto(t / "EMPTY.BGL", bytes));
  EXPECT_TRUE(bytes.empty());
  bytes.assign(10, 'x');
  EXPECT_FALSE(paths.ReadNativeInto(t / "NOW_A_FOLDER.BGL", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(paths.ReadNativeInto(t / "MISSING.BGL", bytes));

  // Files that fill the room a fresh buffer is first read into, or pass it.
  for (std::size_t size : {std::size_t{64} << 10, (std::size_t{64} << 10) + 1, std::size_t{300007}}) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + i / 251);
    WriteFile(t / "LARGE.BGL", text);
    ByteBuffer fresh;
    ASSERT_TRUE(paths.ReadNativeInto(t / "LARGE.BGL", fresh)) << size;
    EXPECT_TRUE(std::string(fresh.begin(), fresh.end()) == text) << size;
  }
}

TEST(PathLayer, RenameRemoveAndCreateFolder) {
  TempFolder t;
  WriteFile(t / "Database/Airport.kvt", "new");
  WriteFile(t / "Database/airportkvt.old", "old");
  PathLayer p;
  std::string db = t.str() + "/Database/";
  EXPECT_FALSE(p.Rename(db + "Airport.kvt", db + "Airportkvt.old")) << "target exists in another case";
  EXPECT_TRUE(p.Remove(db + "Airportkvt.old"));
  EXPECT_TRUE(p.Rename(db + "airport.KVT", db + "Airportkvt.old"));
  EXPECT_EQ(test::ReadFile(t / "Database/Airportkvt.old"), "new");
  EXPECT_FALSE(p.Remove(db + "Airport.kvt"));
  // A case-only rename takes the spelling asked for.
  EXPECT_TRUE(p.Rename(db + "Airportkvt.old", db + "AIRPORTKVT.OLD"));
  EXPECT_TRUE(std::filesystem::exists(t / "Database/AIRPORTKVT.OLD"));
  EXPECT_FALSE(p.CreateFolder(t.str() + "/DATABASE"));
  EXPECT_TRUE(p.CreateFolder(t.str() + "/DAFIF"));
  EXPECT_TRUE(std::filesystem::is_directory(t / "DAFIF"));
}

}  // namespace
}  // namespace kvt
