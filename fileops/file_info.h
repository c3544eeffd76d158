// Information about one file: its name, attributes, time stamp and size. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wtndr {

struct ProgramState;

// Command 108: the file under the cursor of the active panel; directories are refused.
void FileInfoCommand(ProgramState& state);

// A file the search found, by its full path; `name` is what the box shows as its name.
void FoundFileInfo(const std::string& path, const std::string& name);

// "5" -> "05"; any other length stays as it is.
std::string FormatTwoDigits(std::string_view number);
// A packed DOS date and time as "DD.MM.YYYY - - HH:MM:SS".
std::string StampText(std::uint16_t date, std::uint16_t time);
// " - " and then "H - ", "R - ", "S - ", "A - " for the bits set, in this order.
std::string AttributeLine(std::uint8_t attributes);

}  // namespace wtndr
