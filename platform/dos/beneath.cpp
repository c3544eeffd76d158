// Changes land beneath the drive's root. The names a path was resolved to are opened again
// from the root's descriptor, so that no link, whoever places it and whenever, leads a change
// out of the drive: the kernel sees to it (openat2 with RESOLVE_BENEATH: links that stay in
// the drive are followed, any other is refused). Where the kernel cannot, the path is walked
// by directory descriptors that follow no link at all.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "platform/dos/internal.h"

namespace tandor::dos::detail {
namespace {

bool walkForced = false;

int OpenResolvedBeneath(int root, const char* relative, int flags, mode_t mode) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags);
  how.mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode : 0;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  for (;;) {
    long fd = ::syscall(SYS_openat2, root, relative, &how, sizeof how);
    // EAGAIN: a rename elsewhere raced the lookup; asking again is safe.
    if (fd < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return static_cast<int>(fd);
  }
}

// Opens one name in `dir` without following it; a link there fails with EXDEV.
int OpenStep(int dir, const char* name, int flags, mode_t mode) {
  int fd = ::openat(dir, name, flags | O_NOFOLLOW, mode);
  int error = errno;
  struct stat st {};
  if (fd < 0 && (error == ELOOP || error == ENOTDIR) &&
      ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    error = EXDEV;
  errno = error;
  return fd;
}

// Refuses a link wherever one stands, as if it led out of the drive.
int OpenByWalking(int root, const fs::path& relative, int flags, mode_t mode) {
  std::vector<fs::path> parts(relative.begin(), relative.end());
  int dir = ::fcntl(root, F_DUPFD_CLOEXEC, 0);
  for (std::size_t i = 0; dir >= 0 && i < parts.size(); ++i) {
    bool last = i + 1 == parts.size();
    int next = last ? OpenStep(dir, parts[i].c_str(), flags, mode)
                    : OpenStep(dir, parts[i].c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
    int error = errno;
    ::close(dir);
    errno = error;
    dir = next;
  }
  return dir;
}

// Asked once: ENOSYS from an older kernel, EPERM from a filter that refuses the call.
bool KernelResolves(int root) {
  static const bool available = [root] {
    int fd = OpenResolvedBeneath(root, ".", O_PATH | O_CLOEXEC, 0);
    if (fd >= 0) ::close(fd);
    return fd >= 0 || (errno != ENOSYS && errno != EPERM);
  }();
  return available && !walkForced;
}

// Each drive's root stays open while the program runs: a change opens its target from it.
struct Root {
  fs::path folder;
  Descriptor fd;
};

std::array<Root, 26>& Roots() {
  static std::array<Root, 26> roots;
  return roots;
}

int RootDescriptor(int drive, const fs::path& folder, bool fresh) {
  Root& root = Roots()[static_cast<std::size_t>(drive)];
  if (fresh || !root.fd || root.folder.native() != folder.native()) {
    root.fd = Descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    root.folder = folder;
  }
  return root.fd.get();
}

}  // namespace

void ResolveByWalking(bool on) { walkForced = on; }

int OpenBeneath(const Location& where, const std::string& belowRoot, int flags, mode_t mode) {
  const char* relative = belowRoot.empty() ? "." : belowRoot.c_str();
  auto open = [&](int root) {
    if (KernelResolves(root)) return OpenResolvedBeneath(root, relative, flags, mode);
    return OpenByWalking(root, relative, flags, mode);
  };
  int root = RootDescriptor(where.drive, where.driveConfig->root, /*fresh=*/false);
  if (root < 0) return -1;
  int fd = open(root);
  // The root's folder may have been taken away and put back since it was opened.
  if (fd < 0 && errno == ENOENT) {
    root = RootDescriptor(where.drive, where.driveConfig->root, /*fresh=*/true);
    if (root < 0) return -1;
    fd = open(root);
  }
  return fd;
}

int DriveRoot(const Location& where) { return RootDescriptor(where.drive, where.driveConfig->root, false); }

void ForgetRootDescriptors() {
  for (auto& root : Roots()) root = Root();
}

Descriptor OpenFolderBeneath(const Location& where, const std::string& belowRoot) {
  return Descriptor(OpenBeneath(where, belowRoot, O_PATH | O_DIRECTORY | O_CLOEXEC));
}

int OpenParentBeneath(const Location& where, Descriptor& dir) {
  dir = OpenFolderBeneath(where, where.belowRootParent());
  return dir ? kOk : BeneathError(errno, kPathNotFound);
}

int BeneathError(int error, int missing) {
  return error == EXDEV ? kAccessDenied : ErrorFromErrno(error, missing);
}

std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace tandor::dos::detail
