// Single-line edits: caret, selection, horizontal scrolling, the upper-case style, a
// character limit and the clipboard. The text is the window text.
#include <algorithm>
#include <map>

#include "platform/text/text.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/keys.h"
#include "platform/user/message_loop.h"

namespace tandor::user {
namespace {

namespace look = internal::look;

// Runs a one-line text field as a window class: EditProc turns key, character, mouse and focus
// messages into caret moves and edits. Each window's caret, selection and scroll place sit in an
// EditState in one map, while the text stays in the window and is read afresh for each step.
// Typing, erasing and pasting all end in SetTextTyped, which stores the text, places the caret,
// scrolls and then tells the parent. The public functions at the end work on the same state and do
// nothing, or answer zero, for a window without one.
constexpr int kBorder = 2, kMargin = 2;

// Positions are places between characters, from 0 to the text length. Equal anchor and caret mean
// no selection; the anchor may also lie after the caret, so code that needs a range takes the
// smaller and the larger of the two.
struct EditState {
  int anchor = 0;  // the selection runs from anchor to caret
  int caret = 0;
  int first = 0;   // the first character shown
  // Zero means no limit.
  int limit = 0;
  bool typing = false;  // our own SetWindowText, not the program's
};

// References into a std::map stay valid while other entries come and go, so a handler may hold its
// EditState& while other edits are created or destroyed.
std::map<std::uint32_t, EditState>& States() {
  static std::map<std::uint32_t, EditState> states;
  return states;
}

// Looks up without adding, unlike the States()[...] in EditProc, so asking about a foreign handle
// leaves no entry behind.
EditState* Find(WindowHandle w) {
  auto found = States().find(w.value);
  return found == States().end() ? nullptr : &found->second;
}

const gdi::Font& FontOf(WindowHandle w) { return internal::ControlFont(w); }
int InnerWidth(WindowHandle w) { return GetClientRect(w).Width() - 2 * (kBorder + kMargin); }
int Length(WindowHandle w) { return static_cast<int>(GetWindowText(w).size()); }

// Scrolls just far enough: back to the caret if it lies left of the view, else forward one
// character at a time until the stretch up to the caret fits. With 8-pixel characters, 80 pixels
// of room, first 0 and caret 12, first ends at 2. The caret must already lie within the text.
void KeepCaretVisible(WindowHandle w, EditState& s) {
  std::string text = GetWindowText(w);
  s.first = std::min(s.first, s.caret);
  const gdi::Font& font = FontOf(w);
  while (s.first < s.caret && font.TextWidth(std::string_view(text).substr(s.first, s.caret - s.first)) > InnerWidth(w))
    ++s.first;
}

// The parent's handler runs inside SendMessage, so callers finish their changes to the text and
// the caret first.
void Changed(WindowHandle w) {
  InvalidateRect(w, nullptr, true);
  SendMessage(GetParent(w), msg::kCommand, CommandWParam(GetControlId(w)), CommandLParam(w, notify::kChange));
}

void SetTextTyped(WindowHandle w, EditState& s, const std::string& text, int caret) {
  // While this is set, kSetText leaves the state alone. Otherwise first would drop to 0 with each
  // edit and a scrolled field would jump.
  s.typing = true;
  SetWindowText(w, text);
  s.typing = false;
  s.anchor = s.caret = caret;
  // Must follow SetWindowText, because it measures the text now in the window.
  KeepCaretVisible(w, s);
  Changed(w);
}

// What typing `typed` in place of the selection makes, within the style and the limit.
void Insert(WindowHandle w, EditState& s, std::string_view typed) {
  std::string text = GetWindowText(w);
  int from = std::min(s.anchor, s.caret), to = std::max(s.anchor, s.caret);
  std::string insert = (GetStyle(w) & kEditUpperCase) ? text::AnsiUpper(typed) : std::string(typed);
  // The selected part is about to go, so it doesn't count: with a limit of 10, 8 characters and 3
  // of them selected, room is 10 - (8 - 3) = 5.
  int room = s.limit > 0 ? s.limit - (static_cast<int>(text.size()) - (to - from)) : static_cast<int>(insert.size());
  // Room is negative when the program has set a text longer than the limit; the clamp then drops
  // all that was typed.
  insert.resize(std::clamp(room, 0, static_cast<int>(insert.size())));
  std::string result = text.substr(0, from) + insert + text.substr(to);
  // Without auto-scrolling the whole text must fit the field, so typed characters are dropped from
  // the end until it does.
  if (!(GetStyle(w) & kEditAutoScroll))
    while (!insert.empty() && FontOf(w).TextWidth(result) > InnerWidth(w)) {
      insert.pop_back();
      result = text.substr(0, from) + insert + text.substr(to);
    }
  // With a selection the edit goes on even if nothing could be inserted, and the selection is
  // deleted.
  if (insert.empty() && from == to) return;
  SetTextTyped(w, s, result, from + static_cast<int>(insert.size()));
}

void Erase(WindowHandle w, EditState& s, bool forward) {
  std::string text = GetWindowText(w);
  int from = std::min(s.anchor, s.caret), to = std::max(s.anchor, s.caret);
  // Without a selection the range grows by one character in the direction asked; at either end of
  // the text nothing changes and the parent hears nothing. With a selection the direction doesn't
  // matter.
  if (from == to) {
    if (forward && to < static_cast<int>(text.size())) ++to;
    else if (!forward && from > 0) --from;
    else return;
  }
  SetTextTyped(w, s, text.substr(0, from) + text.substr(to), from);
}

void MoveCaret(WindowHandle w, EditState& s, int caret, bool extend) {
  // The clamp lets callers pass caret - 1 or caret + 1 without looking at the ends.
  s.caret = std::clamp(caret, 0, Length(w));
  // Moving the anchor along drops the selection; with extend it stays where the selection began.
  if (!extend) s.anchor = s.caret;
  KeepCaretVisible(w, s);
  InvalidateRect(w, nullptr, true);
}

// The caret place nearest to x; with `under`, the character under x instead.
int IndexAt(WindowHandle w, const EditState& s, int x, bool under = false) {
  std::string text = GetWindowText(w);
  const gdi::Font& font = FontOf(w);
  int pos = kBorder + kMargin;
  for (int i = s.first; i < static_cast<int>(text.size()); ++i) {
    // The cast keeps characters above 0x7F from becoming negative numbers.
    int width = font.GlyphOf(static_cast<unsigned char>(text[i])).advance;
    // Halves decide the caret place: with first 0 and a first glyph 8 wide starting at x = 4, x =
    // 7 gives place 0 and x = 9 gives 1, while with under both give character 0.
    if (x < pos + (under ? width : width / 2)) return i;
    pos += width;
  }
  return static_cast<int>(text.size());
}

// The word at character `at`, or the run of blanks there.
void SelectWord(WindowHandle w, EditState& s, int at) {
  std::string text = GetWindowText(w);
  int n = static_cast<int>(text.size());
  if (n == 0) return;
  auto blank = [&](int i) { return text[i] == ' ' || text[i] == '\t'; };
  // A double click right of the text gives the length as index; it counts as the last character.
  at = std::min(at, n - 1);
  // Grows both ways while the neighbours are of the same kind: in "ab  cd" with at = 3 the result
  // is 2 to 4, the two blanks.
  int from = at, to = at + 1;
  while (from > 0 && blank(from - 1) == blank(at)) --from;
  while (to < n && blank(to) == blank(at)) ++to;
  s.anchor = from;
  MoveCaret(w, s, to, true);
}

std::string Selected(WindowHandle w, const EditState& s) {
  int from = std::min(s.anchor, s.caret), to = std::max(s.anchor, s.caret);
  return GetWindowText(w).substr(from, to - from);
}

void Copy(WindowHandle w, const EditState& s) {
  // An empty selection leaves the clipboard as it was.
  if (s.anchor != s.caret) SetClipboardText(Selected(w, s));
}

void Cut(WindowHandle w, EditState& s) {
  // Without this test Erase would delete the character after the caret.
  if (s.anchor == s.caret) return;
  Copy(w, s);
  Erase(w, s, true);
}

// The clipboard's first line, as if typed.
void Paste(WindowHandle w, EditState& s) {
  std::string text = GetClipboardText();
  // With no line break find_first_of gives npos, and the minimum keeps the whole text.
  text.resize(std::min(text.find_first_of("\r\n"), text.size()));
  if (!text.empty()) Insert(w, s, text);
}

// Shift+Del, Ctrl+Ins, Shift+Ins and Ctrl+X, Ctrl+C, Ctrl+V.
bool ClipboardKey(WindowHandle w, EditState& s, int vk) {
  bool shift = KeyDown(key::kShift), ctrl = KeyDown(key::kControl);
  // Exactly one of Shift and Ctrl must be down; with both or neither the key goes on to Key's own
  // cases.
  if (shift == ctrl) return false;
  if (shift && vk == key::kDelete) Cut(w, s);
  else if (shift && vk == key::kInsert) Paste(w, s);
  else if (ctrl && (vk == key::kInsert || vk == key::Letter('C'))) Copy(w, s);
  else if (ctrl && vk == key::Letter('X')) Cut(w, s);
  else if (ctrl && vk == key::Letter('V')) Paste(w, s);
  else return false;
  return true;
}

void Paint(WindowHandle w, EditState& s) {
  PaintSession session = BeginPaint(w);
  gdi::DeviceContext& dc = session.dc;
  gdi::Rect r = GetClientRect(w);
  dc.FillRect(r, {IsWindowEnabled(w) ? gdi::colors::kWhite : look::kFace});
  look::Edge(dc, r, true);
  dc.FillRect({1, 1, r.right - 1, 2}, gdi::brushes::kBlack);
  dc.FillRect({1, 1, 2, r.bottom - 1}, gdi::brushes::kBlack);
  const gdi::Font& font = FontOf(w);
  dc.SetFont(&font);
  // Keeps text that runs past the field off the two-pixel frame.
  dc.IntersectClip({kBorder, kBorder, r.right - kBorder, r.bottom - kBorder});
  std::string text = GetWindowText(w);
  std::string_view shown = std::string_view(text).substr(std::min<std::size_t>(s.first, text.size()));
  int x0 = kBorder + kMargin, y = (r.Height() - font.CellHeight()) / 2;
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  dc.SetTextColor(IsWindowEnabled(w) ? gdi::colors::kBlack : look::kShadow);
  dc.TextOut(x0, y, shown);
  bool focused = GetFocus() == w;
  // A selection may begin left of the view; it is cut to first because xOf can't measure a
  // negative length.
  int from = std::max(std::min(s.anchor, s.caret), s.first), to = std::max(s.anchor, s.caret);
  auto xOf = [&](int index) { return x0 + font.TextWidth(std::string_view(text).substr(s.first, index - s.first)); };
  // Inverts pixels already drawn, so it has to come after the text.
  if (focused && to > from) dc.InvertRect({xOf(from), y, xOf(to), y + font.CellHeight()});
  if (focused) dc.FillRect({xOf(s.caret), y, xOf(s.caret) + 1, y + font.CellHeight()}, gdi::brushes::kBlack);
  EndPaint(w, session);
}

bool Key(WindowHandle w, EditState& s, int vk) {
  // Comes first, or Shift+Del would reach the kDelete case and erase without copying.
  if (ClipboardKey(w, s, vk)) return true;
  bool shift = KeyDown(key::kShift);
  switch (vk) {
    case key::kLeft: MoveCaret(w, s, s.caret - 1, shift); return true;
    case key::kRight: MoveCaret(w, s, s.caret + 1, shift); return true;
    case key::kHome: MoveCaret(w, s, 0, shift); return true;
    case key::kEnd: MoveCaret(w, s, Length(w), shift); return true;
    case key::kDelete: Erase(w, s, true); return true;
    default: return false;
  }
}

LResult EditProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  // The first message for a window creates its state, so there is no kCreate case.
  EditState& s = States()[w.value];
  switch (id) {
    case msg::kDestroy:
      // After this s refers to nothing, so the case returns at once.
      States().erase(w.value);
      return 0;
    case msg::kPaint:
      Paint(w, s);
      return 0;
    case msg::kSetText:
      if (!s.typing) {
        s.anchor = s.caret = s.first = 0;
        InvalidateRect(w, nullptr, true);
      }
      return 0;
    case msg::kKeyDown:
      Key(w, s, static_cast<int>(wp));
      return 0;
    case msg::kChar: {
      auto c = static_cast<unsigned char>(wp);
      if (c == 0x08) Erase(w, s, false);
      else if (c >= 0x20 && c != 0x7F) Insert(w, s, std::string(1, static_cast<char>(c)));
      return 0;
    }
    case msg::kLButtonDown:
      SetFocus(w);
      // With the capture, a drag goes on selecting outside the window, and kMouseMove knows by it
      // that a drag is under way.
      SetCapture(w);
      MoveCaret(w, s, IndexAt(w, s, UnpackPoint(lp).x), KeyDown(key::kShift));
      return 0;
    case msg::kLButtonDoubleClick:
      // No capture is taken here, so later mouse moves leave the selected word alone.
      SelectWord(w, s, IndexAt(w, s, UnpackPoint(lp).x, true));
      return 0;
    case msg::kMouseMove:
      if (GetCapture() == w) MoveCaret(w, s, IndexAt(w, s, UnpackPoint(lp).x), true);
      return 0;
    case msg::kLButtonUp:
      if (GetCapture() == w) ReleaseCapture();
      return 0;
    case msg::kSetFocus:
      internal::ControlFocused(w);
      InvalidateRect(w, nullptr, true);
      return 0;
    case msg::kKillFocus:
    case msg::kEnable:
      InvalidateRect(w, nullptr, true);
      return 0;
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

}  // namespace

void internal::RegisterEditClass() {
  RegisterWindowClass({kEditClass, kClassDoubleClicks, EditProc, gdi::brushes::kWhite, "", ""});
}

void LimitText(WindowHandle edit, int maxCharacters) {
  // Only later typing is held to the limit; text already there is not cut.
  if (EditState* s = Find(edit)) s->limit = std::max(0, maxCharacters);
}

int TextLimit(WindowHandle edit) {
  EditState* s = Find(edit);
  return s ? s->limit : 0;
}

void SetSelection(WindowHandle edit, int start, int end) {
  EditState* s = Find(edit);
  if (!s) return;
  int length = Length(edit);
  s->anchor = std::clamp(start, 0, length);
  // A negative end stands for the end of the text, so 0 and -1 select everything.
  s->caret = end < 0 ? length : std::clamp(end, 0, length);
  KeepCaretVisible(edit, *s);
  InvalidateRect(edit, nullptr, true);
}

void GetSelection(WindowHandle edit, int& start, int& end) {
  EditState* s = Find(edit);
  // Answers the range in order; which end holds the caret is lost.
  start = s ? std::min(s->anchor, s->caret) : 0;
  end = s ? std::max(s->anchor, s->caret) : 0;
}

// Replaces the text as a user would, so the upper-case style, the limit and the field's width
// apply to it.
void TypeText(WindowHandle edit, std::string_view ansi) {
  EditState* s = Find(edit);
  if (!s) return;
  s->typing = true;
  SetWindowText(edit, "");
  s->typing = false;
  s->anchor = s->caret = s->first = 0;
  Insert(edit, *s, ansi);
  // Insert returns early for an empty text, so the clearing is reported here.
  if (ansi.empty()) Changed(edit);
}

}  // namespace tandor::user
