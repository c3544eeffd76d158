// From a DOS path to the host path it stands for: one cached lookup per component.
#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {
using namespace detail;

namespace {

// "." stays, ".." goes up but never above the root.
void AppendComponents(std::string_view path, std::vector<std::string>& parts) {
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
    parts.emplace_back(part);
  }
}

int InvalidNameError(bool isLast, Last last) {
  if (!isLast) return kPathNotFound;
  return last == Last::MustBeName ? kFileNotFound : kPathNotFound;
}

}  // namespace

namespace detail {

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
  if (!config->HasMedium()) return kDriveNotReady;

  std::vector<std::string> parts;
  if (rest.empty() || rest.front() != '\\') parts = State().directories[drive];
  AppendComponents(rest, parts);
  if (trailingSeparator) *trailingSeparator = !rest.empty() && rest.back() == '\\';

  location = Location();
  location.drive = drive;
  location.driveConfig = config;
  location.host = location.parentHost = config->root;
  location.exists = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    bool isLast = i + 1 == parts.size();
    auto upper = text::OemUpper(parts[i]);
    bool pattern = isLast && last == Last::MayBePattern;
    if (!pattern && !IsValidName(upper)) return InvalidNameError(isLast, last);
    int error = kPathNotFound;
    const Listing* listing = ListDirectory(location.host, &error);
    if (!listing) return error;
    auto found = listing->hostByDos.find(upper);
    location.components.push_back(upper);
    if (!isLast) {
      if (found == listing->hostByDos.end()) return kPathNotFound;
      location.host /= found->second;
      continue;
    }
    location.parentHost = location.host;
    location.givenLast = parts[i];
    location.exists = found != listing->hostByDos.end();
    location.host /= location.exists ? found->second : text::OemToUtf8(parts[i]);
  }
  return kOk;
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
