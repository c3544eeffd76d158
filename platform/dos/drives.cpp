// Drives, the current drive and each drive's current directory: state of the process,
// handed on to started programs through TANDOR_DOS_STATE.
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {
using namespace detail;

namespace {

// `state` is empty until State() builds it and again after Reset(). `machineFolder` names the
// machine it was built for, and `listening` outlives a reset so that the callback is registered
// only once.
struct Process {
  std::optional<DriveState> state;
  fs::path machineFolder;
  bool listening = false;
};

Process& TheProcess() {
  static Process process;
  return process;
}

// Another machine means other drives: nothing of the old state applies.
void MachineChanged() {
  if (machine::Current().folder != TheProcess().machineFolder) Reset();
}

// C is preferred, then the lowest letter. With no drives at all the result is still 2, so callers
// cannot take it as proof that the drive exists.
int FirstDrive() {
  if (DriveAt(2)) return 2;
  for (int d = 0; d < 26; ++d)
    if (DriveAt(d)) return d;
  return 2;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += "\\" + p;
  return out.empty() ? "\\" : out;
}

// Looks at the first two characters only: "c:\dos" gives 2, "1:" gives -1. DriveAt turns the -1
// into a null pointer.
int ParseDrive(std::string_view s) {
  if (s.size() < 2 || s[1] != ':') return -1;
  char c = text::AnsiUpper(s[0]);
  return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

// Each entry "X:\DIR\SUB" (UTF-8) is kept only when it still names a directory.
void Import(DriveState& state, std::string_view value) {
  std::size_t start = 0;
  bool first = true;
  // Example: "C:|A:\DISK" gives "C:" at 0 to 2, which sets drive 2, then "A:\DISK" from 3 to 10;
  // start becomes 11, past the size of 10, and the loop ends.
  while (start <= value.size()) {
    auto end = value.find('|', start);
    if (end == std::string_view::npos) end = value.size();
    auto item = text::Utf8ToOem(value.substr(start, end - start));
    start = end + 1;
    int drive = ParseDrive(item);
    if (first && item.size() == 2 && drive >= 0 && DriveAt(drive)) state.currentDrive = drive;
    first = false;
    if (drive < 0 || item.size() < 3 || item[2] != '\\' || !DriveAt(drive)) continue;
    Location where;
    // Locate takes ANSI like the public calls, but the components it gives back and the state
    // keeps are OEM, hence the conversions in GetCurrentDirectory and ExportState.
    auto ansi = text::OemToAnsi(item);
    if (Locate(ansi, Last::MustBeName, where) == kOk && fs::is_directory(where.host))
      state.directories[drive] = where.components;
  }
}

}  // namespace

namespace detail {

const machine::Drive* DriveAt(int drive) {
  if (drive < 0 || drive >= 26) return nullptr;
  return machine::Current().FindDrive(static_cast<char>('A' + drive));
}

// Built on first use and kept until Reset(). A reference taken from here must not be held across a
// reset, which destroys the state.
DriveState& State() {
  auto& p = TheProcess();
  if (!p.listening) {
    machine::OnMachineChanged(MachineChanged);
    p.listening = true;
  }
  if (!p.state) {
    p.machineFolder = machine::Current().folder;
    // In place before Import runs, so that a nested call of State() finds it instead of starting
    // over.
    p.state.emplace();
    p.state->currentDrive = FirstDrive();
    if (const char* inherited = std::getenv(kStateVariable)) Import(*p.state, inherited);
  }
  return *p.state;
}

// `missing` is the answer to ENOENT, since only the caller knows whether a file or a path was
// sought. Errors not listed, such as EEXIST and ENOTEMPTY, become kAccessDenied.
int ErrorFromErrno(int error, int missing) {
  switch (error) {
    case ENOENT:
      return missing;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EROFS:
      return kWriteProtect;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EXDEV:
      return kNotSameDevice;
    case EIO:
      return kGeneralFailure;
    default:
      return kAccessDenied;
  }
}

// DOS sizes are signed 32-bit: 3,000,000,000 becomes 2,147,483,647, and a negative value becomes
// 0.
std::int32_t Clamp32(std::int64_t value) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value > kMax ? kMax : value < 0 ? 0 : value);
}

}  // namespace detail

int CurrentDrive() { return State().currentDrive; }

int SetCurrentDrive(int drive) {
  if (!DriveAt(drive)) return kInvalidDrive;
  State().currentDrive = drive;
  return kOk;
}

bool DriveExists(int drive) { return DriveAt(drive) != nullptr; }

bool DriveHasMedium(int drive) {
  const auto* d = DriveAt(drive);
  return d && d->HasMedium();
}

int ChangeDirectory(std::string_view path) {
  if (path.size() == 2 && path[1] == ':') {
    int drive = ParseDrive(path);
    if (!DriveAt(drive)) return kInvalidDrive;
    if (!DriveHasMedium(drive)) return kDriveNotReady;
    return SetCurrentDrive(drive);
  }
  Location where;
  if (int error = Locate(path, Last::MustBeName, where))
    return error == kFileNotFound ? kPathNotFound : error;
  if (!where.exists || !fs::is_directory(where.host)) return kPathNotFound;
  auto& state = State();
  state.directories[where.drive] = where.components;
  state.currentDrive = where.drive;
  return kOk;
}

int GetCurrentDirectory(int drive, std::string& path) {
  // The argument counts from 1 = A, DriveAt from 0 = A: 3 becomes index 2, drive C.
  int index = drive == 0 ? CurrentDrive() : drive - 1;
  if (!DriveAt(index)) return kInvalidDrive;
  path = std::string(1, static_cast<char>('A' + index)) + ":" +
         text::OemToAnsi(Join(State().directories[index]));
  return kOk;
}

std::string ExportState() {
  auto& state = State();
  std::string out(1, static_cast<char>('A' + state.currentDrive));
  out += ":";
  for (int d = 0; d < 26; ++d) {
    // A drive at its root has no components and is left out; the importer starts from an empty
    // state, which means the root.
    if (state.directories[d].empty() || !DriveAt(d)) continue;
    out += "|";
    out += static_cast<char>('A' + d);
    out += ":" + text::OemToUtf8(Join(state.directories[d]));
  }
  return out;
}

void ImportState(std::string_view value) {
  auto& state = State();
  // Clears every directory first, so a drive that the value does not name ends up at its root.
  state = DriveState();
  state.currentDrive = FirstDrive();
  Import(state, value);
}

void Reset() {
  CloseAllFiles();
  ForgetListings();
  ForgetUsage();
  ForgetRootDescriptors();
  // The next State() call builds the state anew, reading the environment variable again and noting
  // the machine then current.
  TheProcess().state.reset();
}

}  // namespace tandor::dos
