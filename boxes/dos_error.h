// The one box that turns a DOS or run-time error number into a German message.
#pragma once

#include <string>
#include <string_view>

namespace wtndr {

// "\rZugriff verweigert" for 5, …; "\rWeiterer Fehler mit Nummer:\r" and the number for a
// number the table lacks (negative ones too). ANSI.
std::string DosErrorText(int error);

// False, and nothing shown, for 0. Otherwise the stop beep and a styled stop box with OK,
// owned by the active window, and true: the caller's current step stops.
//   if (ShowDosError(dos::Read(handle, buffer, size, done))) return false;
bool ShowDosError(int error, std::string_view caption = "fataler interner Fehler");

}  // namespace wtndr
