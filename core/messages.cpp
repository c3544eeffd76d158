/*
 * Shows the fixed German message boxes that commands share, over the active window or the given
 * owner. ShowIniError goes through ShowWarning with 0 so that the number box stays away.
 * StopWithDosError shows its box first and then leaves by exception, so no statement after a call
 * to it runs.
 */
#include "core/messages.h"

#include <cstdio>
#include <string>

#include "platform/framework/message_box.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace user = tandor::user;

constexpr unsigned kExclamation = user::mb::kIconExclamation;

}  // namespace

std::string NumberBoxText(double number) {
  char text[64];
  // Eight is only the least width: 123456.5 gives "123456.500", ten characters; snprintf cuts what
  // exceeds the buffer.
  std::snprintf(text, sizeof text, "%8.3f", number);
  return text;
}

void ShowWarning(std::string_view text, double number) {
  // Only a single space suppresses this box; an empty text still shows it. The two boxes are
  // independent, so " " with 3 shows the number alone.
  if (text != " ") {
    user::MessageBeep(0x30);
    user::MessageBox(user::GetActiveWindow(), text, "ACHTUNG! ACHTUNG! - eine Durchsage!", kExclamation);
  }
  if (number != 0)
    user::MessageBox(user::GetActiveWindow(), NumberBoxText(number), "Zahlen-Kontrolle", kExclamation);
}

void ShowIniError() {
  ShowWarning(
      "Ich kann die INI-Datei oder darin enthaltene Teile nicht ordnungsgemäß lesen.\r\r"
      "Bitte stellen Sie sicher, daß sich im WINDOWS-Verzeichnis die Datei wtndr.INI befindet.\r\r"
      "Verwenden Sie zur Erzeugung der wtndr.INI das Installationsprogramm SETUP.EXE!"_ansi,
      0);
}

void ShowNoHelpYet(user::WindowHandle owner) {
  tandor::framework::BeepedBox(
      owner, "Es ist an dieser Stelle noch keine Hilfefunktion implementiert.\r\rGeduld, Geduld es kömmt..."_ansi,
      "Achtung, Achtung", user::mb::kIconInformation);
}

void StopWithDosError(int dosError) {
  user::MessageBeep(0x10);
  user::MessageBox(user::GetActiveWindow(),
                   std::string("Laufzeitfehler: Auch das Standard-Verzeichnis läßt sich nicht öffnen.\r\r"
                               "DOS-Fehler "_ansi) +
                       std::to_string(dosError) + ". Der Tandor wird beendet.",
                   "Tandor for Windows", user::mb::kIconStop);
  throw FatalRuntimeError{dosError};
}

}  // namespace wtndr
