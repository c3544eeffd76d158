// The dialog manager: dialogs made from templates, their modal loops, their keys, and
// what scripts see of them.
#include "platform/user/dialogs/dialog.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/display/display.h"
#include "platform/gdi/font.h"
#include "platform/text/text.h"
#include "platform/user/dialog_stack.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/keys.h"
#include "platform/user/menus/system_menu.h"
#include "platform/user/message_loop.h"
#include "platform/user/observer.h"

namespace tandor::user {
namespace {

// Creates dialogs from templates and keeps a DialogRecord for each, found by window handle from
// Make until kDestroy. DialogWindowProc offers messages to the program's procedure first and acts
// itself when that answers false. RunModal pumps messages for modal dialogs and passes each
// through IsDialogMessage, which handles Tab, arrows, Enter, Escape and mnemonics. EndDialog
// stores the result; a modal dialog is then destroyed by its loop, a modeless one at once. A
// program's procedure may destroy its dialog during a call, so the record is looked up again after
// such calls.
class Inspector;

struct DialogRecord {
  // A copy, so the dialog does not depend on the caller's template staying alive.
  DialogTemplate source;
  DialogProc proc;
  std::vector<WindowHandle> controls;  // in template order
  const gdi::Font* font = nullptr;
  // The id of the first push button made with kDefault; 0 when there is none.
  int defaultId = 0;
  bool modal = false;
  bool ended = false;
  // Both EndDialog and kDestroy call RecordEnd; this keeps the end from being reported twice.
  bool endRecorded = false;
  // Stays 0 for a dialog destroyed without EndDialog.
  LResult result = 0;
  // The control that had the focus when the dialog was last deactivated, to be restored by
  // Activated.
  WindowHandle lastFocus;
  std::vector<WindowHandle> disabled;  // what this dialog disabled, to enable again
  // Set for message boxes alone; its presence changes the name, the dump and the observer calls.
  std::unique_ptr<internal::BoxInfo> box;
  // Owned here, while the dialog stack is given the plain pointer. It must be taken off the stack
  // before the record is erased.
  std::unique_ptr<Inspector> inspector;
};

// The records are held by pointer, so a DialogRecord keeps its address until DialogWindowProc
// erases it on kDestroy.
std::map<std::uint32_t, std::unique_ptr<DialogRecord>>& Records() {
  static std::map<std::uint32_t, std::unique_ptr<DialogRecord>> records;
  return records;
}

// Null means no dialog or one already destroyed, which makes this the test for a dialog that is
// still alive.
DialogRecord* Find(WindowHandle w) {
  auto found = Records().find(w.value);
  return found == Records().end() ? nullptr : found->second.get();
}

// Starts with the window itself and climbs through its parents, so a dialog handle yields itself.
// Empty when there is no dialog above.
WindowHandle DialogOf(WindowHandle control) {
  for (WindowHandle w = control; w; w = GetParent(w))
    if (Find(w)) return w;
  return {};
}

// The small font has three quarters of the system font's height, 12 for 16. It is cached by height
// in a static map, so the pointer a record keeps outlives the dialog.
const gdi::Font& FontFor(DialogFont font) {
  if (font == DialogFont::System) return gdi::SystemFont();
  static std::map<int, std::unique_ptr<gdi::Font>> small;
  int height = gdi::SystemFont().CellHeight() * 3 / 4;
  auto& f = small[height];
  if (!f) f = std::make_unique<gdi::Font>(height);
  return *f;
}

// Shown and enabled; the dialog itself may still be hidden (at its initialisation).
bool Usable(WindowHandle w) { return (GetStyle(w) & kStyleVisible) && IsWindowEnabled(w); }

// ControlType::None is refused too, so Tab and mnemonics pass over windows whose kind TypeOf does
// not know.
bool TakesFocus(WindowHandle w) {
  ControlType t = TypeOf(w);
  return Usable(w) && t != ControlType::Static && t != ControlType::GroupBox && t != ControlType::None;
}

// --- the dump kinds and the script's actions ---

std::string DumpKind(WindowHandle c) {
  switch (TypeOf(c)) {
    case ControlType::PushButton: return IsDefaultButton(c) ? "default" : "button";
    case ControlType::CheckBox: return "check";
    case ControlType::RadioButton: return "radio";
    case ControlType::Edit: return "edit";
    // Relies on the order of the static kinds: left and centred text are 0 and 1, while icons,
    // bitmaps and shades have higher numbers.
    case ControlType::Static: return (GetStyle(c) & kStaticKindMask) <= kStaticCentered ? "static" : "other";
    case ControlType::ListBox: return "list";
    case ControlType::ComboBox: return "combo";
    default: return "other";
  }
}

// The view scripts get of one dialog. Its actions go through the same calls as user input where
// possible, so the program is notified, and answer false for a control that is unusable or of the
// wrong kind.
class Inspector final : public DialogInspector {
 public:
  explicit Inspector(WindowHandle dialog) : dialog_(dialog) {}

  std::string Name() const override { return Record().box ? "msgbox" : Record().source.name; }
  bool Modal() const override { return Record().modal; }

  void Dump() override {
    const DialogRecord& r = Record();
    if (r.box)
      TheObserver().DumpMessageBox(GetWindowText(dialog_), r.box->text);
    else
      TheObserver().DumpDialog(r.source.name, GetWindowText(dialog_));
    for (WindowHandle c : r.controls) {
      // The record keeps handles of controls the program may have destroyed since.
      if (!IsWindow(c)) continue;
      ControlType t = TypeOf(c);
      // A message box's text was already given with its header, so its buttons are all that is
      // left to list.
      if (r.box && t != ControlType::PushButton) continue;
      // -1 marks controls without a check state; the states 1 and 2 are both given as 1.
      int checked = t == ControlType::CheckBox || t == ControlType::RadioButton ? (GetCheck(c) ? 1 : 0) : -1;
      bool listed = t == ControlType::ListBox || t == ControlType::ComboBox;
      std::vector<std::string> items;
      for (int i = 0; listed && i < ListCount(c); ++i) items.push_back(ListText(c, i));
      TheObserver().DumpControl(GetControlId(c), DumpKind(c), GetWindowText(c), checked, listed,
                                listed ? ListSelection(c) : -1, items);
    }
    if (std::string clipboard = display::Current().ClipboardText(); !clipboard.empty())
      TheObserver().DumpClipboard(clipboard);
  }

  bool PushButton(int id) override {
    WindowHandle c = Control(id);
    ControlType t = TypeOf(c);
    if (!Usable(c) || (t != ControlType::PushButton && t != ControlType::CheckBox && t != ControlType::RadioButton))
      return false;
    // The click may end and destroy the dialog, and this inspector with it, so no member may be
    // touched afterwards.
    ClickButton(c);
    return true;
  }

  bool SetText(int id, std::string_view ansi) override {
    WindowHandle c = Control(id);
    if (!Usable(c) || TypeOf(c) != ControlType::Edit) return false;
    // Goes through typing rather than SetWindowText, so the length limit and upper-case style
    // apply and the parent gets kChange.
    TypeText(c, ansi);
    return true;
  }

  bool Check(int id, bool checked) override {
    WindowHandle c = Control(id);
    ControlType t = TypeOf(c);
    if (!Usable(c) || (t != ControlType::CheckBox && t != ControlType::RadioButton)) return false;
    // A control already in the wanted state is left alone; clicking an auto check box then would
    // toggle it away.
    if ((GetCheck(c) != 0) == checked) return true;
    if (t == ControlType::RadioButton && !checked)
      SetCheck(c, 0);  // a click never clears a radio button; the state is set as asked
    else
      ClickButton(c);
    return true;
  }

  bool SelectText(int id, std::string_view ansi) override {
    WindowHandle c = Control(id);
    // ListChoose rather than ListSelect, so the program is notified as for a person's click.
    return Listed(c) && ListChoose(c, ListFind(c, ansi));
  }

  bool SelectIndex(int id, int index) override {
    WindowHandle c = Control(id);
    return Listed(c) && ListChoose(c, index);
  }

 private:
  // Needs no null test because the record owns this object and so exists as long as it does.
  const DialogRecord& Record() const { return *Find(dialog_); }
  WindowHandle Control(int id) const { return GetDlgItem(dialog_, id); }
  static bool Listed(WindowHandle c) {
    ControlType t = TypeOf(c);
    return Usable(c) && (t == ControlType::ListBox || t == ControlType::ComboBox);
  }

  WindowHandle dialog_;
};

// --- making the windows ---

struct ControlClass {
  // Null for custom controls, whose class name stands in the template.
  const char* name;
  std::uint32_t style;
};

// Translates the template's general flags into the bits of the one window class concerned; the
// same bit value means different things in different classes, so styles must not be mixed.
ControlClass ClassFor(const ControlTemplate& c) {
  std::uint32_t f = c.flags;
  switch (c.kind) {
    case ControlKind::PushButton:
      return {kButtonClass, (f & kDefault ? kButtonDefault : kButtonPush) | (f & kPlain ? kButtonPlain : 0)};
    case ControlKind::CheckBox: return {kButtonClass, f & kAuto ? kButtonAutoCheck : kButtonCheck};
    case ControlKind::RadioButton: return {kButtonClass, f & kAuto ? kButtonAutoRadio : kButtonRadio};
    case ControlKind::GroupBox: return {kButtonClass, kButtonGroupBox};
    case ControlKind::Static:
      return {kStaticClass, (f & kCentered ? kStaticCentered : kStaticLeft) | (f & kNoPrefix ? kStaticNoPrefix : 0)};
    case ControlKind::Shade: return {kStaticClass, kStaticShade | (f & kRaised ? kStaticRaised : 0)};
    case ControlKind::Icon: return {kStaticClass, kStaticIcon};
    case ControlKind::Bitmap: return {kStaticClass, kStaticBitmap};
    case ControlKind::Edit:
      return {kEditClass, (f & kUpperCase ? kEditUpperCase : 0) | (f & kAutoScroll ? kEditAutoScroll : 0)};
    case ControlKind::ListBox:
      return {kListBoxClass, (f & kNotify ? kListNotify : 0) | (f & kSorted ? kListSorted : 0)};
    case ControlKind::ComboBox: return {kComboBoxClass, f & kSorted ? kListSorted : 0};
    case ControlKind::Custom: return {nullptr, 0};
  }
  return {nullptr, 0};
}

// Gives an empty handle when the window could not be created; Make then leaves the control out.
WindowHandle MakeControl(WindowHandle dialog, const ControlTemplate& c) {
  ControlClass cls = ClassFor(c);
  std::string className = cls.name ? cls.name : c.className;
  std::uint32_t style = kStyleChild | cls.style;
  // Controls are visible and enabled unless the template says otherwise, so two of the flags work
  // in reverse.
  if (!(c.flags & kHidden)) style |= kStyleVisible;
  if (c.flags & kDisabled) style |= kStyleDisabled;
  if (c.flags & kTabStop) style |= kStyleTabStop;
  if (c.flags & kGroup) style |= kStyleGroup;
  WindowHandle w = CreateWindow({className, c.text, style, DialogUnitsToPixels(c.rect), dialog, c.id});
  if (w && c.kind == ControlKind::Edit) LimitText(w, c.limit);
  return w;
}

// The template's rectangle is the client area, and frame and caption are added around it: with a
// frame of 4 and a caption of 20, a client of 200 x 100 becomes 208 x 128. The position is
// relative to the owner's client area, or to the screen without an owner; centring ignores it.
gdi::Rect PlaceDialog(const DialogTemplate& d, WindowHandle owner, std::uint32_t style) {
  gdi::Rect client = DialogUnitsToPixels(d.rect);
  int frame = metrics::FrameWidth(style);
  // Compared with the whole mask, so a style that shares just some of the caption's bits does not
  // count as one.
  int caption = (style & kStyleCaption) == kStyleCaption ? metrics::CaptionHeight() : 0;
  int width = client.Width() + 2 * frame, height = client.Height() + 2 * frame + caption;
  gdi::Point at{client.left, client.top};
  if (d.style & kDialogCentered)
    at = {(metrics::ScreenWidth() - width) / 2, (metrics::ScreenHeight() - height) / 2};
  else if (owner)
    at = ClientToScreen(owner, at);
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
  // dialog wider than the screen starts at its left edge.
  at.x = std::clamp(at.x, 0, std::max(0, metrics::ScreenWidth() - width));
  at.y = std::clamp(at.y, 0, std::max(0, metrics::ScreenHeight() - height));
  return {at.x, at.y, at.x + width, at.y + height};
}

// Leaves out the visible style on purpose: Make shows the window after kInitDialog, once the
// procedure has filled it.
std::uint32_t WindowStyleFor(const DialogTemplate& d) {
  std::uint32_t style = kStylePopup | kStyleDialogFrame;
  if (d.style & kDialogCaption) style |= kStyleCaption;
  if (d.style & kDialogSystemMenu) style |= kStyleSystemMenu;
  return style;
}

// Everything that waits while the dialog is up: its owner, or with the system-modal style
// every other window of the program.
void DisableOthers(WindowHandle dialog, WindowHandle owner, DialogRecord& r) {
  std::vector<WindowHandle> others;
  // A modeless dialog without the system-modal style disables nothing.
  if (r.source.style & kDialogSystemModal) {
    others.push_back(GetMainWindow());
    for (auto& [handle, rec] : Records())
      if (handle != dialog.value) others.push_back({handle});
  } else if (r.modal) {
    others.push_back(owner);
  }
  // EnableWindow tells whether the window was already disabled, and such windows stay off the
  // list. If dialog A has disabled the main window and a system-modal box opens above it, closing
  // the box enables A again but leaves the main window waiting for A.
  for (WindowHandle w : others)
    if (w && w != dialog && IsWindow(w) && !EnableWindow(w, false)) r.disabled.push_back(w);
}

// Clearing the list makes a second call harmless; a modal dialog gets one from RunModal and one
// from kDestroy.
void EnableOthers(DialogRecord& r) {
  for (WindowHandle w : r.disabled) EnableWindow(w, true);
  r.disabled.clear();
}

void RecordEnd(DialogRecord& r) {
  if (r.endRecorded) return;
  r.endRecorded = true;
  if (r.box)
    TheObserver().MessageBoxEnded(static_cast<int>(r.result));
  else
    TheObserver().DialogEnded(r.source.name, r.result);
}

LResult DialogWindowProc(WindowHandle w, MessageId id, WParam wp, LParam lp);

// Shared by modal and modeless dialogs. Returns an empty handle if the window cannot be made;
// otherwise the handle may already be dead or ended when the procedure closed the dialog during
// kInitDialog, so callers have to look it up again.
WindowHandle Make(const DialogTemplate& d, WindowHandle owner, DialogProc proc, LParam init, bool modal,
                  const internal::BoxInfo* box) {
  RegisterControlClasses();
  // The owner may be given as any control; its top-level window is the one to be disabled and
  // placed against.
  owner = GetTopLevel(owner);
  std::uint32_t style = WindowStyleFor(d);
  // Messages sent during this call find no record yet and go to DefWindowProc.
  WindowHandle dialog = CreateWindow({kDialogClass, d.caption, style, PlaceDialog(d, owner, style), owner, 0});
  if (!dialog) return {};
  auto record = std::make_unique<DialogRecord>();
  DialogRecord& r = *record;
  r.source = d;
  r.proc = std::move(proc);
  r.font = &FontFor(d.font);
  r.modal = modal;
  if (box) r.box = std::make_unique<internal::BoxInfo>(*box);
  // The record must be in the map before the controls are made, so they can find their dialog, for
  // example for ControlFont. Moving the pointer leaves r valid.
  Records()[dialog.value] = std::move(record);
  SetAutomationName(dialog, d.name);
  SetModal(dialog, modal);
  for (const ControlTemplate& c : d.controls) {
    WindowHandle control = MakeControl(dialog, c);
    if (!control) continue;
    r.controls.push_back(control);
    // With several default buttons in a template the first one counts.
    if (c.kind == ControlKind::PushButton && (c.flags & kDefault) && !r.defaultId) r.defaultId = c.id;
  }
  if (box)
    TheObserver().MessageBoxShown(d.caption, box->text, box->style, box->kind, OwnerName(owner));
  else
    TheObserver().DialogShown(d.name, OwnerName(owner));
  r.inspector = std::make_unique<Inspector>(dialog);
  // On the stack before kInitDialog, so a message box opened by the procedure comes after it.
  PushDialog(r.inspector.get());
  DisableOthers(dialog, owner, r);
  // An empty start handle is not among the children, so the search begins at the first child.
  WindowHandle first = NextTabStop(dialog, {}, false);
  bool focusFirst = true;
  // Called directly and not by a message, because the answer is needed: true asks for the focus on
  // the first tab stop.
  if (DialogRecord* again = Find(dialog); again && again->proc)
    focusFirst = again->proc(dialog, msg::kInitDialog, first.value, init);
  // The procedure may have ended or destroyed the dialog; it is then not shown at all.
  if (DialogRecord* again = Find(dialog); again && !again->ended) {
    WindowHandle focus = GetFocus();
    // After a false answer the procedure's own choice of focus is kept, provided it lies in this
    // dialog.
    again->lastFocus = focusFirst || DialogOf(focus) != dialog ? first : focus;
    ShowWindow(dialog, kShowNormal);
    if (again->lastFocus) SetFocus(again->lastFocus);
    // The text is selected so that typing replaces it, as after a Tab.
    if (TypeOf(again->lastFocus) == ControlType::Edit) SetSelection(again->lastFocus, 0, -1);
  }
  return dialog;
}

// Sends the command as the manager does for keys: w the id, l the button when there is one.
void SendCommand(WindowHandle dialog, int id) {
  WindowHandle button = GetDlgItem(dialog, id);
  if (button && TypeOf(button) == ControlType::PushButton) {
    // A disabled button blocks its key too: Escape does nothing while button 2 is disabled.
    if (!IsWindowEnabled(button)) return;
    ClickButton(button);
    return;
  }
  // Without a push button of this id the command is sent all the same, so Escape still works in a
  // dialog without a Cancel button.
  SendMessage(dialog, msg::kCommand, CommandWParam(id), CommandLParam(button, notify::kClicked));
}

void Activated(WindowHandle dialog, DialogRecord& r, bool active) {
  if (!active) {
    // Remembered only while the focus is still on a control inside; the dialog window itself is
    // not worth restoring.
    if (DialogOf(GetFocus()) == dialog && GetFocus() != dialog) r.lastFocus = GetFocus();
    return;
  }
  // The remembered control may be gone by now; then the first tab stop gets the focus, and failing
  // that the dialog itself.
  WindowHandle focus = IsWindow(r.lastFocus) && GetParent(r.lastFocus) == dialog ? r.lastFocus
                                                                                   : NextTabStop(dialog, {}, false);
  SetFocus(focus ? focus : dialog);
}

// Beside a recorded click, the line a script writer would use for what it did.
void NoteForRecording(WParam wp, LParam lp) {
  WindowHandle control = CommandControl(lp);
  std::string id = std::to_string(CommandId(wp));
  int code = CommandNotification(lp);
  switch (TypeOf(control)) {
    case ControlType::PushButton:
      if (code == notify::kClicked) TheObserver().Note("push " + id);
      break;
    case ControlType::CheckBox:
    case ControlType::RadioButton:
      // Auto buttons change state before they notify, so this is the state after the click.
      if (code == notify::kClicked) TheObserver().Note("check " + id + " " + std::to_string(GetCheck(control)));
      break;
    case ControlType::ListBox:
    case ControlType::ComboBox:
      if (code == notify::kSelectionChange)
        TheObserver().Note("select " + id + " #" + std::to_string(ListSelection(control)));
      break;
    default:
      break;
  }
}

// The procedure's true stops further handling with 0, and false leads to the defaults below.
LResult DialogWindowProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  DialogRecord* r = Find(w);
  // Reached while the window is being created and after its record is erased.
  if (!r) return DefWindowProc(w, id, wp, lp);
  // Noted before the procedure runs, since that may destroy the control.
  if (id == msg::kCommand && TheObserver().Recording()) NoteForRecording(wp, lp);
  // kDestroy is left to its own case, where the procedure sees it too but cannot keep the clean-up
  // from happening.
  if (id != msg::kDestroy && r->proc) {
    DialogProc proc = r->proc;  // the procedure may end and destroy the dialog
    if (proc(w, id, wp, lp)) return 0;
    // r may point to an erased record after the call, so it is fetched again.
    r = Find(w);
    if (!r) return 0;
  }
  switch (id) {
    case msg::kCommand:
      // A dialog whose procedure ignores OK and Cancel still closes, with the id as result.
      // Testing for kClicked keeps other notifications from a control with id 1 or 2 from closing
      // it.
      if ((CommandId(wp) == 1 || CommandId(wp) == 2) && CommandNotification(lp) == notify::kClicked)
        EndDialog(w, CommandId(wp));
      return 0;
    case msg::kClose:
      // Closing the window counts as Cancel and so passes through the program's handling of id 2.
      SendCommand(w, 2);
      return 0;
    case msg::kActivate:
      Activated(w, *r, wp != 0);
      return 0;
    case msg::kSysCommand:
      if ((wp == kSysMouseMenu || wp == kSysKeyMenu) && (GetStyle(w) & kStyleSystemMenu)) {
        TrackSystemMenu(w, wp == kSysMouseMenu);
        return 0;
      }
      return DefWindowProc(w, id, wp, lp);
    case msg::kDestroy: {
      // The order matters: the procedure still finds the record, the disabled windows come back,
      // the end is reported if EndDialog has not done so, and the inspector leaves the stack
      // before erase frees it. r is invalid after the erase.
      if (r->proc) r->proc(w, id, wp, lp);
      EnableOthers(*r);
      RecordEnd(*r);
      RemoveDialog(r->inspector.get());
      Records().erase(w.value);
      return 0;
    }
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

// --- the manager's keys ---

bool IsDialogDescendant(WindowHandle dialog, WindowHandle w) {
  // The dialog itself counts as its own descendant; an empty handle gives false.
  for (; w; w = GetParent(w))
    if (w == dialog) return true;
  return false;
}

// Expects the letter in upper case, as MnemonicOf delivers it. A label or group box passes the
// letter on to the next child that takes the focus, so "&Rot:" leads to the edit behind it.
// Disabled controls are skipped, which lets a later one with the same letter answer.
WindowHandle MnemonicTarget(WindowHandle dialog, char letter) {
  std::vector<WindowHandle> children = GetChildren(dialog);
  for (std::size_t i = 0; i < children.size(); ++i) {
    WindowHandle c = children[i];
    if (!(GetStyle(c) & kStyleVisible) || MnemonicOf(GetWindowText(c)) != letter) continue;
    ControlType t = TypeOf(c);
    if (t == ControlType::Static || t == ControlType::GroupBox) {
      std::uint32_t style = GetStyle(c);
      // Titles of icons and bitmaps name resources, and in kStaticNoPrefix texts a "&" is plain
      // text, so neither holds a mnemonic.
      if (t == ControlType::Static && ((style & kStaticKindMask) > kStaticCentered || (style & kStaticNoPrefix)))
        continue;
      for (std::size_t j = i + 1; j < children.size(); ++j)
        if (TakesFocus(children[j])) return children[j];
      continue;
    }
    if (IsWindowEnabled(c)) return c;
  }
  return {};
}

bool Mnemonic(WindowHandle dialog, int character) {
  char letter = text::AnsiUpper(static_cast<char>(character));
  // MnemonicOf gives 0 for a title without a mnemonic, so a 0 here would match such controls;
  // space and control characters are refused as well. The cast to unsigned keeps letters like "Ü",
  // negative where char is signed, from being refused.
  if (static_cast<unsigned char>(letter) <= ' ') return false;
  WindowHandle target = MnemonicTarget(dialog, letter);
  if (!target) return false;
  ControlType t = TypeOf(target);
  if (t == ControlType::PushButton || t == ControlType::CheckBox || t == ControlType::RadioButton) {
    // Check boxes and radio buttons take the focus with the click; a push button is clicked while
    // the focus stays where it was.
    if (t != ControlType::PushButton) SetFocus(target);
    ClickButton(target);
  } else {
    SetFocus(target);
    if (t == ControlType::Edit) SetSelection(target, 0, -1);
  }
  return true;
}

bool TakesCharacters(WindowHandle w) {
  ControlType t = TypeOf(w);
  return t == ControlType::Edit || t == ControlType::ListBox || t == ControlType::ComboBox;
}

bool IsButton(WindowHandle w) {
  ControlType t = TypeOf(w);
  return t == ControlType::PushButton || t == ControlType::CheckBox || t == ControlType::RadioButton;
}

// True means the key is used up and must not be dispatched; false lets the focused control have
// it.
bool DialogKey(WindowHandle dialog, int vk) {
  WindowHandle focus = GetFocus();
  // An open drop-down list needs Enter and Escape for itself, so both are let through instead of
  // closing the dialog.
  bool dropped = TypeOf(focus) == ControlType::ComboBox && DroppedDown(focus);
  switch (vk) {
    case key::kTab: {
      WindowHandle next = NextTabStop(dialog, focus, KeyDown(key::kShift));
      if (next) {
        SetFocus(next);
        if (TypeOf(next) == ControlType::Edit) SetSelection(next, 0, -1);
      }
      // Tab is consumed even when there is no tab stop to go to.
      return true;
    }
    case key::kLeft:
    case key::kUp:
    case key::kRight:
    case key::kDown: {
      // Edits and lists need the arrows themselves; between buttons they move within the group.
      if (!IsButton(focus)) return false;
      WindowHandle next = NextInGroup(dialog, focus, vk == key::kLeft || vk == key::kUp);
      if (next && next != focus) {
        SetFocus(next);
        // An auto radio button is clicked on arrival, so the choice follows the focus; a plain
        // radio button just gets the focus.
        if (TypeOf(next) == ControlType::RadioButton && (GetStyle(next) & kButtonKindMask) == kButtonAutoRadio)
          ClickButton(next);
      }
      return true;
    }
    case key::kEnter: {
      if (dropped) return false;
      // Enter presses the focused push button first, then the default button, and with neither it
      // sends id 1.
      if (TypeOf(focus) == ControlType::PushButton && IsDialogDescendant(dialog, focus)) {
        ClickButton(focus);
        return true;
      }
      WindowHandle def = DefaultButton(dialog);
      SendCommand(dialog, def ? GetControlId(def) : 1);
      return true;
    }
    case key::kEscape:
      if (dropped) return false;
      SendCommand(dialog, 2);
      return true;
    default:
      return false;
  }
}

}  // namespace

// --- the layer's internals ---

const gdi::Font& internal::ControlFont(WindowHandle control) {
  // A control outside any dialog gets the system font.
  DialogRecord* r = Find(DialogOf(control));
  return r ? *r->font : gdi::SystemFont();
}

void internal::ControlFocused(WindowHandle control) {
  WindowHandle dialog = DialogOf(control);
  DialogRecord* r = Find(dialog);
  if (!r) return;
  // A focused push button takes over the default look; with the focus on any other control it
  // returns to the template's default button. This changes appearance alone: defaultId stays.
  bool onPush = TypeOf(control) == ControlType::PushButton;
  for (WindowHandle c : r->controls)
    if (TypeOf(c) == ControlType::PushButton)
      ShowAsDefault(c, onPush ? c == control : GetControlId(c) == r->defaultId);
}

void internal::RegisterDialogClass() {
  RegisterWindowClass({kDialogClass, 0, DialogWindowProc, gdi::brushes::kLightGrey, "", ""});
}

// Returns -1 if the dialog could not be made, 0 if it was destroyed without going through the
// loop's end, else the value given to EndDialog.
LResult internal::RunModal(const DialogTemplate& d, WindowHandle owner, DialogProc proc, LParam init,
                           const BoxInfo* box) {
  WindowHandle dialog = Make(d, owner, std::move(proc), init, true, box);
  if (!dialog) return -1;
  Message m;
  for (;;) {
    // Looked up on each round because the last message may have destroyed the dialog. A dialog
    // ended during kInitDialog leaves here before a message is waited for.
    DialogRecord* r = Find(dialog);
    if (!r || r->ended) break;
    if (!GetMessage(m)) {
      // GetMessage has taken the quit message off the queue, so it is posted again with its exit
      // code; each enclosing loop can then end in turn.
      PostQuitMessage(static_cast<int>(m.w));  // for the program's own loop
      break;
    }
    // Keys used by the dialog must not reach TranslateMessage, or an Enter that pressed a button
    // would arrive as a character too.
    if (IsDialogMessage(dialog, m)) continue;
    TranslateMessage(m);
    DispatchMessage(m);
  }
  DialogRecord* r = Find(dialog);
  if (!r) return 0;
  // Saved now, because DestroyWindow erases the record.
  LResult result = r->result;
  // The owner is enabled and activated before the dialog goes. A disabled window cannot take over
  // the activation, and another window could come to the front instead.
  EnableOthers(*r);
  if (WindowHandle o = GetTopLevel(owner); o && IsWindowVisible(o)) SetActiveWindow(o);
  DestroyWindow(dialog);
  return result;
}

// --- the interface ---

void RegisterControlClasses() {
  // Make calls this for each dialog, so all but the first call return at once.
  static bool done = false;
  if (done) return;
  done = true;
  internal::RegisterButtonClass();
  internal::RegisterStaticClass();
  internal::RegisterEditClass();
  internal::RegisterListBoxClass();
  internal::RegisterComboBoxClass();
  internal::RegisterDialogClass();
}

LResult DialogBox(std::string_view name, WindowHandle owner, DialogProc proc, LParam init) {
  const DialogTemplate* d = FindDialogTemplate(name);
  // An unknown name gives -1, the same as a dialog that could not be created.
  return d ? DialogBox(*d, owner, std::move(proc), init) : -1;
}

LResult DialogBox(const DialogTemplate& dialog, WindowHandle owner, DialogProc proc, LParam init) {
  return internal::RunModal(dialog, owner, std::move(proc), init, nullptr);
}

WindowHandle CreateDialog(std::string_view name, WindowHandle owner, DialogProc proc, LParam init) {
  const DialogTemplate* d = FindDialogTemplate(name);
  return d ? CreateDialog(*d, owner, std::move(proc), init) : WindowHandle{};
}

// Returns as soon as the dialog is shown. No loop runs here, so the loop that serves it has to
// call IsDialogMessage for the dialog's keys to work.
WindowHandle CreateDialog(const DialogTemplate& dialog, WindowHandle owner, DialogProc proc, LParam init) {
  return Make(dialog, owner, std::move(proc), init, false, nullptr);
}

// The first call decides: later ones are ignored and keep its result. A modal dialog's window and
// controls stay until RunModal notices the mark, so the procedure can go on using them; a modeless
// dialog is destroyed before this returns.
void EndDialog(WindowHandle dialog, LResult result) {
  DialogRecord* r = Find(dialog);
  if (!r || r->ended) return;
  r->ended = true;
  r->result = result;
  RecordEnd(*r);
  if (r->modal)
    PostMessage(dialog, msg::kNull);  // wakes the modal loop up
  else
    DestroyWindow(dialog);
}

bool IsDialog(WindowHandle w) { return Find(w) != nullptr; }

std::string DialogName(WindowHandle dialog) {
  DialogRecord* r = Find(dialog);
  return r ? r->source.name : std::string();
}

// The pointer leads into the dialog's record and is valid until the dialog is destroyed.
const DialogTemplate* TemplateOf(WindowHandle dialog) {
  DialogRecord* r = Find(dialog);
  return r ? &r->source : nullptr;
}

// True means the message was handled and must be neither translated nor dispatched. Messages for
// windows outside the dialog are refused.
bool IsDialogMessage(WindowHandle dialog, const Message& m) {
  if (!Find(dialog) || !IsDialogDescendant(dialog, m.window)) return false;
  switch (m.id) {
    case msg::kKeyDown:
      return DialogKey(dialog, static_cast<int>(m.w));
    case msg::kChar:  // edits and lists take characters; elsewhere a letter is a mnemonic
      return !TakesCharacters(GetFocus()) && Mnemonic(dialog, static_cast<int>(m.w));
    // With Alt held, mnemonics work even while an edit or list has the focus.
    case msg::kSysChar:
      return Mnemonic(dialog, static_cast<int>(m.w));
    default:
      return false;
  }
}

// Looks at each child once, beginning behind from and wrapping round, with from itself last: of
// five children and from at index 3 the order is 4, 0, 1, 2, 3. A lone tab stop therefore finds
// itself. Going backwards, the reversed list is searched the same way.
WindowHandle NextTabStop(WindowHandle dialog, WindowHandle from, bool backwards) {
  std::vector<WindowHandle> children = GetChildren(dialog);
  if (backwards) std::reverse(children.begin(), children.end());
  auto start = std::find(children.begin(), children.end(), from);
  std::size_t n = children.size();
  std::size_t first = start == children.end() ? 0 : static_cast<std::size_t>(start - children.begin()) + 1;
  for (std::size_t i = 0; i < n; ++i) {
    WindowHandle c = children[(first + i) % n];
    if ((GetStyle(c) & kStyleTabStop) && TakesFocus(c)) return c;
  }
  return {};
}

// A group begins at a child with kStyleGroup and ends before the next such child. With A and D
// marked in A B C D, the group of B is A B C, and going forward from C leads to A. Returns from
// when no member takes the focus, and an empty handle when from is not a child.
WindowHandle NextInGroup(WindowHandle dialog, WindowHandle from, bool backwards) {
  std::vector<WindowHandle> children = GetChildren(dialog);
  auto at = std::find(children.begin(), children.end(), from);
  if (at == children.end()) return {};
  auto begin = at, end = at + 1;
  while (begin != children.begin() && !(GetStyle(*begin) & kStyleGroup)) --begin;
  while (end != children.end() && !(GetStyle(*end) & kStyleGroup)) ++end;
  std::vector<WindowHandle> group(begin, end);
  if (backwards) std::reverse(group.begin(), group.end());
  std::size_t index = static_cast<std::size_t>(std::find(group.begin(), group.end(), from) - group.begin());
  for (std::size_t i = 1; i <= group.size(); ++i) {
    WindowHandle c = group[(index + i) % group.size()];
    if (TakesFocus(c)) return c;
  }
  return from;
}

// Gives the template's default button, whichever button has the default look at the moment.
WindowHandle DefaultButton(WindowHandle dialog) {
  DialogRecord* r = Find(dialog);
  return r && r->defaultId ? GetDlgItem(dialog, r->defaultId) : WindowHandle{};
}

void SetDlgItemText(WindowHandle dialog, int id, std::string_view ansi) {
  SetWindowText(GetDlgItem(dialog, id), ansi);
}

std::string GetDlgItemText(WindowHandle dialog, int id, std::size_t maxCharacters) {
  std::string text = GetWindowText(GetDlgItem(dialog, id));
  if (text.size() > maxCharacters) text.resize(maxCharacters);
  return text;
}

void CheckDlgButton(WindowHandle dialog, int id, int state) { SetCheck(GetDlgItem(dialog, id), state); }

int IsDlgButtonChecked(WindowHandle dialog, int id) { return GetCheck(GetDlgItem(dialog, id)); }

// Expects the group's ids to be consecutive; ids without a control are skipped. An id outside the
// range clears them all.
void CheckRadioButton(WindowHandle dialog, int first, int last, int id) {
  for (int i = first; i <= last; ++i)
    if (WindowHandle c = GetDlgItem(dialog, i)) SetCheck(c, i == id ? 1 : 0);
}

// The main window is tested before dialogs, and the automation name is the last resort; "none"
// stands both for no owner and for one without a name.
std::string OwnerName(WindowHandle owner) {
  owner = GetTopLevel(owner);
  if (!owner) return "none";
  if (owner == GetMainWindow()) return "main";
  if (DialogRecord* r = Find(owner)) return r->box ? "msgbox" : r->source.name;
  std::string name = GetAutomationName(owner);
  return name.empty() ? "none" : name;
}

}  // namespace tandor::user
