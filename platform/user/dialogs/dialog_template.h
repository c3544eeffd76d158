// Dialog templates: a program's dialogs as data, in dialog units (a quarter of the
// average character width across, an eighth of the character height down), turned into
// pixels with the machine's base units when a dialog is made. Each program registers its
// templates once at start-up; its resource tests call ValidateDialogTemplates.
//
//   const DialogTemplate kSortBox{
//       "SORTIERBOX", "Sortierung der Datei(en)", {40, 30, 180, 100}, kDialogCaption, {
//           Static(-1, "Sortierkriterium:", {8, 6, 120, 10}),
//           AutoRadio(101, "nach &Namen", {12, 20, 100, 12}, kGroup | kTabStop),
//           AutoRadio(102, "nach &Extensionen", {12, 32, 100, 12}),
//           Button(1, "&O", {10, 76, 46, 20}, kDefault | kGroup | kTabStop),
//       }};
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/geometry.h"

namespace tandor::user {

// x, y, width, height in dialog units.
struct DialogRect {
  int x = 0, y = 0, width = 0, height = 0;
};

enum class ControlKind {
  PushButton,   // plain or default push button; standard ids show the styled pictures
  CheckBox,
  RadioButton,
  Static,       // a text line or block, left-aligned or centred, "&" marks a mnemonic
  Edit,         // single line
  ListBox,
  ComboBox,     // drop-down list
  GroupBox,     // a titled frame
  Shade,        // a sunken grey area or line, decoration
  Icon,         // text: the icon resource's name
  Bitmap,       // text: the bitmap resource's name, or its number as "#105"
  Custom,       // a window class the program registered itself: className
};

// Control flags; each kind takes the ones that mean something to it.
enum ControlFlag : std::uint32_t {
  kTabStop = 1u << 0,
  kGroup = 1u << 1,      // starts a group (radio buttons, arrow keys)
  kDefault = 1u << 2,    // push button: the default button
  kAuto = 1u << 3,       // check box / radio button: a click sets the state itself
  kUpperCase = 1u << 4,  // edit: letters become upper case as they are typed
  kSorted = 1u << 5,     // list / combo box
  kNotify = 1u << 6,     // list box: selection changes and double-clicks are reported
  kCentered = 1u << 7,   // static text
  kAutoScroll = 1u << 8, // edit: scrolls horizontally; without it typing stops at the edge
  kDisabled = 1u << 9,
  kHidden = 1u << 10,
  kRaised = 1u << 11,    // shade: raised instead of sunken
  kNoPrefix = 1u << 12,  // static text: "&" is shown, not a mnemonic
  kPlain = 1u << 13,     // push button: the plain face with its text, never a picture
};

struct ControlTemplate {
  ControlKind kind = ControlKind::Static;
  int id = -1;            // -1: a control nobody addresses
  std::string text;       // ANSI
  DialogRect rect;
  std::uint32_t flags = 0;
  int limit = 0;          // edit: at most this many characters typed (0: no limit)
  std::string className;  // Custom only
};

enum DialogStyle : std::uint32_t {
  kDialogCaption = 1u << 0,      // a caption bar
  kDialogSystemMenu = 1u << 1,   // with the system menu box
  kDialogSystemModal = 1u << 2,  // while shown, every other window of the program waits
  kDialogCentered = 1u << 3,     // centred on the screen instead of placed by rect.x, y
};

enum class DialogFont {
  System,  // the system font of the base units
  Small,   // three quarters of its height, for dense dialogs
};

struct DialogTemplate {
  std::string name;        // the resource name, any case when looked up
  std::string caption;     // ANSI
  DialogRect rect;         // x, y from the owner's client area (the screen without owner)
  std::uint32_t style = kDialogCaption | kDialogSystemMenu;
  std::vector<ControlTemplate> controls;  // creation, tab and dump order
  DialogFont font = DialogFont::System;
};

// Declarative helpers for the usual controls.
ControlTemplate Button(int id, std::string_view text, DialogRect r, std::uint32_t flags = kTabStop);
ControlTemplate CheckBox(int id, std::string_view text, DialogRect r, std::uint32_t flags = kTabStop);
ControlTemplate AutoCheckBox(int id, std::string_view text, DialogRect r, std::uint32_t flags = kTabStop);
ControlTemplate Radio(int id, std::string_view text, DialogRect r, std::uint32_t flags = 0);
ControlTemplate AutoRadio(int id, std::string_view text, DialogRect r, std::uint32_t flags = 0);
ControlTemplate Static(int id, std::string_view text, DialogRect r, std::uint32_t flags = 0);
ControlTemplate Edit(int id, DialogRect r, std::uint32_t flags = kTabStop | kAutoScroll, int limit = 0);
ControlTemplate ListBox(int id, DialogRect r, std::uint32_t flags = kTabStop | kNotify);
ControlTemplate ComboBox(int id, DialogRect r, std::uint32_t flags = kTabStop);
ControlTemplate GroupBox(int id, std::string_view text, DialogRect r);
ControlTemplate Shade(DialogRect r, std::uint32_t flags = 0);
ControlTemplate IconPicture(int id, std::string_view icon, DialogRect r);
ControlTemplate BitmapPicture(int id, std::string_view bitmap, DialogRect r);

// The program's templates, by name (any case). A second one of the same name replaces
// the first.
void RegisterDialogTemplate(DialogTemplate dialog);
void RegisterDialogTemplates(const std::vector<DialogTemplate>& dialogs);
const DialogTemplate* FindDialogTemplate(std::string_view name);
void ClearDialogTemplates();  // tests

// What is wrong with a program's templates, one sentence each; empty when all is well:
// an id used twice in a dialog, an unknown kind or class, an icon or bitmap picture the
// program lacks, an edit whose text is longer than its limit, an empty name, two dialogs
// of one name, and each of `required` (names the program opens) that is missing.
std::vector<std::string> ValidateDialogTemplates(const std::vector<DialogTemplate>& dialogs,
                                                 const std::vector<std::string>& required = {});

// Dialog units to pixels with the machine's base units.
gdi::Rect DialogUnitsToPixels(const DialogRect& r);
int DialogUnitsToPixelsX(int x);
int DialogUnitsToPixelsY(int y);

}  // namespace tandor::user
