/*
 * Builds control descriptions, keeps dialog templates in one process-wide map, checks lists of
 * them for mistakes and scales dialog units to pixels. The builder helpers go through Make, which
 * fills a plain value and registers nothing. Registering and finding share the map and fold names
 * with the same upper-casing, so case never separates two names. Validation reads only the list it
 * is handed, not the map, but it does look up window classes, icons and bitmaps, so those must be
 * available before it runs.
 */
#include "platform/user/dialogs/dialog_template.h"

#include <map>
#include <set>

#include "platform/gdi/resources.h"
#include "platform/text/text.h"
#include "platform/user/window.h"

namespace tandor::user {
namespace {

// Built on the first call, so templates can be registered even while other static objects are
// still being initialised.
std::map<std::string, DialogTemplate>& Registry() {
  static std::map<std::string, DialogTemplate> registry;
  return registry;
}

// Copies the text, so the caller's view may end afterwards. The limit stays 0 and the class name
// empty; Edit sets its limit itself.
ControlTemplate Make(ControlKind kind, int id, std::string_view text, DialogRect r, std::uint32_t flags) {
  ControlTemplate c;
  c.kind = kind;
  c.id = id;
  c.text = text;
  c.rect = r;
  c.flags = flags;
  return c;
}

bool KnownKind(const ControlTemplate& c) {
  switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Static:
    case ControlKind::Edit:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::GroupBox:
    case ControlKind::Shade:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
      return true;
    // The answer depends on the moment: a custom class counts as known only once it has been
    // registered.
    case ControlKind::Custom:
      return FindWindowClass(c.className) != nullptr;
  }
  return false;
}

void CheckControl(const DialogTemplate& d, const ControlTemplate& c, std::set<int>& ids,
                  std::vector<std::string>& problems) {
  std::string where = "dialog " + d.name + ", control " + std::to_string(c.id);
  // The test for -1 comes first, so that id never enters the set and any number of controls may
  // share it.
  if (c.id != -1 && !ids.insert(c.id).second) problems.push_back(where + ": the id is used twice");
  if (!KnownKind(c)) problems.push_back(where + ": unknown kind or class \"" + c.className + "\"");
  if (c.kind == ControlKind::Icon && !gdi::FindIcon(c.text))
    problems.push_back(where + ": no icon \"" + c.text + "\"");
  if (c.kind == ControlKind::Bitmap && !gdi::FindBitmap(c.text))
    problems.push_back(where + ": no bitmap \"" + c.text + "\"");
  // A limit of 0 means none, so any text passes; with limit 8, a text of 9 bytes is reported.
  if (c.kind == ControlKind::Edit && c.limit > 0 && static_cast<int>(c.text.size()) > c.limit)
    problems.push_back(where + ": the text is longer than the limit");
  if (c.rect.width < 0 || c.rect.height < 0) problems.push_back(where + ": negative size");
}

}  // namespace

ControlTemplate Button(int id, std::string_view text, DialogRect r, std::uint32_t flags) {
  return Make(ControlKind::PushButton, id, text, r, flags);
}
ControlTemplate CheckBox(int id, std::string_view text, DialogRect r, std::uint32_t flags) {
  return Make(ControlKind::CheckBox, id, text, r, flags);
}
ControlTemplate AutoCheckBox(int id, std::string_view text, DialogRect r, std::uint32_t flags) {
  // Passing flags replaces the default tab stop but never loses kAuto: kGroup alone gives 2 | 8 =
  // 10, a box that Tab skips.
  return Make(ControlKind::CheckBox, id, text, r, flags | kAuto);
}
ControlTemplate Radio(int id, std::string_view text, DialogRect r, std::uint32_t flags) {
  return Make(ControlKind::RadioButton, id, text, r, flags);
}
ControlTemplate AutoRadio(int id, std::string_view text, DialogRect r, std::uint32_t flags) {
  return Make(ControlKind::RadioButton, id, text, r, flags | kAuto);
}
ControlTemplate Static(int id, std::string_view text, DialogRect r, std::uint32_t flags) {
  return Make(ControlKind::Static, id, text, r, flags);
}
ControlTemplate Edit(int id, DialogRect r, std::uint32_t flags, int limit) {
  ControlTemplate c = Make(ControlKind::Edit, id, "", r, flags);
  c.limit = limit;
  return c;
}
ControlTemplate ListBox(int id, DialogRect r, std::uint32_t flags) {
  return Make(ControlKind::ListBox, id, "", r, flags);
}
ControlTemplate ComboBox(int id, DialogRect r, std::uint32_t flags) {
  return Make(ControlKind::ComboBox, id, "", r, flags);
}
ControlTemplate GroupBox(int id, std::string_view text, DialogRect r) {
  return Make(ControlKind::GroupBox, id, text, r, 0);
}
ControlTemplate Shade(DialogRect r, std::uint32_t flags) { return Make(ControlKind::Shade, -1, "", r, flags); }
ControlTemplate IconPicture(int id, std::string_view icon, DialogRect r) {
  return Make(ControlKind::Icon, id, icon, r, 0);
}
ControlTemplate BitmapPicture(int id, std::string_view bitmap, DialogRect r) {
  return Make(ControlKind::Bitmap, id, bitmap, r, 0);
}

void RegisterDialogTemplate(DialogTemplate dialog) {
  // The key must be taken before the move below, which may leave the name empty.
  std::string key = text::AnsiUpper(dialog.name);
  Registry().insert_or_assign(key, std::move(dialog));
}

void RegisterDialogTemplates(const std::vector<DialogTemplate>& dialogs) {
  for (const DialogTemplate& d : dialogs) RegisterDialogTemplate(d);
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  // The pointer stays valid while other templates are added, since map nodes don't move.
  // Registering the same name again overwrites the object it points to, and clearing the registry
  // leaves it dangling.
  auto found = Registry().find(text::AnsiUpper(name));
  return found == Registry().end() ? nullptr : &found->second;
}

void ClearDialogTemplates() { Registry().clear(); }

std::vector<std::string> ValidateDialogTemplates(const std::vector<DialogTemplate>& dialogs,
                                                 const std::vector<std::string>& required) {
  std::vector<std::string> problems;
  std::set<std::string> names;
  for (const DialogTemplate& d : dialogs) {
    if (d.name.empty()) problems.push_back("a dialog without a name");
    if (!names.insert(text::AnsiUpper(d.name)).second) problems.push_back("dialog " + d.name + ": the name is used twice");
    // A fresh set for each dialog: ids must be unique within one dialog, not across them.
    std::set<int> ids;
    for (const ControlTemplate& c : d.controls) CheckControl(d, c, ids, problems);
  }
  for (const std::string& name : required)
    if (!names.count(text::AnsiUpper(name))) problems.push_back("dialog " + name + ": missing");
  return problems;
}

// Multiplies before dividing to keep the fraction: with a base width of 7, 10 units give 70 / 4 =
// 17, where 7 / 4 first would give 10.
int DialogUnitsToPixelsX(int x) { return x * metrics::DialogBaseUnits().width / 4; }
int DialogUnitsToPixelsY(int y) { return y * metrics::DialogBaseUnits().height / 8; }

gdi::Rect DialogUnitsToPixels(const DialogRect& r) {
  int left = DialogUnitsToPixelsX(r.x), top = DialogUnitsToPixelsY(r.y);
  // The size is scaled on its own, so equal controls stay equally large wherever they stand. The
  // right edge can therefore differ from scaling x + width: with base width 7, x 1 and width 1
  // give 1 + 1 = 2, not 14 / 4 = 3.
  return {left, top, left + DialogUnitsToPixelsX(r.width), top + DialogUnitsToPixelsY(r.height)};
}

}  // namespace tandor::user
