#include "platform/shell/usage.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/shell/queries.h"
#include "platform/shell/session_folder.h"

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

// Slots are files "<key>.<n>"; an instance holds a write lock on one of them. Open-file
// locks are used so that they belong to the descriptor, which also lets one process hold
// several (tests), and vanish with the process.
flock WholeFile(short type) {
  flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return lock;
}

fs::path SlotPath(std::string_view key, int slot) {
  return SessionSubfolder("usage") / (KeyFileName(key) + "." + std::to_string(slot));
}

bool SlotHeld(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  flock probe = WholeFile(F_WRLCK);
  bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

}  // namespace

void RegisterInstance(std::string_view key) {
  for (int slot = 0;; ++slot) {
    int fd = ::open(SlotPath(key, slot).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    flock lock = WholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return;  // kept open: the lock lives on
    ::close(fd);
  }
}

int CountInstances(std::string_view key) {
  int count = 0;
  // Slots are taken lowest first, but a freed low slot can leave higher ones held, so
  // every existing slot is looked at.
  for (int slot = 0;; ++slot) {
    fs::path path = SlotPath(key, slot);
    if (!fs::exists(path)) break;
    if (SlotHeld(path)) ++count;
  }
  return count;
}

std::string ModuleKey() { return ModuleFileName(); }

int ModuleUsage() {
  static const bool registered = (RegisterInstance(ModuleKey()), true);
  (void)registered;
  return CountInstances(ModuleKey());
}

}  // namespace tandor::shell
