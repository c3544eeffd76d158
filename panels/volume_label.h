// A new volume label for the active panel's drive, written by the label utility that the
// file manager starts; and the diskette format dialog. Texts are ANSI.
#pragma once

#include <string>
#include <string_view>

namespace wtndr {

struct ProgramState;

inline constexpr std::size_t kLabelLimit = 11;
// What the dialog reads of its edit control: enough to tell a name that is too long.
inline constexpr std::size_t kLabelReadLimit = 14;

// The label utility's command line: the module value (installation folder and the stem
// of the utility's name), "1.EXE ", the label and a fixed second word.
std::string LabelUtilityCommandLine(std::string_view module, std::string_view label);

// The message that refuses a typed label, or empty when the label is acceptable.
std::string LabelRefusal(std::string_view typed);

// Command 303: the dialog LABELBOX for the active panel's drive.
void VolumeLabelCommand(ProgramState& state);
// Commands 301 and 302: the dialog FORMATIERBOX for drive A or B.
void FormatDriveA(ProgramState& state);
void FormatDriveB(ProgramState& state);

}  // namespace wtndr
