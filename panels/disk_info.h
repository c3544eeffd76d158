// What the file manager tells about a drive: its label, its space and its kind, and the
// information box of the active panel's drive. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wtndr {

struct ProgramState;

// The drive's volume label, its name and extension joined ("MYDISKLA.BEL" gives
// "MYDISKLABEL"); empty when the drive has none or cannot be read.
std::string ReadVolumeLabel(char driveLetter);

// "42674176" gives "42.674.176"; a sign stays in front of the groups ("-1" stays "-1").
std::string GroupThousands(std::string_view number);

// "45,67 % belegt" for the share of total taken; "<nicht ermittelbar>" when the
// drive's total is not a positive size.
std::string UsageText(std::int32_t total, std::int32_t free);

// "Festplatte", "Diskette" or "Netzwerk" for a drive kind of the drive-type service.
std::string MediumText(int driveKind);

// Command 304: the box PLATTENBOX about the active panel's drive.
void ShowDiskInformation(ProgramState& state);

}  // namespace wtndr
