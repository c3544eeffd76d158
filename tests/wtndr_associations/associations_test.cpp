/*
 * Covers how a file name leads to its associated program: taking the extension, refusing some of
 * them, and reading or writing a value of the form "program ^.ext". The functions work on strings
 * alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/build_variant.h"
#include "launch/associations.h"

namespace wtndr {

// The library asks which build it is in; the program defines it.
extern const bool multimediaBuild = true;

namespace {

// The extension keeps its dot, and a name without one yields an empty extension, which is refused
// like the program types and .WAV.
TEST(Associations, ExtensionAndRefusal) {
  struct Case {
    const char* name;
    const char* extension;
    bool refused;
  };
  const Case cases[] = {
      {"README.TXT", ".TXT", false}, {"HELP.HLP", ".HLP", false}, {"A.C", ".C", false},
      {"PROG.EXE", ".EXE", true},    {"RUN.BAT", ".BAT", true},   {"X.PIF", ".PIF", true},
      {"CMD.COM", ".COM", true},     {"DING.WAV", ".WAV", true},  {"README", "", true},
      {"~$.$", ".$", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtensionOf(c.name), c.extension) << c.name;
    EXPECT_EQ(IsRefusedExtension(ExtensionOf(c.name)), c.refused) << c.name;
  }
}

// The part before the blank that precedes the first "^"; none without a "^".
TEST(Associations, ProgramPartOfAValue) {
  // "^.TXT" has nothing before its mark and gives an empty program, and with two marks the first
  // one ends the program part.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\WORD\\WORD.EXE ^.DOC", "C:\\WORD\\WORD.EXE"},
      {"notepad.exe ^.txt", "notepad.exe"},
      {"viewer.exe", ""},
      {"^.TXT", ""},
      {"A.EXE /X ^.B ^.C", "A.EXE /X"},
      {"", ""},
  };
  for (const auto& [value, program] : cases) EXPECT_EQ(AssociatedProgram(value), program) << value;
}

// AssociationValue adds the dot itself, so the extension is passed without it, unlike the result
// of ExtensionOf.
TEST(Associations, WrittenValueReadsBack) {
  const std::string value = AssociationValue("C:\\TOOLS\\EDIT.COM", "TXT");
  EXPECT_EQ(value, "C:\\TOOLS\\EDIT.COM ^.TXT");
  EXPECT_EQ(AssociatedProgram(value), "C:\\TOOLS\\EDIT.COM");
}

}  // namespace
}  // namespace wtndr
