/*
 * Reads values from profiles on disk, and changes them under a folder lock by writing a whole new
 * copy and renaming it over the old file. WriteHostValue() resolves links and opens the folder;
 * WriteValueInFolder() locks it, reads the file, edits it through ProfileDocument and hands the
 * result to ReplaceFile(). The file must be read after the lock is taken, or a change landing in
 * between would be lost. ReadHostValue() takes no lock, because the rename swaps the file in one
 * step.
 */
#include "platform/profile/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/profile/profile_document.h"

namespace tandor::profile {
namespace fs = std::filesystem;

namespace {

// Sole owner of a descriptor, with -1 for none. Moving empties the source, so that no number is
// closed twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.Release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~Fd() { Reset(); }
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  void Reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

std::optional<std::string> ReadAll(int fd) {
  std::string bytes;
  char block[8192];
  for (;;) {
    ssize_t n = read(fd, block, sizeof block);
    if (n == 0) return bytes;
    // A read interrupted by a signal is repeated. Any other error discards what was read, so that
    // a caller cannot take half a file for the whole.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    bytes.append(block, static_cast<std::size_t>(n));
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // write() may accept only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A link to a file is that file: the copy must replace the target, not the link.
fs::path WriteTarget(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(file, ec)) return file;
  fs::path target = fs::canonical(file, ec);
  return ec ? file : target;
}

// Writers of the profiles in one folder take turns on the folder's lock: the folder
// stays while its files are replaced, and no lock file shows up beside them.
bool LockFolder(int folder) {
  while (flock(folder, LOCK_EX) != 0)
    if (errno != EINTR) return false;
  return true;
}

// Kept open until the replacement is done: `fd` supplies the extended attributes for the copy and
// `status` its permission bits. For a missing file `bytes` stays empty and parses as an empty
// document.
struct CurrentFile {
  Fd fd;  // -1 when the file is missing
  struct stat status {};
  std::string bytes;
};

// nullopt when the file is there but cannot be written.
std::optional<CurrentFile> ReadCurrentFile(int folder, const std::string& name) {
  CurrentFile current;
  current.fd.Reset(openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC));
  if (current.fd.Get() < 0) {
    // Only a missing file may pass for an empty one; after any other failure the write would
    // replace contents nobody has read. errno is still that of openat(), since Reset() had no
    // older descriptor to close.
    if (errno == ENOENT) return current;
    return std::nullopt;
  }
  // The write bit has to be checked here because a rename asks for rights on the folder, not on
  // the file it replaces.
  if (fstat(current.fd.Get(), &current.status) != 0 || !S_ISREG(current.status.st_mode) ||
      (current.status.st_mode & S_IWUSR) == 0)
    return std::nullopt;
  std::optional<std::string> bytes = ReadAll(current.fd.Get());
  if (!bytes) return std::nullopt;
  current.bytes = std::move(*bytes);
  return current;
}

// Best effort: the DOS attributes of a file live in its extended attributes.
void CopyExtendedAttributes(int from, int to) {
  // A call with size 0 only asks how much room is needed. The names then arrive one after another,
  // each ended by a NUL, hence the step of length plus one.
  ssize_t size = flistxattr(from, nullptr, 0);
  if (size <= 0) return;
  std::vector<char> names(static_cast<std::size_t>(size));
  size = flistxattr(from, names.data(), names.size());
  if (size <= 0) return;
  for (const char* name = names.data(); name < names.data() + size;
       name += std::char_traits<char>::length(name) + 1) {
    ssize_t length = fgetxattr(from, name, nullptr, 0);
    if (length < 0) continue;
    std::vector<char> value(static_cast<std::size_t>(length));
    length = fgetxattr(from, name, value.data(), value.size());
    if (length >= 0) fsetxattr(to, name, value.data(), static_cast<std::size_t>(length), 0);
  }
}

// Only the holder of the folder's lock writes the copy, so one left there is a crashed
// writer's and goes.
bool ReplaceFile(int folder, const std::string& name, std::string_view bytes, const CurrentFile& old) {
  const std::string temp = "." + name + ".neu";
  unlinkat(folder, temp.c_str(), 0);
  // O_EXCL insists on a new file, so the copy never goes into something already standing under
  // that name.
  Fd copy(openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (copy.Get() < 0) return false;
  bool written = true;
  if (old.fd.Get() >= 0) {
    CopyExtendedAttributes(old.fd.Get(), copy.Get());
    // The mode given to openat() is cut by the umask, so the old bits are set explicitly. The mask
    // drops the file type: 0100644 becomes 0644.
    written = fchmod(copy.Get(), old.status.st_mode & 07777) == 0;
  }
  // Each step runs only if the one before succeeded. The data is synced before the rename, so the
  // name never leads to a copy that is not yet stored. Release() hands the descriptor to close(),
  // which keeps the destructor from closing it again.
  written = written && WriteAll(copy.Get(), bytes) && fsync(copy.Get()) == 0 &&
            close(copy.Release()) == 0 && renameat(folder, temp.c_str(), folder, name.c_str()) == 0;
  if (!written) unlinkat(folder, temp.c_str(), 0);
  return written;
}

}  // namespace

std::optional<std::string> ReadHostValue(const fs::path& file, std::string_view section,
                                         std::string_view key) {
  Fd fd(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) return std::nullopt;
  std::optional<std::string> bytes = ReadAll(fd.Get());
  if (!bytes) return std::nullopt;
  return ProfileDocument::Parse(*bytes).Find(section, key);
}

bool WriteValueInFolder(int folderFd, const std::string& name, std::string_view section,
                        std::string_view key, std::optional<std::string_view> value) {
  // Closes the folder on every return; that also gives up the lock, as there is no separate
  // unlock.
  Fd folder(folderFd);
  if (folder.Get() < 0 || !LockFolder(folder.Get())) return false;
  std::optional<CurrentFile> current = ReadCurrentFile(folder.Get(), name);
  if (!current) return false;
  const bool exists = current->fd.Get() >= 0;
  if (!exists && !value) return true;  // nothing to delete from
  ProfileDocument document = ProfileDocument::Parse(current->bytes);
  if (!document.Set(section, key, value)) return false;
  std::string after = document.Bytes();
  // Deleting an absent key or writing the same value again leaves the file untouched.
  if (exists && after == current->bytes) return true;
  if (!ReplaceFile(folder.Get(), name, after, *current)) return false;
  fsync(folder.Get());  // the rename itself
  return true;
}

bool WriteHostValue(const fs::path& file, std::string_view section, std::string_view key,
                    std::optional<std::string_view> value) {
  const fs::path path = WriteTarget(file);
  // A bare file name has no parent path, and an empty one could not be opened. If open() fails,
  // its -1 is turned away by WriteValueInFolder().
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return WriteValueInFolder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
                            path.filename().string(), section, key, value);
}

}  // namespace tandor::profile
