// What the parts of the DOS layer share among themselves; not for use outside it.
// Names and paths in here are OEM (code page 850) unless said otherwise.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"

namespace tandor::dos::detail {
namespace fs = std::filesystem;

// --- names.cpp ---
bool IsNameCharacter(unsigned char c);
bool IsValidName(std::string_view oem);  // 8.3, no wildcards
bool HasWildcards(std::string_view oem);
std::string FcbForm(std::string_view oem);  // 11 characters, '*' widened to '?'
bool MatchesFcb(std::string_view pattern11, std::string_view name11);
// The 8.3 name a host name shows as, when it is a valid one; empty otherwise.
std::string DirectDosName(std::string_view hostName);
// The alias of a host name; later attempts give other aliases for resolving collisions.
std::string AliasFor(std::string_view hostName, int attempt);
bool HasProgramExtension(std::string_view name);

// --- listings.cpp: what we know of a host directory's names ---
struct HostEntry {
  std::string name;
  // The type (DT_*) the reading of the names gave; a name our own change added has none
  // (DT_UNKNOWN), nor any the host did not type.
  unsigned char type = DT_UNKNOWN;
};
struct Listing {
  std::map<std::string, HostEntry> hostByDos;  // in 8.3 order
  bool collisions = false;                     // some name lost to another
  std::time_t modified = 0;                    // the directory's own time, as the last check of it found
};
// The names of a host directory, checked by one stat and read anew only when the
// directory changed; nullptr when it cannot be read. The pointer stays valid until the
// next call into the cache. `serial` tells this reading of the names from any other;
// `dirFd`, the directory opened by the caller, is checked instead of the path.
const Listing* ListDirectory(const std::string& hostDir, int* error = nullptr,
                             std::uint64_t* serial = nullptr, int dirFd = -1);
// What the cache last knew a DOS name as, unchecked: nullptr when it knows nothing.
const std::string* CachedHostName(const std::string& hostDir, const std::string& dosName);
// Our own changes, so that the cache need not read the directory again. They apply to
// the listing of `serial` (the one this call checked before the change); any other
// listing of the directory is dropped. `dirFd`, where the change went through one, is the
// directory's descriptor: its new stamp is taken through it.
void NoteAdded(const std::string& hostDir, std::uint64_t serial, const std::string& dosName,
               const std::string& hostName, int dirFd = -1);
void NoteRemoved(const std::string& hostDir, std::uint64_t serial, const std::string& dosName, int dirFd = -1);
void ForgetListings();

// --- drives.cpp: per-process drive state ---
struct DriveState {
  int currentDrive = 2;                      // 0 = A
  std::vector<std::string> directories[26];  // components below the root
};
DriveState& State();
const machine::Drive* DriveAt(int drive);  // 0 = A; nullptr when unknown

// --- paths.cpp ---
// An open descriptor, closed with its holder.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct Location {
  int drive = 2;
  const machine::Drive* driveConfig = nullptr;
  std::vector<std::string> components;  // upper case, below the root
  std::string givenLast;                // the last component as given (case kept)
  // Host paths are plain strings here: a filesystem path splits itself into its components
  // whenever it is made, which a lookup on every service would pay for again and again.
  std::string parentHost;               // host folder holding the last component
  std::string host;                     // host path of the whole
  std::string belowRoot;                // the same below the drive's root; empty: the root
  bool exists = false;                  // the last component was found (or is the root)
  std::uint64_t listingSerial = 0;      // the parent's listing this call checked; 0: none
  const Listing* listing = nullptr;     // that listing, valid until the next call into the cache
  std::optional<struct stat> entryStat;  // the last component's lstat, when the lookup made one
  // ExpectedNew: the folder holding the last component, opened beneath the root; its
  // listing was checked through it.
  Descriptor parent;
  bool isRoot() const { return components.empty(); }
  std::string dosName() const { return components.empty() ? "" : components.back(); }
  std::string DosPath() const;  // "C:\WINDOWS", OEM
  std::string hostName() const { return host.substr(host.rfind('/') + 1); }
  std::string belowRootParent() const {  // the folder below the root holding the last component
    auto slash = belowRoot.rfind('/');
    return slash == std::string::npos ? std::string() : belowRoot.substr(0, slash);
  }
};
// `name` in the host folder `folder`.
std::string HostChild(std::string folder, std::string_view name);
// ExpectedNew: as MayBeNew, for a name that is most likely free (the listing is asked first).
// OpenedNext: as MustBeName, for a name the caller opens at once: a name the host may hold as
// it is counts as there unchecked, and an open that finds nothing locates it again with
// MustBeName.
enum class Last { MustBeName, MayBeNew, ExpectedNew, MayBePattern, OpenedNext };
// Resolves a path given in ANSI. With MayBePattern the last component is kept for
// matching (trailingSeparator tells a path that ended in "\") and `listing` is set.
int Locate(std::string_view ansiPath, Last last, Location& location,
           bool* trailingSeparator = nullptr);
int WritableDrive(const Location& location);  // kOk or kWriteProtect

// --- beneath.cpp: what changes a drive is opened beneath its root ---
// Opens `belowRoot` (empty: the root) of the location's drive as open(2) would, except that
// no link leads out of the drive: -1 with errno EXDEV then (and, where the kernel cannot
// resolve beneath a folder, for any link on the way: a stricter walk).
int OpenBeneath(const Location& where, const std::string& belowRoot, int flags, mode_t mode = 0);
// The folder `belowRoot` of the location's drive, as a path-only descriptor.
Descriptor OpenFolderBeneath(const Location& where, const std::string& belowRoot);
// The folder holding the location's last component.
int OpenParentBeneath(const Location& where, Descriptor& dir);
// The descriptor of the location's drive root, kept open for the program's life; -1 when
// the root cannot be opened.
int DriveRoot(const Location& where);
// Closes the drives' root descriptors kept open for the calls above.
void ForgetRootDescriptors();

// --- files.cpp ---
// Gives a file named as a program the execute permission wherever it may be read.
void MakeExecutable(int fd);
// Takes every write permission from the file behind `fd`, which DOS's read-only bit stands for.
bool MakeReadOnly(int fd);
// errno of the calls above to a DOS error: a link out of the drive is access denied.
int BeneathError(int error, int missing = kFileNotFound);
// A path naming exactly the file behind `fd`, also for path-only descriptors.
std::string ProcPath(int fd);
void ResolveByWalking(bool on);  // tests: as without the kernel's help

// --- attributes.cpp ---
struct EntryInfo {
  std::uint8_t attr = 0;
  std::int64_t size = 0;
  std::time_t mtime = 0;
  bool isDirectory = false;  // a real directory (not a link)
  bool isLink = false;
  bool linkToDirectory = false;
  bool dangling = false;
  bool regular = false;      // a file or a link to one: no fifo, device or socket
};
// Skip leaves out hidden, system and archive (and a directory's read-only bit), which
// cost a read of the extended attribute. `known` is the entry's lstat when the caller has it.
enum class Stored { Read, Skip };
bool ReadEntryInfo(const std::string& host, std::string_view hostName, EntryInfo& info,
                   Stored stored = Stored::Read, const struct stat* known = nullptr);
bool ReadEntryInfo(const Location& where, EntryInfo& info, Stored stored);
// As above for the entry `hostName` of the open directory `dir`, stat relative to it.
bool ReadEntryInfoAt(int dir, const std::string& host, const std::string& hostName, EntryInfo& info,
                     Stored stored = Stored::Read);
// The attribute byte of an entry that the reading of its directory typed as a directory,
// from its stored attributes alone (no stat); false when they could not be asked for.
bool ReadDirectoryAttributes(const std::string& host, std::string_view hostName, std::uint8_t& attr);
// `host` is written through, whatever it is: callers hand in a descriptor's ProcPath.
bool WriteStoredAttributes(const std::string& host, std::uint8_t attr, bool isDirectory);
// The attributes of a file just made without any, given through its descriptor: only what
// differs from what a file without stored attributes shows is stored.
int SetNewFileAttributes(int fd, std::string_view hostName, std::uint8_t attr);
// Gives a file written through `fd` the archive bit where its stored attributes lack it.
void MarkArchived(int fd);

// --- datetime.cpp ---
void PackHostTime(std::time_t t, std::uint16_t& date, std::uint16_t& time);
std::time_t HostTimeOf(std::uint16_t date, std::uint16_t time);

// --- space.cpp ---
std::int64_t FreeBytes(int drive);               // 0 = A; what a write may still add
void NoteGrowth(int drive, std::int64_t bytes);  // negative when files shrank
void ForgetUsage();

// --- labels.cpp ---
std::string DriveLabel(int drive);                // ANSI, trimmed
std::string LabelAs83(const std::string& label);  // "ABCDEFGH.IJK"
int CreateLabel(int drive, std::string_view ansiName);

// --- files.cpp ---
// Hands the host every byte written through a handle and held back for a larger write:
// before any service names a file by its path, or measures a drive's space.
void WriteAllPending();
void CloseAllFiles();

// --- console.cpp ---
// Standard output or error: `oem` goes to the host's stream as UTF-8; `done` counts the
// bytes taken, all of them unless the host refused the write.
int WriteToConsole(Handle handle, std::string_view oem, std::uint16_t& done);

// Host errno to a DOS error; `missing` is what ENOENT means for the caller.
int ErrorFromErrno(int error, int missing = kFileNotFound);
std::int32_t Clamp32(std::int64_t value);

}  // namespace tandor::dos::detail
