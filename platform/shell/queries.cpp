/*
 * Answers what a program asks about its system from the current machine's settings, the process
 * environment and the host's /proc. Settings and memory figures are read afresh on each call. The
 * one state kept here is the pair of object counters: ChangeObjectCount moves them and
 * FreeHeapPercent turns them into a free share.
 */
#include "platform/shell/queries.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/text/text.h"

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kDosVersion = 0x0500;  // DOS 5.00, shown by VER as well
constexpr long kHeapBytes = 64 * 1024;

// Atomic, so threads can count without a lock; the counters start at 0 on first use.
std::atomic<long>& ObjectCount(Heap heap) {
  static std::atomic<long> gdi{0}, user{0};
  return heap == Heap::Gdi ? gdi : user;
}

bool IsDosNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// Dropped characters do not use up the eight places: "note pad+plus" gives NOTEPADP.EXE. If the
// link cannot be read the stem is empty and the name becomes PROGRAM.EXE.
std::string DefaultModuleName() {
  std::error_code error;
  std::string stem = fs::read_symlink("/proc/self/exe", error).stem().string();
  std::string name;
  for (char c : stem)
    if (name.size() < 8 && IsDosNameCharacter(c)) name += text::AnsiUpper(c);
  return (name.empty() ? std::string("PROGRAM") : name) + ".EXE";
}

}  // namespace

std::uint32_t Version() {
  const auto& m = machine::Current();
  // For 3.10 this is 0x0A03, and with the DOS word the result is 0x05000A03.
  auto windows = static_cast<std::uint32_t>((m.versionMajor & 0xFF) | ((m.versionMinor & 0xFF) << 8));
  return windows | (kDosVersion << 16);
}

std::uint32_t WinFlags() {
  const auto& m = machine::Current();
  std::uint32_t flags = 0;
  if (m.mode == machine::WindowsMode::Standard) flags |= kProtectedMode | kStandardMode;
  if (m.mode == machine::WindowsMode::Enhanced) flags |= kProtectedMode | kEnhancedMode;
  if (m.cpu == 286) flags |= kCpu286;
  if (m.cpu == 386) flags |= kCpu386;
  if (m.cpu == 486) flags |= kCpu486;
  return flags;
}

std::string ModuleFileName() {
  if (const char* given = std::getenv("TANDOR_MODULE"); given && *given)
    return text::AnsiUpper(text::Utf8ToAnsi(given));
  std::error_code error;
  if (auto onDrive = dos::DosPathOfHost(fs::read_symlink("/proc/self/exe", error)); onDrive && !error)
    return text::AnsiUpper(*onDrive);
  return text::AnsiUpper(WindowsDirectory()) + "\\" + DefaultModuleName();
}

std::string WindowsDirectory() { return machine::Current().windowsDir; }
std::string SystemDirectory() { return machine::Current().systemDir; }

int DriveType(int drive) {
  if (drive < 0 || drive >= 26) return kDriveUnknown;
  const auto* d = machine::Current().FindDrive(static_cast<char>('A' + drive));
  return d ? static_cast<int>(d->type) : kDriveUnknown;
}

std::uint32_t FreeGlobalMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  unsigned long long kilobytes = 0;
  while (meminfo >> key >> kilobytes) {
    if (key == "MemAvailable:") break;
    meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    // Cleared after every other key, so that a file without MemAvailable ends at 0 and the sysconf
    // fallback below runs.
    kilobytes = 0;
  }
  if (kilobytes == 0) {
    long pages = ::sysconf(_SC_AVPHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    kilobytes = pages > 0 && size > 0 ? static_cast<unsigned long long>(pages) * size / 1024 : 0;
  }
  // Without the cap, 4 GB would wrap to 0 in 32 bits.
  return static_cast<std::uint32_t>(std::min<unsigned long long>(kilobytes * 1024, 0xFFFFFFFFull));
}

void ChangeObjectCount(Heap heap, int delta) { ObjectCount(heap) += delta; }

int FreeHeapPercent(Heap heap) {
  long each = heap == Heap::Gdi ? kBytesPerGdiObject : kBytesPerWindow;
  // A count below zero is taken as none in use.
  long used = std::max(0L, ObjectCount(heap).load()) * each;
  // 100 windows use 8000 bytes, 12 percent after integer division, so 88 is returned; from 820
  // windows on it is 0.
  return static_cast<int>(std::clamp(100 - used * 100 / kHeapBytes, 0L, 100L));
}

}  // namespace tandor::shell
