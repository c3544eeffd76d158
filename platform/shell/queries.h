// What a program asks about the system it runs on: version, mode, its own file, the
// Windows directories, drives, and free memory.
#pragma once

#include <cstdint>
#include <string>

namespace tandor::shell {

// Windows version in the low word (major in the low byte, minor in the high byte: 3.1 is
// 0x0A03) and the DOS version in the high word (major in the high byte: DOS 5.00).
std::uint32_t Version();
inline std::uint16_t WindowsVersion() { return static_cast<std::uint16_t>(Version() & 0xFFFF); }

enum WinFlag : std::uint32_t {
  kProtectedMode = 0x01,
  kCpu286 = 0x02,
  kCpu386 = 0x04,
  kCpu486 = 0x08,
  kStandardMode = 0x10,
  kEnhancedMode = 0x20,
};
// Mode and processor of the machine (protected mode is set with standard and enhanced).
std::uint32_t WinFlags();

// Full DOS path of the running program file, upper case. A program started from a drive
// learns it from its starter (TANDOR_MODULE); one started from the host finds its file on
// the drives; any other is taken to live in the Windows directory under the first eight
// characters of its host name plus ".EXE".
std::string ModuleFileName();

// Without a final "\", e.g. C:\WINDOWS.
std::string WindowsDirectory();
std::string SystemDirectory();

enum DriveKind : int { kDriveUnknown = 0, kDriveRemovable = 2, kDriveFixed = 3, kDriveRemote = 4 };
// drive 0 = A; kDriveUnknown for a drive the machine does not have.
int DriveType(int drive);

// Free global memory in bytes: what the host has available, capped to 32 bits.
std::uint32_t FreeGlobalMemory();

// The GDI and USER heaps hold 64 KB each. The drawing and window layers tell here how
// many of their objects exist; the free share follows from their sizes.
enum class Heap { Gdi, User };
constexpr int kBytesPerGdiObject = 32;
constexpr int kBytesPerWindow = 80;
void ChangeObjectCount(Heap heap, int delta);
int FreeHeapPercent(Heap heap);   // 0 .. 100

}  // namespace tandor::shell
