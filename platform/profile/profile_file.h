// Profile files on the host. Files are ANSI bytes and are read as they are.
//
// A write locks the file's folder (an advisory lock, which dies with its holder), reads
// the file, changes it and replaces it by a completed copy (same folder, synced,
// renamed over it) before the lock is released: a crash never leaves a torn file, and
// two writers at the same time both land. The copy keeps the file's permission bits and
// extended attributes. A file without write permission is not written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tandor::profile {

// The value, or nullopt when the file, the section or the key is missing.
std::optional<std::string> ReadHostValue(const std::filesystem::path& file,
                                         std::string_view section, std::string_view key);

// Writes a value, or deletes the key for nullopt; a new file gets CR LF line ends.
// Deleting from a missing file creates nothing. False when nothing could be written.
bool WriteHostValue(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::optional<std::string_view> value);

// The same for the file `name` in the host folder open as `folder`, a directory descriptor
// that the call takes over (and closes): everything it changes lands in that folder.
bool WriteValueInFolder(int folder, const std::string& name, std::string_view section,
                        std::string_view key, std::optional<std::string_view> value);

}  // namespace tandor::profile
