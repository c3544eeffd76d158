/*
 * Checks the message text for DOS error numbers, both those with their own wording and the rest.
 */
#include "boxes/dos_error.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace wtndr {
namespace {

// Numbers outside the table, negative ones included, are appended in decimal after a second "\r".
TEST(DosErrorTest, TableAndOtherNumbers) {
  struct Case {
    int error;
    const char* utf8;
  } cases[] = {
      {2, "\rDatei nicht gefunden"},
      {3, "\rPfad nicht gefunden"},
      {5, "\rZugriff verweigert"},
      {6, "\rUngültiges Handle"},
      {8, "\rNicht genügend Speicher"},
      {10, "\rUngültige Umgebung"},
      {11, "\rUngültiges Format"},
      {18, "\rKeine weiteren Dateien"},
      {4, "\rWeiterer Fehler mit Nummer:\r4"},
      {101, "\rWeiterer Fehler mit Nummer:\r101"},
      {-1, "\rWeiterer Fehler mit Nummer:\r-1"},
      {-32768, "\rWeiterer Fehler mit Nummer:\r-32768"},
  };
  // The table is in UTF-8, so the umlauts must be converted before comparing.
  for (const Case& c : cases) EXPECT_EQ(DosErrorText(c.error), tandor::text::Utf8ToAnsi(c.utf8)) << c.error;
}

}  // namespace
}  // namespace wtndr
