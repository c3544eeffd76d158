/*
 * Builds the greeting's two templates and registers the file manager's dialogs. The features'
 * headers supply their templates as lists or single ones, which are gathered here and passed on
 * family by family; object and label dialogs register themselves through their own functions.
 */
#include "resources/wtndr/dialogs.h"

#include <string>

#include "platform/text/text.h"
#include "resources/wtndr/dialogs_about.h"
#include "resources/wtndr/dialogs_associations.h"
#include "resources/wtndr/dialogs_copy.h"
#include "resources/wtndr/dialogs_delete.h"
#include "resources/wtndr/dialogs_drives.h"
#include "resources/wtndr/dialogs_editors.h"
#include "resources/wtndr/dialogs_label.h"
#include "resources/wtndr/dialogs_launch.h"
#include "resources/wtndr/dialogs_marking.h"
#include "resources/wtndr/dialogs_move.h"
#include "resources/wtndr/dialogs_objects.h"
#include "resources/wtndr/dialogs_options.h"
#include "resources/wtndr/dialogs_search.h"
#include "resources/wtndr/dialogs_session.h"
#include "resources/wtndr/dialogs_user_menu.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

// The greeting at start-up: the program, the Windows version, the screen and the mode.
// Both sizes share one layout; the dialog units scale it to the system font.
DialogTemplate IntroBox(std::string name) {
  // The four texts left empty carry ids from intro_control, through which they can be filled in
  // once the values are known. At 8 x 16 base units the 200 x 118 box measures 400 x 236 pixels,
  // at 10 x 20 it is 500 x 295.
  return {std::move(name), "Tandor for Windows", {0, 0, 200, 118}, kDialogCaption | kDialogCentered, {
      IconPicture(-1, "Vello", {10, 8, 20, 20}),
      Static(-1, "Tandor for Windows", {40, 8, 150, 10}),
      Static(intro_control::kProgramVersion, "", {40, 19, 150, 10}),
      Shade({8, 34, 184, 1}),
      Static(-1, "Windows-Version:", {10, 42, 70, 10}),
      Static(intro_control::kWindowsVersion, "", {82, 42, 110, 10}),
      Static(-1, "Bildschirm:", {10, 54, 70, 10}),
      Static(intro_control::kScreen, "", {82, 54, 110, 10}),
      Static(-1, "Betriebsart:", {10, 66, 70, 10}),
      Static(intro_control::kMode, "", {82, 66, 110, 10}),
      Shade({8, 82, 184, 1}),
      Button(kOkButton, "&OK", {36, 90, 56, 20}, kDefault | kTabStop | kGroup),
      Button(kCancelButton, "&Abbruch", {108, 90, 56, 20}, kTabStop),
  }};
}

}  // namespace

// The two templates differ in name alone.
std::vector<DialogTemplate> WtndrDialogs() { return {IntroBox("intro640"), IntroBox("intro800")}; }

void RegisterWtndrDialogs() {
  // Copy and move each come as a single template, so braces make a family of the two.
  const std::vector<DialogTemplate> families[] = {
      WtndrDialogs(),  AboutDialogs(),   AssociationDialogs(), DeleteDialogs(),
      DriveDialogs(),  EditorDialogs(),  LaunchDialogs(),      MarkingDialogs(),
      OptionDialogs(), SearchDialogs(),  SessionDialogs(),     UserMenuDialogs(),
      {CopyDialog(), MoveDialog()}};
  for (const std::vector<DialogTemplate>& family : families) RegisterDialogTemplates(family);
  RegisterObjectDialogs();
  RegisterLabelDialogs();
  // Needs the program's icon registered already: the faces are painted here, once, and without it
  // they stay blank.
  RegisterAboutPicture();
}

}  // namespace wtndr
