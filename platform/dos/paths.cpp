// From a DOS path to the host path it stands for. A step through a name the host holds as
// it is costs no host call; any other costs the stat that checks its directory's listing.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {
using namespace detail;

namespace {

// As in DOS, a name ending in its only dot is the name without an extension: "README.".
std::string_view WithoutFinalDot(std::string_view part) {
  bool finalDot = part.size() > 1 && part.back() == '.';
  return finalDot && part.find('.') == part.size() - 1 ? part.substr(0, part.size() - 1) : part;
}

// "." stays, ".." goes up but never above the root.
void AppendComponents(std::string_view path, std::vector<std::string>& parts) {
  parts.reserve(parts.size() + static_cast<std::size_t>(std::count(path.begin(), path.end(), '\\')) + 1);
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    auto part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.emplace_back(WithoutFinalDot(part));
  }
}

int InvalidNameError(bool isLast, Last last) {
  if (!isLast) return kPathNotFound;
  return last == Last::MustBeName || last == Last::OpenedNext ? kFileNotFound : kPathNotFound;
}

int CheckNames(const std::vector<std::string>& uppers, Last last) {
  for (std::size_t i = 0; i < uppers.size(); ++i) {
    bool isLast = i + 1 == uppers.size();
    if (isLast && last == Last::MayBePattern) break;
    if (!IsValidName(uppers[i])) return InvalidNameError(isLast, last);
  }
  return kOk;
}

// An upper-case ASCII 8.3 name sorts before every other host name of the same 8.3 form,
// so it always keeps its own: where the host has an entry of exactly that name, it is
// the one DOS means, whatever else the directory holds. Such a step needs no listing;
// whether the entry is there shows at the first host call below it.
bool MayBeOwnHostName(const std::string& dir, const std::string& upper) {
  for (unsigned char c : upper)
    if (c >= 0x80) return false;
  const std::string* known = CachedHostName(dir, upper);
  return !known || *known == upper;
}

void AppendName(std::string& folder, std::string_view name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder += name;
}

// The lstat of an entry, walked from the drive's open root rather than the host's root.
bool StatBelowRoot(const Location& location, const std::string& belowRoot, struct stat& st) {
  const int root = DriveRoot(location);
  if (root < 0) return ::lstat(HostChild(location.driveConfig->root.native(), belowRoot).c_str(), &st) == 0;
  return ::fstatat(root, belowRoot.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

void Descend(Location& location, std::string_view hostName) {
  AppendName(location.host, hostName);
  AppendName(location.belowRoot, hostName);
}

// A guess of MayBeOwnHostName did not hold: walk again with listings only.
constexpr int kGuessFailed = -1;

int FindLast(const std::string& given, const std::string& upper, Last last, bool guess, bool guessed,
             Location& location) {
  location.components.push_back(upper);
  location.parentHost = location.host;
  location.givenLast = given;
  // A removal found this way drops the directory's listing instead of being applied to
  // it: keeping the listing true would cost two stats of the directory per removal.
  const bool mayGuess = guess && last != Last::MayBePattern && last != Last::ExpectedNew;
  if (mayGuess && MayBeOwnHostName(location.parentHost, upper)) {
    if (last == Last::OpenedNext) {  // its open tells
      Descend(location, upper);
      return kOk;
    }
    struct stat st {};
    if (StatBelowRoot(location, HostChild(location.belowRoot, upper), st)) {
      Descend(location, upper);
      location.entryStat = st;
      location.exists = true;
      return kOk;
    }
  }
  int error = kPathNotFound;
  if (last == Last::ExpectedNew)  // the new name is linked through it
    location.parent = OpenFolderBeneath(location, location.belowRoot);
  location.listing = ListDirectory(location.parentHost, &error, &location.listingSerial, location.parent.get());
  if (!location.listing) return guessed ? kGuessFailed : error;
  auto found = location.listing->hostByDos.find(upper);
  location.exists = found != location.listing->hostByDos.end();
  Descend(location, location.exists ? found->second.name : text::OemToUtf8(given));
  return kOk;
}

// `uppers`: the parts in upper case.
int Walk(const std::vector<std::string>& parts, const std::vector<std::string>& uppers, Last last, bool guess,
         Location& location) {
  location.components.reserve(parts.size());
  bool guessed = false;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::string& upper = uppers[i];
    location.components.push_back(upper);
    if (guess && MayBeOwnHostName(location.host, upper)) {
      Descend(location, upper);
      guessed = true;
      continue;
    }
    int error = kPathNotFound;
    const Listing* listing = ListDirectory(location.host, &error);
    if (!listing) return guessed ? kGuessFailed : error;
    auto found = listing->hostByDos.find(upper);
    if (found == listing->hostByDos.end()) return kPathNotFound;
    Descend(location, found->second.name);
  }
  return FindLast(parts.back(), uppers.back(), last, guess, guessed, location);
}

}  // namespace

namespace detail {

std::string HostChild(std::string folder, std::string_view name) {
  AppendName(folder, name);
  return folder;
}

std::string Location::DosPath() const {
  std::string out(1, static_cast<char>('A' + drive));
  out += ":";
  for (const auto& c : components) out += "\\" + c;
  return components.empty() ? out + "\\" : out;
}

int WritableDrive(const Location& location) {
  return location.driveConfig->readOnly ? kWriteProtect : kOk;
}

int Locate(std::string_view ansiPath, Last last, Location& location, bool* trailingSeparator) {
  WriteAllPending();  // what a service finds under the path includes every write made
  // Cutting a long path short could name another file; DOS's limit refuses it instead.
  if (ansiPath.empty() || ansiPath.size() > kMaxPath) return kPathNotFound;
  bool lossless = true;
  auto oem = text::AnsiToOem(ansiPath, &lossless);
  if (!lossless) return kPathNotFound;
  for (char& c : oem)
    if (c == '/') c = '\\';

  std::string_view rest = oem;
  int drive = State().currentDrive;
  if (rest.size() >= 2 && rest[1] == ':') {
    char letter = text::OemUpper(rest[0]);
    if (letter < 'A' || letter > 'Z') return kInvalidDrive;
    drive = letter - 'A';
    rest.remove_prefix(2);
  }
  const auto* config = DriveAt(drive);
  if (!config) return kInvalidDrive;

  std::vector<std::string> parts;
  if (rest.empty() || rest.front() != '\\') parts = State().directories[drive];
  AppendComponents(rest, parts);
  if (trailingSeparator) *trailingSeparator = !rest.empty() && rest.back() == '\\';

  std::vector<std::string> uppers;
  uppers.reserve(parts.size());
  std::size_t length = config->root.native().size();
  for (const auto& part : parts) {
    uppers.push_back(text::OemUpper(part));
    length += part.size() + 1;
  }
  auto start = [&] {
    location = Location();
    location.drive = drive;
    location.driveConfig = config;
    location.host.reserve(length);
    location.host = location.parentHost = config->root.native();
    location.belowRoot.reserve(length);
    location.exists = true;
  };
  start();
  int error = CheckNames(uppers, last);
  if (!error && !parts.empty()) {
    error = Walk(parts, uppers, last, /*guess=*/true, location);
    if (error == kGuessFailed) {
      start();
      error = Walk(parts, uppers, last, /*guess=*/false, location);
    }
  }
  // Whether the drive has its medium is asked only when the path did not lead anywhere.
  if ((error || parts.empty()) && !config->HasMedium()) return kDriveNotReady;
  return error;
}

}  // namespace detail

int ResolvePath(std::string_view path, ResolvedPath& resolved) {
  Location where;
  if (int error = Locate(path, Last::MayBeNew, where)) return error;
  resolved.drive = where.drive;
  resolved.dosPath = text::OemToAnsi(where.DosPath());
  resolved.host = where.host;
  return kOk;
}

std::optional<fs::path> HostPath(std::string_view path) {
  ResolvedPath resolved;
  if (ResolvePath(path, resolved) != kOk) return std::nullopt;
  return resolved.host;
}

}  // namespace tandor::dos
