// The shredder watched at every progress step. Every step lets one message through, and
// before the command runs this program posts one look at the file's storage for each step
// to come (and one more for after it). A look writes a line to `looks` in the machine
// folder: whether the file still lies in the storage that held its old content (the same
// inode, never shorter than it was, and, where the host can map a file's blocks, the very
// blocks that held it) and its bytes as runs ("01*2048 53*2952").
//   command 1000   shreds C:\WORK\DATA.BIN (left panel, under the cursor), unasked
//   dump panels    the panels as the file manager's scripts see them
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "fileops/shredder.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/application.h"
#include "platform/gdi/resources.h"
#include "platform/startup/program.h"
#include "platform/user/message_loop.h"
#include "tests/support/file_manager_parts.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

using namespace tandor;

constexpr int kShred = 1000;
constexpr int kLook = 900;
constexpr int kLooks = 12;  // 5,000 bytes: two passes of 2 + 3 steps, and the rename's

struct Extent {
  std::uint64_t logical, physical, length;
};

// nullopt where the host file system cannot map a file's blocks.
std::optional<std::vector<Extent>> Extents(const std::string& host) {
  constexpr unsigned kMost = 64;
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  auto buffer = std::make_unique<std::uint64_t[]>((sizeof(fiemap) + kMost * sizeof(fiemap_extent)) / 8 + 1);
  auto* map = reinterpret_cast<fiemap*>(buffer.get());
  map->fm_length = FIEMAP_MAX_OFFSET;
  map->fm_flags = FIEMAP_FLAG_SYNC;  // what is mapped then is what lies on the disk
  map->fm_extent_count = kMost;
  const bool mapped = ::ioctl(fd, FS_IOC_FIEMAP, map) == 0;
  ::close(fd);
  if (!mapped) return std::nullopt;
  std::vector<Extent> extents;
  for (unsigned i = 0; i < map->fm_mapped_extents; ++i)
    extents.push_back({map->fm_extents[i].fe_logical, map->fm_extents[i].fe_physical, map->fm_extents[i].fe_length});
  return extents;
}

bool StillMapped(const Extent& old, const std::vector<Extent>& now) {
  for (const Extent& e : now)
    if (e.logical <= old.logical && old.logical + old.length <= e.logical + e.length &&
        e.physical + (old.logical - e.logical) == old.physical)
      return true;
  return false;
}

struct Storage {
  ino_t inode = 0;
  off_t size = 0;
  std::optional<std::vector<Extent>> extents;
};

std::optional<Storage> StorageOf(const std::string& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return std::nullopt;
  return Storage{st.st_ino, st.st_size, Extents(host)};
}

bool SameStorage(const Storage& old, const Storage& now) {
  if (now.inode != old.inode || now.size < old.size) return false;
  if (!old.extents || !now.extents) return true;
  for (const Extent& e : *old.extents)
    if (!StillMapped(e, *now.extents)) return false;
  return true;
}

std::string ByteRuns(const std::string& host) {
  std::ifstream in(host, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ostringstream runs;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t end = bytes.find_first_not_of(bytes[i], i);
    if (end == std::string::npos) end = bytes.size();
    char run[32];
    std::snprintf(run, sizeof run, "%s%02x*%zu", i ? " " : "", static_cast<unsigned char>(bytes[i]), end - i);
    runs << run;
    i = end;
  }
  return runs.str();
}

class Watcher {
 public:
  void Begin() {
    host_ = dos::HostPath("C:\\WORK\\DATA.BIN")->native();
    old_ = StorageOf(host_);
    log_.open(std::string(std::getenv("TANDOR_MACHINE")) + "/looks");
  }
  void Look() {
    const std::optional<Storage> now = StorageOf(host_);
    log_ << "look " << ++count_;
    if (!now)
      log_ << " gone\n";
    else
      log_ << " storage=" << (old_ && SameStorage(*old_, *now) ? "kept" : "other") << " size=" << now->size
           << " bytes=" << ByteRuns(host_) << "\n";
    log_.flush();
  }

 private:
  std::string host_;
  std::optional<Storage> old_;
  std::ofstream log_;
  int count_ = 0;
};

class StorageWindow : public test_support::PanelsWindow {
 public:
  StorageWindow() : PanelsWindow("Shredder") {}

 protected:
  void ReadPanels() override {
    static_cast<void>(dos::ChangeDirectory("C:\\"));  // a wrong directory shows in the panels' dump
    wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
    static_cast<void>(dos::ChangeDirectory("C:\\WORK"));
    wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
    wtndr::Program().leftActive = true;
    wtndr::Program().leftPanel.cursorRow = 2;
  }
  void DefaultCommand(const framework::CommandEvent& e) override {
    if (e.id == kLook) watcher_.Look();
    if (e.id != kShred) return;
    watcher_.Begin();
    for (int i = 0; i < kLooks; ++i)
      user::PostMessage(Handle(), user::msg::kCommand, user::CommandWParam(kLook), 0);
    wtndr::ShredderCommand(wtndr::Program());
  }

 private:
  Watcher watcher_;
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "STORAGE", [] {
    test_support::RegisterFileManagerParts();
    wtndr::Program().confirmCommands = false;
    framework::WindowApplication app("storage", [] { return std::make_unique<StorageWindow>(); });
    return app.Run();
  });
}
