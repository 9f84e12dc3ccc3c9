#include "io/platform/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "io/io_faults.h"

namespace kvt::platform {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Open, path)) return nullptr;
  return std::fopen(path.c_str(), mode);
}

// POSIX lets a file be renamed or removed while others hold it open.
FileOutcome RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Rename, to)) return FileOutcome::Failed;
  // rename() between two links of one file succeeds and keeps both names.
  struct stat a {
  }, b{};
  if (::stat(from.c_str(), &a) == 0 && ::stat(to.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
      a.st_nlink > 1)
    return RemoveFile(from);
  return ::rename(from.c_str(), to.c_str()) == 0 ? FileOutcome::Done : FileOutcome::Failed;
}

FileOutcome RemoveFile(const std::filesystem::path& path) {
  return ::unlink(path.c_str()) == 0 ? FileOutcome::Done : FileOutcome::Failed;
}

namespace {

bool WriteNew(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
              const std::filesystem::path& like, IoFaults* faults, bool durable) {
  if (IoFaultBefore(faults, IoCall::Open, path)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat st {};
  if (!like.empty() && ::stat(like.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    (void)::fchmod(fd, st.st_mode & 07777);  // keep the database's permissions; not worth failing for
  bool ok = true;
  for (std::span<const std::uint8_t> bytes : pieces) {
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      if (IoFaultBefore(faults, IoCall::Write, path)) {
        ok = false;
        break;
      }
      ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno != EINTR) ok = false;
        continue;
      }
      done += static_cast<std::size_t>(n);
    }
  }
  if (ok && durable && (IoFaultBefore(faults, IoCall::Sync, path) || ::fsync(fd) != 0)) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

bool WriteNewFileDurably(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
                         const std::filesystem::path& like, IoFaults* faults) {
  return WriteNew(path, pieces, like, faults, true);
}

bool WriteNewFile(const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> pieces,
                  IoFaults* faults) {
  return WriteNew(path, pieces, {}, faults, false);
}

bool SyncFolder(const std::filesystem::path& folder, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Open, folder)) return false;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  if (IoFaultBefore(faults, IoCall::Sync, folder))
    ok = false;
  else if (::fsync(fd) != 0)
    ok = errno == EINVAL;  // a file system that cannot sync folders
  ::close(fd);
  return ok;
}

bool CanWriteInFolder(const std::filesystem::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

void KeepPermissions(const std::filesystem::path& like, const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(like.c_str(), &st) == 0 && S_ISREG(st.st_mode)) (void)::chmod(file.c_str(), st.st_mode & 07777);
}

LinkOutcome LinkFile(const std::filesystem::path& existing, const std::filesystem::path& link, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Link, link)) return LinkOutcome::Failed;
  if (::link(existing.c_str(), link.c_str()) == 0) return LinkOutcome::Done;
  // Only these say the file system has no links; a disk or permission fault
  // would defeat a copy as well.
  switch (errno) {
    case EPERM:
    case EXDEV:
    case EMLINK:
    case ENOSYS:
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
      return LinkOutcome::NoLinks;
    default:
      return LinkOutcome::Failed;
  }
}

bool SyncFile(const std::filesystem::path& path, IoFaults* faults) {
  if (IoFaultBefore(faults, IoCall::Open, path)) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = !IoFaultBefore(faults, IoCall::Sync, path) && ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void StartWriteBack(std::FILE* flushed) {
#ifdef __linux__
  ::sync_file_range(::fileno(flushed), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  (void)flushed;
#endif
}

}  // namespace kvt::platform
