#include "io/path_layer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "io/io_faults.h"
#include "io/platform/file_ops.h"
#include "io/platform/native_text.h"
#include "io/text.h"

namespace fs = std::filesystem;

namespace kvt {

namespace {

std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  std::string cur;
  for (char c : text) {
    if (c == '/' || c == '\\') {
      if (!cur.empty()) names.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) names.push_back(cur);
  return names;
}

bool IsDriveLetterPath(std::string_view text) {
  return text.size() >= 2 && text[1] == ':' &&
         ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// The entry of dir whose name equals name ignoring case; exact spelling first.
std::optional<std::string> MatchName(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir / platform::PathFromUtf8(name), ec))) return name;
  std::optional<std::string> best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = platform::Utf8FromPath(it->path().filename());
    if (EqualsIgnoreCase(entry, name) && (!best || NameLess(entry, *best))) best = entry;
  }
  return best;
}

fs::path Descend(fs::path base, const std::vector<std::string>& names, std::size_t first) {
  // Spelled as it stands on disk, the walk below would keep every name:
  // one look-up of the whole path instead of one per folder.
  fs::path exact = base;
  for (std::size_t i = first; i < names.size(); ++i) exact /= platform::PathFromUtf8(names[i]);
  std::error_code ec;
  if (first < names.size() && fs::exists(fs::symlink_status(exact, ec))) return exact;

  bool exists = true;
  for (std::size_t i = first; i < names.size(); ++i) {
    const std::string& n = names[i];
    if (n == "." || n == "..") {
      base /= platform::PathFromUtf8(n);
      continue;
    }
    if (exists) {
      auto m = MatchName(base.empty() ? fs::path(".") : base, n);
      if (m) {
        base /= platform::PathFromUtf8(*m);
        continue;
      }
      exists = false;
    }
    base /= platform::PathFromUtf8(n);
  }
  return base;
}

// A folder, a device or a failing read is an unreadable file, never an
// exception that would end the program: false, with `bytes` as they were.
template <class Buffer>
bool AppendWhole(const fs::path& native, Buffer& bytes, IoFaults* faults) {
  std::error_code ec;
  if (!fs::is_regular_file(native, ec)) return false;
  if (IoFaultBefore(faults, IoCall::Open, native)) return false;
  const std::size_t before = bytes.size();
  try {
    std::ifstream in(native, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // One sized read: a byte-by-byte copy grows and moves the buffer many
    // times over on the large inputs. Storage too small for an empty buffer
    // is let go before the new is taken, so that nothing is copied over.
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) return false;
    const std::size_t wanted = before + static_cast<std::size_t>(size);
    if (before == 0 && bytes.capacity() < wanted) Buffer().swap(bytes);
    bytes.resize(wanted);
    if (IoFaultBefore(faults, IoCall::Read, native)) {
      bytes.resize(before);
      return false;
    }
    in.read(reinterpret_cast<char*>(bytes.data() + before), size);
    if (in.bad()) {
      bytes.resize(before);
      return false;
    }
    bytes.resize(before + static_cast<std::size_t>(in.gcount()));
    return true;
  } catch (const std::exception&) {
    bytes.resize(before);
    return false;
  }
}

// Room a listed file is first read into when the buffer has less.
constexpr std::size_t kLeastRoom = std::size_t{64} << 10;

enum class ListedRead { Done, Failed, SizeUnknown };

// The open file from its start into `bytes`, in the room they have: a file
// that fills it is measured and, when larger, read again into room of its
// size, the former room let go first.
ListedRead ReadToEnd(std::FILE* file, ByteBuffer& bytes) {
  bytes.resize(std::max(bytes.capacity(), kLeastRoom));
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  if (std::ferror(file)) return ListedRead::Failed;
  if (got == bytes.size()) {
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return ListedRead::SizeUnknown;
    if (static_cast<std::size_t>(size) > got) {
      ByteBuffer().swap(bytes);
      bytes.resize(static_cast<std::size_t>(size));
      got = std::fread(bytes.data(), 1, bytes.size(), file);
      if (std::ferror(file)) return ListedRead::Failed;
    }
  }
  bytes.resize(got);
  return ListedRead::Done;
}

// A file of a listing, whose type came with the listing: opened without a
// look-up of its own first and read to its end, its size asked for only
// when it fills the room it is read into. A folder put in its place since
// fails its read. Where the size cannot be had that way (beyond what ftell
// holds), the file is read as any other.
bool ReadListedWhole(const fs::path& native, ByteBuffer& bytes, IoFaults* faults) {
  std::FILE* file = platform::OpenFile(native, "rb", faults);
  if (!file) return false;
  std::setvbuf(file, nullptr, _IONBF, 0);
  ListedRead read = ListedRead::Failed;
  if (IoFaultBefore(faults, IoCall::Read, native) == 0) read = ReadToEnd(file, bytes);
  std::fclose(file);
  if (read == ListedRead::Done) return true;
  bytes.clear();
  return read == ListedRead::SizeUnknown && AppendWhole(native, bytes, faults);
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // Iterative match with backtracking on the last '*'.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || AsciiUpper(pattern[p]) == AsciiUpper(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void PathLayer::FindWinePrefix(std::string_view sim_folder_text) {
  wine_prefix_.clear();
  if (sim_folder_text.empty() || IsDriveLetterPath(sim_folder_text)) return;
  std::error_code ec;
  fs::path p = fs::absolute(Native(sim_folder_text), ec);
  if (ec) return;
  for (; !p.empty(); p = p.parent_path()) {
    if (fs::is_directory(p / "drive_c", ec) || fs::is_directory(p / "dosdevices", ec)) {
      wine_prefix_ = p;
      return;
    }
    if (p == p.parent_path()) break;
  }
}

fs::path PathLayer::Native(std::string_view text) const {
  if (auto system = platform::SystemPath(text)) return *system;
  auto names = SplitNames(text);
  if (IsDriveLetterPath(text)) {
    // "C:\X" -> <prefix>/dosdevices/c:/X, else <prefix>/drive_c/X for C:.
    if (wine_prefix_.empty() || names.empty()) return fs::path("/nonexistent-drive") / std::string(text);
    std::string drive = LowerCase(names[0].substr(0, 2));
    fs::path root = wine_prefix_ / "dosdevices" / drive;
    std::error_code ec;
    if (!fs::exists(root, ec)) {
      if (drive == "c:")
        root = wine_prefix_ / "drive_c";
      else
        return fs::path("/nonexistent-drive") / std::string(text);
    }
    std::vector<std::string> rest(names.begin(), names.end());
    rest[0] = rest[0].substr(2);
    if (rest[0].empty()) rest.erase(rest.begin());
    return Descend(root, rest, 0);
  }
  bool absolute = !text.empty() && (text[0] == '/' || text[0] == '\\');
  return Descend(absolute ? fs::path("/") : fs::path(), names, 0);
}

bool PathLayer::FileExists(std::string_view text) const {
  std::error_code ec;
  return fs::is_regular_file(Native(text), ec);
}

bool PathLayer::FolderExists(std::string_view text) const {
  std::error_code ec;
  return fs::is_directory(Native(text), ec);
}

std::vector<std::string> PathLayer::ListFiles(std::string_view folder_text, std::string_view pattern) const {
  std::vector<std::string> names;
  std::error_code ec;
  fs::path dir = Native(folder_text);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = platform::Utf8FromPath(it->path().filename());
    if (name.empty() || name[0] == '.') continue;
    // The entry's own type where the listing gave it; links are still followed.
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    if (WildcardMatch(pattern, name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NameLess(a, b); });
  return names;
}

bool PathLayer::Remove(std::string_view text) const {
  std::error_code ec;
  fs::path p = Native(text);
  if (!fs::is_regular_file(fs::symlink_status(p, ec)) && !fs::is_symlink(fs::symlink_status(p, ec))) return false;
  return platform::RemoveFile(p) == platform::FileOutcome::Done;
}

bool PathLayer::Rename(std::string_view from_text, std::string_view to_text) const {
  std::error_code ec;
  fs::path from = Native(from_text);
  fs::path to = Native(to_text);
  if (!fs::exists(fs::symlink_status(from, ec))) return false;
  if (fs::exists(fs::symlink_status(to, ec))) {
    if (!fs::equivalent(from, to, ec)) return false;
    // A case-only rename: `to` resolved to `from`; take the spelling asked for.
    to = to.parent_path() / platform::PathFromUtf8(SplitNames(to_text).back());
  }
  return platform::RenameReplacing(from, to, faults_) == platform::FileOutcome::Done;
}

bool PathLayer::CreateFolder(std::string_view text) const {
  std::error_code ec;
  if (fs::is_directory(Native(text), ec)) return false;
  return fs::create_directory(Native(text), ec) && !ec;
}

std::optional<std::vector<std::uint8_t>> PathLayer::ReadAll(std::string_view text) const {
  std::vector<std::uint8_t> bytes;
  if (!AppendWhole(Native(text), bytes, faults_)) return std::nullopt;
  return bytes;
}

bool PathLayer::ReadInto(std::string_view text, ByteBuffer& bytes) const {
  bytes.clear();
  return AppendWhole(Native(text), bytes, faults_);
}

bool PathLayer::ReadNativeInto(const fs::path& native, ByteBuffer& bytes) const {
  bytes.clear();
  return ReadListedWhole(native, bytes, faults_);
}

bool PathLayer::AppendAll(std::string_view text, ByteBuffer& out) const {
  return AppendWhole(Native(text), out, faults_);
}

}  // namespace kvt
