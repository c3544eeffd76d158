// Buttons: styled picture push buttons (and plain ones), check boxes, radio buttons and
// group boxes. A press is a click when the mouse (or Space) is released over the button.
#include <map>

#include "platform/gdi/resources.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/keys.h"
#include "platform/user/message_loop.h"

namespace tandor::user {
namespace {

namespace look = internal::look;

// What a button knows beyond its window style. `tracking` can be true while `pressed` is false:
// the mouse still holds the button but has slid off it.
struct ButtonState {
  // 0 is off; 2 is drawn as a grey mark in a check box, other values as a black one.
  int check = 0;
  bool pressed = false;   // shown pressed in
  bool tracking = false;  // the mouse or Space holds it
  bool isDefault = false;
};

// Keyed by the handle's value. A map keeps references to its entries valid while other buttons
// come and go, so a handler may hold one until its own button is erased.
std::map<std::uint32_t, ButtonState>& States() {
  static std::map<std::uint32_t, ButtonState> states;
  return states;
}

// Unlike `States()[...]`, this adds no entry, so the functions below can be given a handle that is
// not a button.
ButtonState* Find(WindowHandle w) {
  auto found = States().find(w.value);
  return found == States().end() ? nullptr : &found->second;
}

// The kind is one value within the masked bits, not a set of flags, so it is compared for
// equality.
std::uint32_t Kind(WindowHandle w) { return GetStyle(w) & kButtonKindMask; }
bool IsPush(WindowHandle w) { return Kind(w) == kButtonPush || Kind(w) == kButtonDefault; }
bool IsRadio(WindowHandle w) { return Kind(w) == kButtonRadio || Kind(w) == kButtonAutoRadio; }
bool IsCheck(WindowHandle w) { return Kind(w) == kButtonCheck || Kind(w) == kButtonAutoCheck; }

// Falls back step by step: a pressed, focused button with id 7 tries bitmap 3007, then 5007, then
// 1007. The result is null when none of them exists.
const gdi::Image* ButtonBitmap(int id, const ButtonState& s, bool focused) {
  if (s.pressed)
    if (const gdi::Image* img = gdi::FindBitmap(3000 + id)) return img;
  if (focused)
    if (const gdi::Image* img = gdi::FindBitmap(5000 + id)) return img;
  return gdi::FindBitmap(1000 + id);
}

void PrepareText(gdi::DeviceContext& dc, WindowHandle w) {
  dc.SetFont(&internal::ControlFont(w));
  dc.SetTextColor(IsWindowEnabled(w) ? gdi::colors::kBlack : look::kShadow);
}

void PaintPush(gdi::DeviceContext& dc, WindowHandle w, const ButtonState& s) {
  gdi::Rect r = GetClientRect(w);
  int id = GetControlId(w);
  bool focused = GetFocus() == w;
  bool plain = GetStyle(w) & kButtonPlain;
  // A button with its own bitmap is finished here, without title or focus frame; one whose bitmap
  // is not found gets the drawn face below.
  if (!plain && !look::IsStandardButton(id)) {
    if (const gdi::Image* img = ButtonBitmap(id, s, focused)) {
      dc.DrawImage(*img, 0, 0);
      return;
    }
  }
  gdi::Rect inside = look::ButtonFace(dc, r, s.pressed, s.isDefault);
  int shift = s.pressed ? 1 : 0;
  int cell = dc.CurrentFont().CellHeight();
  // With a height of 25 and a cell of 16 the text starts at 4, or at 5 while pressed, so that the
  // content moves with the face.
  int textY = (r.Height() - cell) / 2 + shift;
  std::string title = GetWindowText(w);
  if (!plain && look::IsStandardButton(id)) {
    const gdi::Image& picture = look::StandardPicture(id);
    std::string_view word = look::StandardWord(id);
    int width = picture.Width() + 4 + dc.TextExtent(word).width;
    int x = (r.Width() - width) / 2 + shift;
    dc.DrawImage(picture, x, (r.Height() - picture.Height()) / 2 + shift);
    // The word follows from the control id, but the underlined letter comes from the window's own
    // title.
    look::WordUnderlined(dc, x + picture.Width() + 4, textY, word, MnemonicOf(title));
  } else {
    // Measured without the mnemonic marks, which would otherwise push the text off centre.
    int width = dc.TextExtent(WithoutMnemonic(title)).width;
    look::TextWithMnemonic(dc, (r.Width() - width) / 2 + shift, textY, title);
  }
  if (focused) look::FocusFrame(dc, {inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1});
}

// The box or circle of a check box or radio button, and its text to the right.
void PaintCheckable(gdi::DeviceContext& dc, WindowHandle w, const ButtonState& s) {
  gdi::Rect r = GetClientRect(w);
  int size = 13, top = (r.Height() - size) / 2;
  gdi::Rect box{0, top, size, top + size};
  if (IsRadio(w)) {
    static const char* ring[] = {"    gggg    ", "  gg    gg  ", " g        w ", " g        w ", "g          w",
                                 "g          w", "g          w", "g          w", " g        w ", " g        w ",
                                 "  ww    ww  ", "    wwww    "};
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        char c = ring[y][x];
        // Fills a circle of radius 5 around the middle of the 12 by 12 grid. Pixel (2,2) gives
        // 24.5 and is filled; the corner (0,0) gives 60.5 and keeps the background.
        bool inside = (x - 5.5) * (x - 5.5) + (y - 5.5) * (y - 5.5) < 25;
        if (c == 'g') dc.SetPixel(x, top + y, look::kShadow);
        else if (c == 'w') dc.SetPixel(x, top + y, look::kLight);
        else if (inside) dc.SetPixel(x, top + y, s.pressed ? look::kFace : gdi::colors::kWhite);
      }
    // A 4 by 4 square, a 6 by 2 bar and a 2 by 6 bar overlap to form a round dot.
    if (s.check) dc.FillRect({4, top + 4, 8, top + 8}, gdi::brushes::kBlack);
    if (s.check) dc.FillRect({3, top + 5, 9, top + 7}, gdi::brushes::kBlack);
    if (s.check) dc.FillRect({5, top + 3, 7, top + 9}, gdi::brushes::kBlack);
  } else {
    dc.FillRect(box, {s.pressed ? look::kFace : gdi::colors::kWhite});
    look::Edge(dc, box, true);
    if (s.check) {
      gdi::Color mark = s.check == 2 ? look::kShadow : gdi::colors::kBlack;
      // The same tick is drawn three times, each one pixel lower, to make it thick.
      for (int i = 0; i < 3; ++i) {
        dc.SelectPen({mark, 1});
        dc.MoveTo(3, top + 6 + i);
        dc.LineTo(5, top + 8 + i);
        dc.LineTo(10, top + 3 + i);
      }
    }
  }
  int cell = dc.CurrentFont().CellHeight();
  int textY = (r.Height() - cell) / 2;
  int width = look::TextWithMnemonic(dc, size + 5, textY, GetWindowText(w));
  // The frame leaves two pixels on either side of the text: a text 40 wide runs from 18 to 58, its
  // frame from 16 to 60.
  if (GetFocus() == w) look::FocusFrame(dc, {size + 3, textY, size + 7 + width, textY + cell});
}

void PaintGroupBox(gdi::DeviceContext& dc, WindowHandle w) {
  gdi::Rect r = GetClientRect(w);
  int cell = dc.CurrentFont().CellHeight();
  // Starts half a text line down, so that the title sits across the top edge.
  gdi::Rect frame{0, cell / 2, r.right, r.bottom};
  look::Edge(dc, frame, true);
  // A second edge of the opposite sense, one pixel further in, turns the line into a groove.
  look::Edge(dc, {frame.left + 1, frame.top + 1, frame.right, frame.bottom}, false);
  std::string title = GetWindowText(w);
  if (title.empty()) return;
  int width = dc.TextExtent(WithoutMnemonic(title)).width;
  // Clears the line behind the title, with two pixels to spare on each side of the text at 8.
  dc.FillRect({6, 0, 10 + width, cell}, {look::kFace});
  look::TextWithMnemonic(dc, 8, 0, title);
}

void Paint(WindowHandle w) {
  PaintSession session = BeginPaint(w);
  ButtonState& s = States()[w.value];
  PrepareText(session.dc, w);
  if (IsPush(w))
    PaintPush(session.dc, w, s);
  else if (Kind(w) == kButtonGroupBox)
    PaintGroupBox(session.dc, w);
  else
    PaintCheckable(session.dc, w, s);
  EndPaint(w, session);
}

void SetPressed(WindowHandle w, ButtonState& s, bool pressed) {
  // Mouse moves that change nothing cause no repaint.
  if (s.pressed == pressed) return;
  s.pressed = pressed;
  InvalidateRect(w, nullptr, true);
}

// Gives a push button created with no width and no height the size of its normal bitmap. The
// window rectangle is in screen coordinates, so its corner is converted to the parent's before the
// move.
void FitToBitmap(WindowHandle w) {
  gdi::Rect r = GetWindowRect(w);
  if (r.Width() > 0 || r.Height() > 0 || !IsPush(w)) return;
  if (const gdi::Image* img = gdi::FindBitmap(1000 + GetControlId(w))) {
    gdi::Point at = ScreenToClient(GetParent(w), {r.left, r.top});
    MoveWindow(w, {at.x, at.y, at.x + img->Width(), at.y + img->Height()}, false);
  }
}

void Release(WindowHandle w, ButtonState& s) {
  // Decided before the state is cleared. The click comes last because the parent's handler may
  // destroy the button, and `s` with it.
  bool click = s.tracking && s.pressed;
  s.tracking = false;
  SetPressed(w, s, false);
  if (click) ClickButton(w);
}

LResult ButtonProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  switch (id) {
    case msg::kCreate:
      // Only the starting value comes from the style; ShowAsDefault changes the state later and
      // leaves the style alone.
      States()[w.value].isDefault = Kind(w) == kButtonDefault;
      FitToBitmap(w);
      return 0;
    case msg::kDestroy:
      States().erase(w.value);
      return 0;
    case msg::kPaint:
      Paint(w);
      return 0;
    case msg::kLButtonDown:
    // The class asks for double clicks, so a quick second press arrives under this message and has
    // to count as a press too.
    case msg::kLButtonDoubleClick: {
      if (Kind(w) == kButtonGroupBox) return 0;
      ButtonState& s = States()[w.value];
      SetFocus(w);
      // With the capture, moves and the release still arrive here when the pointer has left the
      // button.
      SetCapture(w);
      s.tracking = true;
      SetPressed(w, s, true);
      return 0;
    }
    case msg::kMouseMove: {
      ButtonState& s = States()[w.value];
      // The button pops up when the pointer leaves and goes down again when it returns, because
      // `tracking` stays set.
      if (s.tracking) SetPressed(w, s, GetClientRect(w).Contains(UnpackPoint(lp)));
      return 0;
    }
    case msg::kLButtonUp: {
      ButtonState& s = States()[w.value];
      // Released before the click, so the parent's handler does not run while the button still
      // holds the mouse.
      if (GetCapture() == w) ReleaseCapture();
      Release(w, s);
      return 0;
    }
    case msg::kKeyDown:
      if (wp == key::kSpace) {
        ButtonState& s = States()[w.value];
        s.tracking = true;
        // Repeated key-downs from a held Space change nothing here; the click waits for the
        // key-up.
        SetPressed(w, s, true);
      }
      return 0;
    case msg::kKeyUp:
      // A Space pressed while another control had the focus does not click, since `tracking` is
      // not set here.
      if (wp == key::kSpace) Release(w, States()[w.value]);
      return 0;
    case msg::kSetFocus:
      InvalidateRect(w, nullptr, true);
      internal::ControlFocused(w);
      return 0;
    case msg::kKillFocus: {
      ButtonState& s = States()[w.value];
      // Losing the focus cancels the press, so a later release does not click.
      s.tracking = false;
      SetPressed(w, s, false);
      // Needed even when the button was not pressed, because its focus look has to go.
      InvalidateRect(w, nullptr, true);
      return 0;
    }
    case msg::kEnable:
      InvalidateRect(w, nullptr, true);
      return 0;
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

}  // namespace

void internal::RegisterButtonClass() {
  RegisterWindowClass({kButtonClass, kClassDoubleClicks, ButtonProc, gdi::brushes::kLightGrey, "", ""});
}

int GetCheck(WindowHandle button) {
  ButtonState* s = Find(button);
  return s ? s->check : 0;
}

// Stores and repaints only; the parent is not told, which ClickButton does itself.
void SetCheck(WindowHandle button, int state) {
  ButtonState* s = Find(button);
  if (!s || s->check == state) return;
  s->check = state;
  InvalidateRect(button, nullptr, true);
}

// Does nothing for an unknown or disabled button. The automatic kinds change their check before
// the parent gets the command, so its handler reads the new state; for the other kinds the check
// is left to the program.
void ClickButton(WindowHandle button) {
  if (!Find(button) || !IsWindowEnabled(button)) return;
  // Any state other than 0 goes to 0, the grey 2 included.
  if (Kind(button) == kButtonAutoCheck) SetCheck(button, GetCheck(button) ? 0 : 1);
  if (Kind(button) == kButtonAutoRadio) {
    // The other radio buttons of the group go off: the group runs from the last
    // control with the group style up to the next one.
    WindowHandle parent = GetParent(button);
    // For children A, B, C, D with the group style on A and C, a click on B stops at C with A and
    // B collected; a click on D clears the list at C and ends with C and D.
    std::vector<WindowHandle> group;
    for (WindowHandle c : GetChildren(parent)) {
      if (GetStyle(c) & kStyleGroup) {
        if (std::find(group.begin(), group.end(), button) != group.end()) break;
        group.clear();
      }
      group.push_back(c);
    }
    // Other controls within the group are passed over.
    for (WindowHandle c : group)
      if (GetClassName(c) == kButtonClass && IsRadio(c)) SetCheck(c, c == button ? 1 : 0);
  }
  SendMessage(GetParent(button), msg::kCommand, CommandWParam(GetControlId(button)),
              CommandLParam(button, notify::kClicked));
}

void ShowAsDefault(WindowHandle button, bool isDefault) {
  ButtonState* s = Find(button);
  // Buttons that are not push buttons do not become the default.
  if (!s || !IsPush(button) || s->isDefault == isDefault) return;
  s->isDefault = isDefault;
  InvalidateRect(button, nullptr, true);
}

bool IsDefaultButton(WindowHandle button) {
  ButtonState* s = Find(button);
  return s && IsPush(button) && s->isDefault;
}

ControlType TypeOf(WindowHandle control) {
  std::string cls = text::AnsiLower(GetClassName(control));
  if (cls == kButtonClass) {
    if (IsPush(control)) return ControlType::PushButton;
    if (IsCheck(control)) return ControlType::CheckBox;
    if (IsRadio(control)) return ControlType::RadioButton;
    // Every button kind that is not push, check or radio counts as a group box.
    return ControlType::GroupBox;
  }
  if (cls == kStaticClass) return ControlType::Static;
  if (cls == kEditClass) return ControlType::Edit;
  if (cls == kListBoxClass) return ControlType::ListBox;
  if (cls == kComboBoxClass) return ControlType::ComboBox;
  return ControlType::None;
}

// Returns the upper-cased letter after the first single `&`, or 0 when there is none. A pair `&&`
// is skipped as a literal sign, so "Save && &Exit" gives E; a lone `&` at the end does not count.
char MnemonicOf(std::string_view title) {
  for (std::size_t i = 0; i + 1 < title.size(); ++i) {
    if (title[i] != '&') continue;
    if (title[i + 1] != '&') return text::AnsiUpper(title[i + 1]);
    ++i;
  }
  return 0;
}

std::string WithoutMnemonic(std::string_view title) {
  std::string out;
  for (std::size_t i = 0; i < title.size(); ++i) {
    // Drops the `&` and keeps whatever follows, so "A && &B" becomes "A & B"; a lone `&` at the
    // end disappears.
    if (title[i] == '&' && i + 1 < title.size()) ++i;
    else if (title[i] == '&') continue;
    out += title[i];
  }
  return out;
}

}  // namespace tandor::user
