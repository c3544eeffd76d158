/*
 * Checks parsing and editing of INI text held in memory. Look-ups parse the bytes afresh; edits
 * parse them, set one key and return the whole text, so an expected result covers the untouched
 * bytes as well as the changed line. Several tests are tables of cases run through a single loop.
 * Refused edits must leave the bytes as they were, and the conversion of text to integers is
 * tested without a document.
 */
#include "platform/profile/profile_document.h"

#include <gtest/gtest.h>

#include "platform/text/text.h"

using namespace tandor::profile;
using namespace tandor::text::literals;

namespace {

std::optional<std::string> Find(std::string_view bytes, std::string_view section,
                                std::string_view key) {
  return ProfileDocument::Parse(bytes).Find(section, key);
}

// Expects Set to report success, also when a deletion finds nothing to delete, so refused writes
// have to be tested without this helper.
std::string AfterSet(std::string_view bytes, std::string_view section, std::string_view key,
                     std::optional<std::string_view> value) {
  ProfileDocument doc = ProfileDocument::Parse(bytes);
  EXPECT_TRUE(doc.Set(section, key, value));
  return doc.Bytes();
}

}  // namespace

TEST(ProfileDocument, ReadsFollowWindowsCaseAndBlankRules) {
  // A suffix on one of several adjacent literals applies to the joined whole, so the _ansi after
  // the bracketed header converts the entire first block. That header has blanks outside and
  // inside its brackets and is still found by its bare name.
  const std::string file = std::string("; comment=not a key\r\n"
                                       "orphan=before any section\r\n"
                                       "[BOOT]\r\n"
                                       "wobaum=true\r\n"
                                       "  lipfad  =  C:\\TEXTE  \r\n"
                                       "\tleer=\r\n"
                                       "ohne gleich\r\n"
                                       ";bdlg=nein\r\n"
                                       "=ohne name\r\n"
                                       "wobaum=false\r\n"
                                       "  [ Größe ]  \r\n"_ansi) +
                           std::string("mäßig=x\r\n"_ansi) +
                           "[boot]\r\n"
                           "spaet=zu spaet\r\n"
                           "[offen\r\n"
                           "a=b";
  struct Case {
    std::string section, key;
    std::optional<std::string> value;
  } cases[] = {
      {"boot", "wobaum", "true"},         // the first of two keys counts
      {"BooT", "WOBAUM", "true"},
      {"boot", "lipfad", "C:\\TEXTE"},    // blanks around names and values dropped
      {"boot", " lipfad ", "C:\\TEXTE"},
      {"boot", "leer", ""},               // present but empty: not the default
      {"boot", "ohne gleich", std::nullopt},
      {"boot", "bdlg", std::nullopt},     // commented out
      {"boot", "", std::nullopt},
      {"boot", "spaet", std::nullopt},    // only the first [boot] counts
      {"", "orphan", std::nullopt},
      {std::string("GRÖßE"_ansi), std::string("MÄßIG"_ansi), "x"},  // ANSI upper-casing
      {std::string("GRÖSSE"_ansi), std::string("MÄßIG"_ansi), std::nullopt},  // ß stays
      {"offen", "a", "b"},                // header without ']', last line without line end
      {"fehlt", "a", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Find(file, c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(ProfileDocument, ReplacingAValueKeepsEveryOtherByte) {
  // Mixed line ends, a key that occurs twice, a line holding one blank and a last line without a
  // line end would each show it if an edit tidied up more than its own value.
  const std::string file =
      "; kopf\r\n[BOOT]\r\nohne gleich\n  Lipfad = C:\\  \r\nlipfad=zweites\r\n \r\n"
      "[EIGENART]\r\nsfarbe=0";
  // What follows '=' is replaced up to the line end, blanks included, while the indentation, the
  // file's spelling of the key and the blank before '=' stay. The second lipfad is left alone, as
  // reads take the first.
  EXPECT_EQ(AfterSet(file, "boot", "LIPFAD", "D:\\TEXTE"),
            "; kopf\r\n[BOOT]\r\nohne gleich\n  Lipfad =D:\\TEXTE\r\nlipfad=zweites\r\n \r\n"
            "[EIGENART]\r\nsfarbe=0");
  // The last line gains no line end when its value changes.
  EXPECT_EQ(AfterSet(file, "eigenart", "sfarbe", "255"),
            "; kopf\r\n[BOOT]\r\nohne gleich\n  Lipfad = C:\\  \r\nlipfad=zweites\r\n \r\n"
            "[EIGENART]\r\nsfarbe=255");
}

TEST(ProfileDocument, NewKeysAndSectionsGoAtTheEnd) {
  // New lines take the file's own line end, and a last line without one is closed first. The case
  // ending in CR needs care: closed with a plain LF, "[ B \r" would turn into "[ B " plus CRLF and
  // read as the header of section B. Closing it with CRLF keeps the CR inside the line.
  struct Case {
    const char* name;
    std::string before, section, key, after;
  } cases[] = {
      {"key after the section's last line, before its blank lines",
       "[BOOT]\r\nbdlg=ja\r\n \r\n\r\n[EIGENART]\r\n", "boot", "neu",
       "[BOOT]\r\nbdlg=ja\r\nneu=1\r\n \r\n\r\n[EIGENART]\r\n"},
      {"key in an empty section", "[A]\r\n[B]\r\n", "a", "neu", "[A]\r\nneu=1\r\n[B]\r\n"},
      {"key after a last line without line end", "[A]\r\nx=y", "A", "neu",
       "[A]\r\nx=y\r\nneu=1\r\n"},
      {"section after a blank line", "[A]\r\nx=y\r\n", "Neu", "k", "[A]\r\nx=y\r\n\r\n[Neu]\r\nk=1\r\n"},
      {"section in an empty file", "", "Neu", "k", "[Neu]\r\nk=1\r\n"},
      {"section in a file with LF line ends", "[A]\nx=y", "B", "k", "[A]\nx=y\n\n[B]\nk=1\n"},
      {"after a last line ending in a CR, which stays part of it", "[A]\nx=y\n[ B \r", "B", "k",
       "[A]\nx=y\n[ B \r\r\n\n[B]\nk=1\n"},
      {"section after a trailing blank line", "[A]\r\nx=y\r\n \r\n", "B", "k",
       "[A]\r\nx=y\r\n \r\n[B]\r\nk=1\r\n"},
  };
  // An existing header keeps its spelling, so writing to "a" leaves [A], while a new section or
  // key is written as the caller spelled it.
  for (const Case& c : cases) EXPECT_EQ(AfterSet(c.before, c.section, c.key, "1"), c.after) << c.name;
}

TEST(ProfileDocument, WritingNoValueDeletesTheKey) {
  // "K = 3" is the same key as "k=1" in other case and spacing. Were only the first removed, a
  // read would find 3 instead of nothing; k=4 belongs to [B] and stays.
  const std::string file = "[A]\r\nk=1\r\nx=2\r\nK = 3\r\n[B]\r\nk=4\r\n";
  // Every copy goes, so that the key then reads as missing.
  EXPECT_EQ(AfterSet(file, "a", "k", std::nullopt), "[A]\r\nx=2\r\n[B]\r\nk=4\r\n");
  // Deleting what is not there counts as success and changes no byte, whether the key or the whole
  // section is missing.
  EXPECT_EQ(AfterSet(file, "a", "fehlt", std::nullopt), file);
  EXPECT_EQ(AfterSet(file, "fehlt", "k", std::nullopt), file);
}

TEST(ProfileDocument, RefusesWhatWouldNotReadBackAsOneLine) {
  const std::string file = "[A]\r\nk=1\r\n";
  // Written out, these would be read as something else: a line break could start a section, the
  // key "k=x" with value 1 would read back as k with value "x=1", ';' would make a comment, '[' a
  // header, and ']' would end the section name early. The length 3 is given explicitly because the
  // NUL would otherwise end the string after "1".
  struct Case {
    std::string section, key, value;
  } cases[] = {
      {"A", "k", "1\r\n[B]"}, {"A", "k", std::string("1\0x", 3)}, {"A", "k=x", "1"},
      {"A", "", "1"},         {"A", ";k", "1"},                    {"A", "[k", "1"},
      {"A]", "k", "1"},       {"", "k", "1"},                      {"A\nB", "k", "1"},
  };
  for (const Case& c : cases) {
    ProfileDocument doc = ProfileDocument::Parse(file);
    EXPECT_FALSE(doc.Set(c.section, c.key, c.value)) << c.section << "/" << c.key;
    // Returning false is not enough: a refusal must not leave a half-made edit in the document.
    EXPECT_EQ(doc.Bytes(), file);
  }
}

TEST(ProfileDocument, IntegersFollowWindowsRules) {
  // Leading blanks are skipped, then one '-' may stand directly before the digits, and reading
  // stops at the first other character. So "3.9" gives 3, "0x10" gives 0, and "- 5" and "+5" give
  // 0 because no digit comes where one is needed. 4294967297 is 2^32 + 1, which leaves 1.
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},   {"-17", -17},       {"  7", 7},      {"12abc", 12},   {"abc", 0},
      {"", 0},      {"-", 0},           {"- 5", 0},      {"+5", 0},       {"0x10", 0},
      {"3.9", 3},   {"16777214", 16777214},              {"-2147483648", -2147483648},
      {"4294967297", 1},  // wraps round as in 32 bits
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << c.text;
}
