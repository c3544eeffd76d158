/*
 * Maps a DOS error number to German ANSI text and shows it: ShowDosError lets 0 pass as success
 * and hands other numbers to DosErrorText for the box text.
 */
#include "boxes/dos_error.h"

#include "platform/framework/message_box.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"

namespace wtndr {

using namespace tandor::text::literals;

std::string DosErrorText(int error) {
  switch (error) {
    case 2: return "\rDatei nicht gefunden";
    case 3: return "\rPfad nicht gefunden";
    case 5: return "\rZugriff verweigert";
    // Umlauts need _ansi to come out in the ANSI encoding; the ASCII texts are the same bytes
    // either way.
    case 6: return std::string("\rUngültiges Handle"_ansi);
    case 8: return std::string("\rNicht genügend Speicher"_ansi);
    case 10: return std::string("\rUngültige Umgebung"_ansi);
    case 11: return std::string("\rUngültiges Format"_ansi);
    case 18: return "\rKeine weiteren Dateien";
    // 7 gives "\rWeiterer Fehler mit Nummer:\r7".
    default: return "\rWeiterer Fehler mit Nummer:\r" + std::to_string(error);
  }
}

bool ShowDosError(int error, std::string_view caption) {
  namespace user = tandor::user;
  if (error == 0) return false;
  tandor::framework::BeepedBox(user::GetActiveWindow(), DosErrorText(error), caption,
                               user::mb::kIconStop | user::mb::kOk);
  return true;
}

}  // namespace wtndr
