/*
 * Checks how an editor is started on a file: the file argument is built from path and name, then
 * joined to the editor's program in a command line. It also covers when a configured value counts
 * as an editor, and the dialog's template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/editors.h"
#include "resources/wtndr/dialogs_editors.h"

namespace wtndr {

// Without extern a const at namespace scope would be local to this file, and the library could not
// link to it.
extern const bool multimediaBuild = true;

namespace {

// A trailing dot already counts, so "A." gets no second one.
TEST(Editors, FileArgumentGetsADotOnlyWhenTheNameHasNone) {
  struct Case {
    const char* path;
    const char* name;
    const char* argument;
  };
  const Case cases[] = {
      {"C:\\TEXTE\\", "README", "C:\\TEXTE\\README."},
      {"C:\\TEXTE\\", "BRIEF.TXT", "C:\\TEXTE\\BRIEF.TXT"},
      {"C:\\", "A.", "C:\\A."},
      {"D:\\X\\", "MAKEFILE", "D:\\X\\MAKEFILE."},
  };
  for (const Case& c : cases) EXPECT_EQ(EditedFileArgument(c.path, c.name), c.argument) << c.name;
}

// The Windows directory comes without a closing backslash; the program and file are joined by one
// blank, without quotes.
TEST(Editors, CommandLines) {
  EXPECT_EQ(NotepadCommandLine("C:\\WINDOWS", "C:\\TEXTE\\README."), "C:\\WINDOWS\\NOTEPAD.EXE C:\\TEXTE\\README.");
  EXPECT_EQ(ExternalEditorCommandLine("C:\\TOOLS\\EDIT.EXE", "C:\\A.TXT"), "C:\\TOOLS\\EDIT.EXE C:\\A.TXT");
}

TEST(Editors, OnlyAValueWithMoreThanBlanksNamesAnEditor) {
  const std::pair<const char*, bool> cases[] = {
      {"", false}, {" ", false}, {"   ", false}, {"C:\\TOOLS\\EDIT.EXE", true}, {" EDIT.EXE", true}};
  for (const auto& [value, names] : cases) EXPECT_EQ(NamesAnEditor(value), names) << '"' << value << '"';
}

TEST(Editors, DialogTemplateIsComplete) {
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(EditorDialogs(), {"EXTEDITINSTBOX"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndr
