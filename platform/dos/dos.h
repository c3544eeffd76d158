// DOS file and disk services over the host folders of the machine's drives.
// Every path and name crossing this interface is ANSI (Windows-1252); the layer
// converts to OEM (code page 850) inside and back on the way out. Every call returns a
// DOS error number (0 = success) unless said otherwise; it is [[nodiscard]], so a place that
// drops one says so.
//
// A change (create, write, truncate, erase, rename, md, rd, attributes, times) only ever
// lands beneath its drive's root: what it changes is opened again from the root's
// descriptor (beneath.cpp), so that no link, not even one that another process swaps in
// for a directory in the middle of a walk, leads it out. Reading still goes through the
// links a user placed; an attribute change never follows a link, and a time is set only
// through a handle opened inside the drive.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::dos {

enum Error : int {
  kOk = 0,
  kInvalidFunction = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInvalidAccess = 12,
  kInvalidDrive = 15,
  kCurrentDirectory = 16,   // removing the current directory
  kNotSameDevice = 17,
  kNoMoreFiles = 18,
  kWriteProtect = 19,
  kDriveNotReady = 21,
  kWriteFault = 29,         // a text file that did not fit on the disk
  kGeneralFailure = 31,
  kLockViolation = 33,      // another program holds the file
  kFileExists = 80,
};

enum Attribute : std::uint8_t {
  kReadOnly = 0x01,
  kHidden = 0x02,
  kSystem = 0x04,
  kVolumeLabel = 0x08,
  kDirectory = 0x10,
  kArchive = 0x20,
};

constexpr std::size_t kMaxPath = 79;   // longer paths are refused with kPathNotFound

// --- Drives and current directories (per process, inherited by started programs) ---
int CurrentDrive();                       // 0 = A
[[nodiscard]] int SetCurrentDrive(int drive);  // 0 = A; kInvalidDrive for an unknown drive
// A path, or "X:" alone (selects drive X and keeps its own current directory). A path
// with a drive letter makes that drive current too. 21 for a drive without a medium.
[[nodiscard]] int ChangeDirectory(std::string_view path);
// drive 0 = current, 1 = A: the full path without a final "\" except for a root ("C:\").
[[nodiscard]] int GetCurrentDirectory(int drive, std::string& path);
bool DriveExists(int drive);              // 0 = A
bool DriveHasMedium(int drive);           // 0 = A

// The state above, as the value of the environment variable TANDOR_DOS_STATE: the
// program-start service sets it for a started program, whose DOS layer takes it up on
// first use. Form (UTF-8): "C:|A:\DISK|C:\WINDOWS\SYSTEM" - the current drive, then the
// current directory of each drive that is not at its root.
constexpr const char* kStateVariable = "TANDOR_DOS_STATE";
std::string ExportState();
void ImportState(std::string_view value);   // directories that no longer exist are left out

// --- Paths ---
struct ResolvedPath {
  int drive = 2;                  // 0 = A
  std::string dosPath;            // full, upper case, ANSI: "C:\WINDOWS\WIN.INI"
  std::filesystem::path host;     // the host path it stands for (may not exist yet)
};
// Absolute, relative, "X:REL", "\", "..", "."; the last component need not exist.
[[nodiscard]] int ResolvePath(std::string_view path, ResolvedPath& resolved);
// The host path of a DOS path, or nothing when it cannot be resolved.
std::optional<std::filesystem::path> HostPath(std::string_view path);
// The DOS path (8.3 names, ANSI, upper case) of a host file or folder on a drive of the
// machine, its links resolved as the host resolves them; nothing when it lies on none.
std::optional<std::string> DosPathOfHost(const std::filesystem::path& host);

// --- Packed date and time ---
struct DateTime {
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
DateTime UnpackDateTime(std::uint16_t date, std::uint16_t time);
void PackDateTime(const DateTime& dt, std::uint16_t& date, std::uint16_t& time);

// --- Find first / find next ---
struct FindData {
  std::string name;               // 8.3 name, at most 12 characters, ANSI
  std::uint8_t attr = 0;
  std::int32_t size = 0;
  std::uint16_t date = 0;
  std::uint16_t time = 0;
  std::shared_ptr<void> search;   // the layer's own state of this search
};
// Masks: 0x37 panels, 0x3F walks and search, 0x07 files only, 0x08 the label.
// What a walk asks of each entry. Kinds, with a mask admitting hidden, system and
// directories: a plain file comes with its name alone (attribute byte, size, date and time
// 0), a directory with its name and attribute byte (size, date and time 0); links and
// anything else come in full.
enum class FindDetail { Full, Kinds };
[[nodiscard]] int FindFirst(std::string_view pattern, std::uint8_t mask, FindData& data,
                            FindDetail detail = FindDetail::Full);
[[nodiscard]] int FindNext(FindData& data);  // kNoMoreFiles at the end

// --- Files ---
using Handle = int;
// DOS's own devices: what is written to them appears on the host's terminal (standard
// output and standard error), the OEM text turned into UTF-8 on the way.
constexpr Handle kStandardOutput = 1;
constexpr Handle kStandardError = 2;
enum class OpenMode { Read = 0, Write = 1, ReadWrite = 2 };
[[nodiscard]] int Open(std::string_view path, OpenMode mode, Handle& handle);
// Creates or truncates. With the label attribute (0x08) it creates the drive's label
// from the name ("_" in the root), as DOS does; the handle then only closes.
[[nodiscard]] int Create(std::string_view path, std::uint8_t attr, Handle& handle);
// As Create, but only a name that is free: kFileExists when anything has it.
[[nodiscard]] int CreateNew(std::string_view path, std::uint8_t attr, Handle& handle);
// A file in the directory `directory` without a name: no one else sees it, and it is gone
// when its handle closes unless NameFile named it first. kInvalidFunction where the drive
// cannot hold such a file; the caller then works under a passing name of its own.
[[nodiscard]] int CreateUnnamed(std::string_view directory, Handle& handle);
// Gives the unnamed file of `handle` the free name `path` in its directory, with the
// attributes `attr` (which the file has from then on), in one step: kFileExists when
// anything has the name already. The handle stays open.
[[nodiscard]] int NameFile(Handle handle, std::string_view path, std::uint8_t attr);
// Blocks of at most 65,535 bytes; `done` is 0 at the end of the file, fewer than asked
// when the disk is full.
[[nodiscard]] int Read(Handle handle, void* buffer, std::uint16_t count, std::uint16_t& done);
[[nodiscard]] int Write(Handle handle, const void* buffer, std::uint16_t count, std::uint16_t& done);
// `count` records of `recordSize` bytes each; `done` counts whole records written.
[[nodiscard]] int WriteRecords(Handle handle, const void* records, std::uint16_t recordSize,
                               std::uint16_t count, std::uint16_t& done);
enum class SeekFrom { Start = 0, Current = 1, End = 2 };
[[nodiscard]] int Seek(Handle handle, std::int32_t offset, SeekFrom from, std::int32_t& position);
[[nodiscard]] int FileSize(Handle handle, std::int32_t& size);
[[nodiscard]] int GetFileTime(Handle handle, std::uint16_t& date, std::uint16_t& time);
// Both of the above from one look at the file: a copy asks for them of every file it reads.
// The size is 0 and the time is not told where GetFileTime fails for want of a host file.
[[nodiscard]] int FileSizeAndTime(Handle handle, std::int32_t& size, std::uint16_t& date, std::uint16_t& time);
[[nodiscard]] int SetFileTime(Handle handle, std::uint16_t date, std::uint16_t time);
[[nodiscard]] int Close(Handle handle);
// Closes a handle that was only read from, whose close has nothing left to lose: for the
// places that have already told or decided what they read.
void CloseAfterReading(Handle handle);
// Writes what was written through the handle to the disk before it returns.
[[nodiscard]] int Commit(Handle handle);
// Takes the handle's file as this program's own until the handle is closed or the program
// ends (an advisory lock, which dies with its holder): kLockViolation when another handle
// holds it already, kFileNotFound when it has been erased since it was opened. Files that
// a program works on under a passing name are held, so that another program can tell
// them from what a crashed one left.
[[nodiscard]] int Hold(Handle handle);

// --- Attributes: failures go to the separate indicator, not the result ---
std::uint8_t GetAttributes(std::string_view path);   // 0 on failure
[[nodiscard]] int SetAttributes(std::string_view path, std::uint8_t attr);  // 0 or the error
[[nodiscard]] int LastAttributeError();  // the indicator, 0 after success
// Whether the entry is a link on the host, which DOS otherwise shows as what it names.
bool IsLink(std::string_view path);

// --- Names and directories ---
[[nodiscard]] int Rename(std::string_view from, std::string_view to);  // same drive only
[[nodiscard]] int Erase(std::string_view path);
[[nodiscard]] int MakeDirectory(std::string_view path);
[[nodiscard]] int RemoveDirectory(std::string_view path);

// --- Disk space: drive 0 = current, 1 = A; -1 for an invalid drive ---
std::int32_t DiskFree(int drive);
std::int32_t DiskSize(int drive);

// --- Text files with CR LF line ends (ANSI lines) ---
[[nodiscard]] int WriteTextFile(std::string_view path, const std::vector<std::string>& lines);
[[nodiscard]] int ReadTextFile(std::string_view path, std::vector<std::string>& lines);

// --- Volume labels through file-control blocks (the label utility) ---
struct ExtendedFcb {
  std::uint8_t attr = kVolumeLabel;
  std::uint8_t drive = 0;         // 0 = current, 1 = A
  std::string name;               // 11 characters, blank-padded: name then extension
};
[[nodiscard]] int FcbFindFirst(const ExtendedFcb& fcb, std::string& foundName);  // the label, 11 chars
[[nodiscard]] int FcbRename(const ExtendedFcb& fcb, std::string_view newName);    // renames the label
[[nodiscard]] int FcbCreate(const ExtendedFcb& fcb);                               // creates a label

// Drops the per-process state (current directories, handles, name caches); tests use it
// after switching machines.
void Reset();

// --- Identity and replacement ---
// Whether two existing paths name one host file (after following links), so that writing
// one would change the other.
bool SameHostFile(std::string_view a, std::string_view b);
// Renames the file `from` to `to` (same drive), putting it in the place of an existing
// file `to` in one step, whatever that file's attributes: `to` names either its old
// content or `from`'s, never neither. A link `to` is replaced, not what it points to.
[[nodiscard]] int ReplaceFile(std::string_view from, std::string_view to);
// For a file replaced in one step beside this layer (a profile's new copy renamed over
// it): the host folder holding the file `path` names, opened beneath the drive's root as
// a read-only directory descriptor that the caller closes, and the file's host name in
// it (for a missing file, its place). A link inside the drive leads to the file it
// names; one that leads out of the drive gives kAccessDenied, as do links at all where
// the kernel cannot resolve beneath a folder.
[[nodiscard]] int OpenContainingFolder(std::string_view path, int& folder, std::string& hostName);

}  // namespace tandor::dos
