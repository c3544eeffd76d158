// The small message boxes many commands share. Texts are ANSI.
#pragma once

#include <string>
#include <string_view>

#include "platform/user/messages.h"

namespace wtndr {

// The "ACHTUNG! ACHTUNG!" box with `text` unless it is exactly " ", then the
// "Zahlen-Kontrolle" box with `number` unless it is 0; both plain, owned by the active
// window, the first with the exclamation beep.
void ShowWarning(std::string_view text, double number);
// The warning that wtndr.INI or a key of it cannot be read.
void ShowIniError();
// The styled box that a help function is still missing, owned by `owner`.
void ShowNoHelpYet(tandor::user::WindowHandle owner);

// What ends the program when not even the fallback directory can be entered: a stop box
// naming the DOS error, then FatalRuntimeError is thrown; the program's entry catches it
// and ends with kFatalExitBase + the error.
struct FatalRuntimeError {
  int dosError = 0;
};
constexpr int kFatalExitBase = 100;
[[noreturn]] void StopWithDosError(int dosError);

// "%8.3f": 3 gives "   3.000".
std::string NumberBoxText(double number);

}  // namespace wtndr
