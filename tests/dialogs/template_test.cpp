/*
 * Checks the conversion of dialog units to pixels, the validation of templates and the registry
 * that finds them by name. Validation takes a list of templates together with the names that must
 * be present and answers one line of text per problem. Font height, icons and registered templates
 * are shared by the whole process, so the tests put back or clear what could disturb others.
 */
#include <gtest/gtest.h>

#include "platform/gdi/font.h"
#include "platform/gdi/resources.h"
#include "platform/user/dialogs/dialog_template.h"
#include "platform/display/display.h"

namespace tandor::user {
namespace {

TEST(DialogTemplates, DialogUnitsBecomePixelsWithTheBaseUnits) {
  display::Open("headless", 640, 480);
  struct Case {
    int fontHeight;
    gdi::Rect expected;
  } cases[] = {{16, {110, 126, 110 + 388, 126 + 172}}, {20, {137, 157, 137 + 485, 157 + 215}}};
  // A horizontal unit is a quarter of the base width, a vertical one an eighth of the font height,
  // rounded down. At height 16 the base width is 8: 55 * 8 / 4 = 110 and 63 * 16 / 8 = 126. At
  // height 20 it is 10, and 137.5 becomes 137.
  for (const Case& c : cases) {
    gdi::SetSystemFontHeight(c.fontHeight);
    EXPECT_EQ(DialogUnitsToPixels({55, 63, 194, 86}), c.expected) << c.fontHeight;
  }
  gdi::SetSystemFontHeight(16);
}

TEST(DialogTemplates, ValidationNamesEachFault) {
  // Registered as "Vello" but used as "vello" in the template, so the lookup must ignore case.
  gdi::RegisterIcon("Vello", gdi::Image(32, 32));
  ControlTemplate custom;
  custom.kind = ControlKind::Custom;
  custom.id = 5;
  custom.className = "nosuchclass";
  ControlTemplate longText = Edit(6, {0, 0, 40, 12}, kTabStop, 3);
  longText.text = "VIEL ZU LANG";
  // The id -1 appears twice in GOOD without a complaint, while the repeated 1 in BAD is a fault.
  // "good" collides with "GOOD" because names are compared without case.
  std::vector<DialogTemplate> dialogs{
      {"GOOD", "Gut", {0, 0, 100, 50}, kDialogCaption,
       {Button(1, "&O", {0, 0, 40, 14}, kDefault), Static(-1, "a", {}), Static(-1, "b", {}),
        IconPicture(3, "vello", {0, 0, 16, 16})}},
      {"BAD", "Schlecht", {0, 0, 100, 50}, kDialogCaption,
       {Button(1, "&O", {}), CheckBox(1, "x", {}), custom, longText, BitmapPicture(7, "#105", {})}},
      {"good", "Doppelt", {}, 0, {}},
  };
  // Problems come in the order of the dialogs and their controls, with the missing required names
  // last.
  std::vector<std::string> problems = ValidateDialogTemplates(dialogs, {"GOOD", "FEHLT"});
  std::vector<std::string> expected{
      "dialog BAD, control 1: the id is used twice",
      "dialog BAD, control 5: unknown kind or class \"nosuchclass\"",
      "dialog BAD, control 6: the text is longer than the limit",
      "dialog BAD, control 7: no bitmap \"#105\"",
      "dialog good: the name is used twice",
      "dialog FEHLT: missing",
  };
  EXPECT_EQ(problems, expected);
  EXPECT_TRUE(ValidateDialogTemplates({dialogs[0]}, {"good"}).empty());
}

TEST(DialogTemplates, RegistryFindsByNameInAnyCase) {
  // Starts from an empty registry, so templates from elsewhere cannot be found by mistake.
  ClearDialogTemplates();
  RegisterDialogTemplate({"KOPIERENBOX", "Kopieren", {}, 0, {}});
  ASSERT_NE(FindDialogTemplate("kopierenbox"), nullptr);
  EXPECT_EQ(FindDialogTemplate("KopierenBox")->caption, "Kopieren");
  EXPECT_EQ(FindDialogTemplate("LOESCHEN"), nullptr);
  ClearDialogTemplates();
}

}  // namespace
}  // namespace tandor::user
