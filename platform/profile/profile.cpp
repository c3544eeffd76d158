/*
 * Reads and writes single values of profile files under the DOS names that programs use. DosPathOf
 * completes the name and the dos layer finds its place on the host; from there reads go to
 * ReadHostValue and writes to WriteValueInFolder. Reads that find nothing give the caller's
 * default, and successful writes through WriteString are reported to a single observer.
 */
#include "platform/profile/profile.h"

#include <filesystem>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/profile/profile_document.h"
#include "platform/profile/profile_file.h"

namespace tandor::profile {
namespace fs = std::filesystem;

namespace {

WriteObserver& Observer() {
  static WriteObserver observer;
  return observer;
}

std::string DosPathOf(std::string_view file) {
  // Any colon or slash makes the name a path that is passed on unchanged. A bare "WIN.INI" becomes
  // "C:\WINDOWS\WIN.INI" when that is the Windows folder.
  if (file.find_first_of(":\\/") != std::string_view::npos) return std::string(file);
  std::string folder = machine::Current().windowsDir;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + std::string(file);
}

// The host file a program's profile name stands for; nothing when it names no place.
std::optional<fs::path> HostFile(std::string_view file) {
  if (file.empty()) return std::nullopt;
  dos::ResolvedPath resolved;
  if (dos::ResolvePath(DosPathOf(file), resolved) != dos::kOk) return std::nullopt;
  return resolved.host;
}

// Only beneath the drive's root, in the folder of the file that the name (or a link inside
// the drive) leads to; not on a write-protected drive.
bool Write(std::string_view file, std::string_view section, std::string_view key,
           std::optional<std::string_view> value) {
  if (file.empty()) return false;
  int folder = -1;
  std::string name;
  if (dos::OpenContainingFolder(DosPathOf(file), folder, name) != dos::kOk) return false;
  return WriteValueInFolder(folder, name, section, key, value);
}

std::optional<std::string> Read(std::string_view file, std::string_view section,
                                std::string_view key) {
  std::optional<fs::path> host = HostFile(file);
  if (!host) return std::nullopt;
  return ReadHostValue(*host, section, key);
}

}  // namespace

std::string GetString(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view defaultValue, int bufferSize) {
  if (bufferSize <= 0) return {};
  std::string value = Read(file, section, key).value_or(std::string(defaultValue));
  // One place of the buffer is kept for the terminating zero: with bufferSize 5, "12345" is cut to
  // "1234". The default value is cut in the same way.
  if (value.size() >= static_cast<std::size_t>(bufferSize))
    value.resize(static_cast<std::size_t>(bufferSize) - 1);
  return value;
}

int GetInt(std::string_view file, std::string_view section, std::string_view key,
           int defaultValue) {
  std::optional<std::string> value = Read(file, section, key);
  // The default stands in only for a value that was not found; one that is present goes to
  // ParseProfileInt whatever its text.
  return value ? ParseProfileInt(*value) : defaultValue;
}

bool WriteString(std::string_view file, std::string_view section, std::string_view key,
                 std::optional<std::string_view> value) {
  const bool written = Write(file, section, key, value);
  if (written && Observer()) Observer()(file, section, key, value);
  return written;
}

// Replaces the previous observer; an empty one turns reporting off, which WriteString checks
// before calling.
void SetWriteObserver(WriteObserver observer) { Observer() = std::move(observer); }

}  // namespace tandor::profile
