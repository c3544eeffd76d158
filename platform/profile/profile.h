// Profile (INI) files with Windows semantics. Texts are ANSI. A bare file name
// (no drive, no "\") is found in the Windows directory; anything else is a DOS path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tandor::profile {

// The value of `key` in `section`, or `defaultValue` when it is missing; at most
// bufferSize - 1 characters come back.
std::string GetString(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view defaultValue, int bufferSize = 256);
// Windows' integer rules: optional blanks, an optional minus sign, digits up to the
// first non-digit; no digits gives 0; a missing key gives `defaultValue`.
int GetInt(std::string_view file, std::string_view section, std::string_view key,
           int defaultValue);
// Writes a value, creating section and key when needed; nullopt deletes the key.
// Every other line stays as it is. False when the file could not be written.
bool WriteString(std::string_view file, std::string_view section, std::string_view key,
                 std::optional<std::string_view> value);

// WIN.INI has calls of its own.
inline std::string GetWinIni(std::string_view section, std::string_view key,
                             std::string_view defaultValue, int bufferSize = 256) {
  return GetString("WIN.INI", section, key, defaultValue, bufferSize);
}
inline bool WriteWinIni(std::string_view section, std::string_view key,
                        std::optional<std::string_view> value) {
  return WriteString("WIN.INI", section, key, value);
}

// Told of every write that reached the file (the transcript records them): file as given,
// value or nullopt.
using WriteObserver = std::function<void(std::string_view file, std::string_view section,
                                         std::string_view key,
                                         std::optional<std::string_view> value)>;
void SetWriteObserver(WriteObserver observer);

}  // namespace tandor::profile
