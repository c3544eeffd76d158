// Window records: classes, creation and destruction, the tree, z-order, activation,
// focus, enabling, show states, moving and the window system's sizes.
#include <algorithm>
#include <map>
#include <utility>

#include "platform/display/display.h"
#include "platform/text/text.h"
#include "platform/user/message_loop.h"
#include "platform/user/observer.h"
#include "platform/user/window_tree.h"

namespace tandor::user {
namespace internal {

// Looks a handle up through a small cache indexed by the handle modulo its size, falling back to
// the map on a miss. Handles that share a slot merely evict one another. A record marked
// destroying is reported as null although it is still in the map, so callers must expect null even
// for a handle they were just using.
WindowRecord* Find(WindowHandle w) {
  State& state = TheState();
  WindowRecord*& slot = state.found[w.value % state.found.size()];
  if (!slot || slot->handle != w) {
    auto found = state.windows.find(w.value);
    if (found == state.windows.end()) return nullptr;
    slot = found->second.get();
  }
  return slot->destroying ? nullptr : slot;
}

}  // namespace internal

using internal::Find;
using internal::TheState;
using internal::WindowRecord;

namespace {

std::map<std::string, WindowClass>& Classes() {
  // Filled on first use, so the scroll bar class is there before the first lookup or registration.
  static std::map<std::string, WindowClass> classes = [] {
    WindowClass scrollBar = internal::ScrollBarClass();
    std::map<std::string, WindowClass> builtIn;
    // std::move is only a cast here: the key has been built from the name before emplace moves the
    // class into the map.
    builtIn.emplace(text::AnsiUpper(scrollBar.name), std::move(scrollBar));
    return builtIn;
  }();
  return classes;
}

// Upper-casing makes class names case-insensitive, so "ScrollBar" and "scrollbar" are the same
// class.
std::string ClassKey(std::string_view name) { return text::AnsiUpper(name); }

void RemoveFromZOrder(WindowHandle w) {
  auto& z = TheState().zOrder;
  z.erase(std::remove(z.begin(), z.end(), w), z.end());
}

// Climbs the parent links, which join children to parents as well as owned windows to owners, so
// it answers true for a descendant at any depth. A window does not count as owned by itself.
bool OwnedBy(WindowHandle w, WindowHandle owner) {
  for (WindowRecord* r = Find(w); r; r = Find(r->parent))
    if (r->parent == owner) return true;
  return false;
}

// Activates the window that should follow when `leaving` stops being active.
void ActivateNext(WindowHandle leaving) {
  WindowRecord* r = Find(leaving);
  WindowRecord* owner = r ? Find(r->parent) : nullptr;
  // While the leaving window's record can still be found, a visible owner that is not minimized
  // goes before the z-order.
  if (owner && owner->visible && owner->sizeKind != kSizeMinimized) {
    SetActiveWindow(owner->handle);
    return;
  }
  auto& z = TheState().zOrder;
  // The back of zOrder is the frontmost window, so the scan runs from front to back.
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    WindowRecord* t = Find(*it);
    if (t && *it != leaving && t->visible && t->enabled && t->sizeKind != kSizeMinimized) {
      SetActiveWindow(*it);
      return;
    }
  }
  TheState().active = {};
}

// Tells the window its client origin in screen coordinates, then its client size along with the
// size kind.
void SendSize(WindowRecord& r) {
  gdi::Rect client = GetClientRect(r.handle);
  gdi::Rect screen = internal::ClientScreenRect(r);
  SendMessage(r.handle, msg::kMove, 0, PackPoint(screen.left, screen.top));
  SendMessage(r.handle, msg::kSize, static_cast<WParam>(r.sizeKind), PackPoint(client.Width(), client.Height()));
}

// Pushes the frame off the screen on all sides: with a frame of 4 on a 640 by 480 screen the
// result is -4, -4, 644, 484.
gdi::Rect MaximisedRect(const WindowRecord& r) {
  int fw = metrics::FrameWidth(r.style);
  return {-fw, -fw, metrics::ScreenWidth() + fw, metrics::ScreenHeight() + fw};
}

// Places an icon by the number of minimized windows behind it in the z-order. With two of them on
// a screen 480 high, x is 8 + 2 * 72 = 152 and y is 424, which gives 152, 424, 216, 476.
gdi::Rect IconRect(const WindowRecord& r) {
  int slot = 0;
  for (WindowHandle w : TheState().zOrder) {
    if (w == r.handle) break;
    WindowRecord* other = Find(w);
    if (other && other->sizeKind == kSizeMinimized) ++slot;
  }
  int x = 8 + slot * 72, y = metrics::ScreenHeight() - 56;
  return {x, y, x + 64, y + 52};
}

void ChangeRect(WindowRecord& r, const gdi::Rect& rect) {
  // Read before the record changes, since the area to uncover is the one being left.
  gdi::Rect old = internal::ScreenRect(r);
  r.rect = rect;
  if (!internal::ReallyVisible(r)) return;
  internal::Reveal(old, r.handle);
  r.frameDirty = true;
  InvalidateRect(r.handle, nullptr, true);
}

}  // namespace

// The first registration of a name wins; a second one returns false and changes nothing.
bool RegisterWindowClass(WindowClass cls) {
  std::string key = ClassKey(cls.name);
  return Classes().emplace(key, std::move(cls)).second;
}

// The pointer stays good while other classes are added, because map entries do not move; each
// window record keeps one.
const WindowClass* FindWindowClass(std::string_view name) {
  auto found = Classes().find(ClassKey(name));
  return found == Classes().end() ? nullptr : &found->second;
}

WindowHandle CreateWindow(const CreateParams& params) {
  const WindowClass* cls = FindWindowClass(params.className);
  if (!cls) return {};
  auto& state = TheState();
  auto record = std::make_unique<WindowRecord>();
  WindowRecord& r = *record;
  r.handle = {state.nextHandle++};
  r.cls = cls;
  r.proc = cls->proc;
  r.title = params.title;
  // The four state bits are stripped because visible, enabled and sizeKind hold that state;
  // GetStyle puts them back.
  r.style = params.style & ~(kStyleVisible | kStyleDisabled | kStyleMaximize | kStyleMinimize);
  r.rect = params.rect;
  r.parent = params.parent;
  r.id = params.id;
  r.data = params.data;
  r.enabled = !(params.style & kStyleDisabled);
  if (r.IsChild()) {
    WindowRecord* parent = Find(params.parent);
    // A child needs a living parent. On failure the record is freed here, and its handle number is
    // not used again.
    if (!parent) return {};
    parent->children.push_back(r.handle);
  } else {
    state.zOrder.push_back(r.handle);
    // The first top-level window without a living owner becomes the main window.
    if (!state.main && !Find(params.parent)) state.main = r.handle;
  }
  // The record goes into the map before kCreate is sent, so the window procedure can already use
  // the handle.
  state.windows[r.handle.value] = std::move(record);
  WindowHandle w = r.handle;
  // A window procedure refuses creation by answering -1. The window is then torn down the usual
  // way and so still gets kDestroy.
  if (SendMessage(w, msg::kCreate, 0, reinterpret_cast<LParam>(&params)) == -1) {
    DestroyWindow(w);
    return {};
  }
  // Looked up again, as the kCreate handler may have destroyed the window.
  if (WindowRecord* made = Find(w)) SendSize(*made);
  if (params.style & kStyleVisible) {
    // Maximize wins when both style bits are given.
    int show = params.style & kStyleMaximize ? kShowMaximized
               : params.style & kStyleMinimize ? kShowMinimized : kShowNormal;
    ShowWindow(w, show);
  }
  return w;
}

// Takes down owned windows first, then sends kDestroy to the window itself, then destroys its
// children, and only after that unlinks and frees the record. A handler of kDestroy can therefore
// still reach the window and its children.
void DestroyWindow(WindowHandle w) {
  WindowRecord* r = Find(w);
  // dying stops a second call from a handler, while Find still returns the record; destroying, set
  // further down, hides it from Find.
  if (!r || r->dying) return;
  r->dying = true;
  auto& state = TheState();
  if (!r->IsChild()) {  // owned windows go first
    // Collected beforehand because each nested call removes entries from zOrder. The list is then
    // walked backwards, frontmost window first.
    std::vector<WindowHandle> owned;
    for (WindowHandle t : state.zOrder)
      if (OwnedBy(t, w)) owned.push_back(t);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) DestroyWindow(*it);
  }
  // Visibility and area are taken while the window still stands in the tree; afterwards they could
  // not be worked out.
  bool wasVisible = internal::ReallyVisible(*r);
  gdi::Rect area = internal::ScreenRect(*r);
  SendMessage(w, msg::kDestroy);
  // Iterates over a copy, since each child erases itself from the parent's list.
  for (WindowHandle child : std::vector<WindowHandle>(r->children)) DestroyWindow(child);
  r->destroying = true;
  if (state.capture == w) state.capture = {};
  if (state.focus == w) state.focus = {};
  if (WindowRecord* parent = Find(r->parent); parent && r->IsChild()) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
  }
  RemoveFromZOrder(w);
  // Comes after the removal from the z-order, so the uncovered area no longer counts this window.
  if (wasVisible) internal::Reveal(area, w);
  if (state.active == w) {
    state.active = {};
    ActivateNext(w);
  }
  // The cache must forget the record before it is freed, or the next Find on this slot would read
  // released memory.
  if (WindowRecord*& slot = state.found[w.value % state.found.size()]; slot == r) slot = nullptr;
  state.windows.erase(w.value);
}

bool IsWindow(WindowHandle w) { return Find(w) != nullptr; }

WindowHandle GetParent(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? r->parent : WindowHandle{};
}

// A window that is not a child is its own top level; the climb stops there and does not go on to
// an owner.
WindowHandle GetTopLevel(WindowHandle w) {
  WindowRecord* r = Find(w);
  while (r && r->IsChild()) r = Find(r->parent);
  return r ? r->handle : WindowHandle{};
}

// Searches direct children only, in creation order, and answers the first with this id.
WindowHandle GetDlgItem(WindowHandle parent, int id) {
  WindowRecord* r = Find(parent);
  if (!r) return {};
  for (WindowHandle child : r->children)
    if (Find(child)->id == id) return child;
  return {};
}

int GetControlId(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? r->id : 0;
}

// Rebuilds the state bits from the live fields. The visible bit is the window's own flag, whereas
// IsWindowVisible asks ReallyVisible.
std::uint32_t GetStyle(WindowHandle w) {
  WindowRecord* r = Find(w);
  if (!r) return 0;
  std::uint32_t style = r->style;
  if (r->visible) style |= kStyleVisible;
  if (!r->enabled) style |= kStyleDisabled;
  if (r->sizeKind == kSizeMaximized) style |= kStyleMaximize;
  if (r->sizeKind == kSizeMinimized) style |= kStyleMinimize;
  return style;
}

std::string GetClassName(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? r->cls->name : std::string();
}

// Returns a copy, so a caller may create or destroy children while looping over it.
std::vector<WindowHandle> GetChildren(WindowHandle parent) {
  WindowRecord* r = Find(parent);
  return r ? r->children : std::vector<WindowHandle>{};
}

void SetWindowText(WindowHandle w, std::string_view ansi) {
  WindowRecord* r = Find(w);
  // Setting the same text again is silent: no observer call and no kSetText.
  if (!r || r->title == ansi) return;
  r->title = ansi;
  if (r->IsChild()) {
    WindowRecord* top = Find(GetTopLevel(w));
    // A child's text is reported under the name of its top-level window, and only while that
    // window is named, visible and not modal.
    if (top && !top->automationName.empty() && !top->modal && top->visible)
      TheObserver().TextChanged(top->automationName, r->id, ansi);
  } else if (!r->automationName.empty() && r->visible) {
    TheObserver().CaptionChanged(r->automationName, ansi);
  }
  SendMessage(w, msg::kSetText);
}

std::string GetWindowText(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? r->title : std::string();
}

void SetWindowData(WindowHandle w, void* data) {
  if (WindowRecord* r = Find(w)) r->data = data;
}

void* GetWindowData(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? r->data : nullptr;
}

// Returns the previous procedure, so the new one can pass messages on to it.
WindowProc SetWindowProc(WindowHandle w, WindowProc proc) {
  WindowRecord* r = Find(w);
  if (!r) return {};
  std::swap(r->proc, proc);
  r->procReplaced = true;
  return proc;
}

// Answers whether the window's visible flag was set before the call, not whether the call
// succeeded.
bool ShowWindow(WindowHandle w, int state) {
  WindowRecord* r = Find(w);
  if (!r) return false;
  bool wasVisible = r->visible;
  if (state == kShowHide) {
    if (!wasVisible) return false;
    // Taken before the flag is cleared, because only a window that really was on screen leaves an
    // area to uncover.
    bool wasShown = internal::ReallyVisible(*r);
    r->visible = false;
    SendMessage(w, msg::kShowWindow, 0);
    if (wasShown) internal::Reveal(internal::ScreenRect(*r), w);
    auto& s = TheState();
    // The focus may lie in the window, in one of its children or in a window it owns; in each case
    // it is dropped, without a kKillFocus.
    if (s.focus == w || OwnedBy(s.focus, w) || GetTopLevel(s.focus) == w) s.focus = {};
    if (s.active == w) ActivateNext(w);
    return true;
  }
  // States that name no size, such as kShowNA, keep the present one.
  int kind = state == kShowMaximized ? kSizeMaximized
             : (state == kShowMinimized || state == kShowMinimize || state == kShowMinNoActive)
                 ? kSizeMinimized
             : (state == kShowNormal || state == kShowRestore) ? kSizeRestored : r->sizeKind;
  if (!wasVisible) {
    r->visible = true;
    SendMessage(w, msg::kShowWindow, 1);
  }
  if (!r->IsChild() && kind != r->sizeKind) {
    // Saved only when leaving the restored state, so going from maximized to minimized and then
    // restoring brings back the normal place, not the maximized one.
    if (r->sizeKind == kSizeRestored) r->restoreRect = r->rect;
    r->sizeKind = kind;
    gdi::Rect target = kind == kSizeMaximized ? MaximisedRect(*r)
                       : kind == kSizeMinimized ? IconRect(*r) : r->restoreRect;
    ChangeRect(*r, target);
    SendSize(*r);
  }
  if (WindowRecord* again = Find(w); again && internal::ReallyVisible(*again)) {
    again->frameDirty = true;
    InvalidateRect(w, nullptr, true);
  }
  // Children are never activated here. kShowMinimized still activates the window, while
  // kShowMinimize passes activation on to the next one.
  bool activate = state != kShowNoActivate && state != kShowNA && state != kShowMinNoActive &&
                  state != kShowMinimize && !r->IsChild();
  if (activate) SetActiveWindow(w);
  if (state == kShowMinimize && TheState().active == w) ActivateNext(w);
  return wasVisible;
}

bool IsWindowVisible(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r && internal::ReallyVisible(*r);
}

bool IsIconic(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r && r->sizeKind == kSizeMinimized;
}

bool IsZoomed(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r && r->sizeKind == kSizeMaximized;
}

// Without repaint only the stored rectangle changes, but kMove and kSize are sent either way.
void MoveWindow(WindowHandle w, const gdi::Rect& rect, bool repaint) {
  WindowRecord* r = Find(w);
  if (!r) return;
  if (repaint)
    ChangeRect(*r, rect);
  else
    r->rect = rect;
  SendSize(*r);
}

gdi::Rect GetWindowRect(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? internal::ScreenRect(*r) : gdi::Rect{};
}

// Always starts at 0, 0; the position within the parent is discarded. An unknown handle gives an
// empty rectangle.
gdi::Rect GetClientRect(WindowHandle w) {
  WindowRecord* r = Find(w);
  if (!r) return {};
  gdi::Rect c = internal::ClientRectWithin(*r, r->rect);
  return {0, 0, c.Width(), c.Height()};
}

gdi::Point ClientToScreen(WindowHandle w, gdi::Point p) {
  WindowRecord* r = Find(w);
  if (!r) return p;
  gdi::Rect c = internal::ClientScreenRect(*r);
  return {p.x + c.left, p.y + c.top};
}

gdi::Point ScreenToClient(WindowHandle w, gdi::Point p) {
  WindowRecord* r = Find(w);
  if (!r) return p;
  gdi::Rect c = internal::ClientScreenRect(*r);
  return {p.x - c.left, p.y - c.top};
}

namespace {

// Descends to the innermost visible child under the point. A point on the window's own frame,
// outside the client area, belongs to the window itself. Later children lie in front, hence the
// reverse order.
WindowHandle DeepestAt(WindowRecord& r, gdi::Point p) {
  if (!internal::ClientScreenRect(r).Contains(p)) return r.handle;
  for (auto it = r.children.rbegin(); it != r.children.rend(); ++it) {
    WindowRecord* c = Find(*it);
    if (c && c->visible && internal::ScreenRect(*c).Contains(p)) return DeepestAt(*c, p);
  }
  return r.handle;
}

}  // namespace

// Disabled windows are found too, so a caller that cares must check for that itself.
WindowHandle WindowFromPoint(gdi::Point screen) {
  auto& z = TheState().zOrder;
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    WindowRecord* t = Find(*it);
    if (t && t->visible && internal::ScreenRect(*t).Contains(screen)) return DeepestAt(*t, screen);
  }
  return {};
}

// Moves the whole top-level window together with what it owns. If D is owned by A, raising A in
// the order A, B, D gives B, A, D. The moved windows keep their order among themselves.
void BringWindowToTop(WindowHandle w) {
  w = GetTopLevel(w);
  if (!w) return;
  auto& z = TheState().zOrder;
  if (!z.empty() && z.back() == w) return;
  std::vector<WindowHandle> moving{w};
  for (WindowHandle t : z)
    if (OwnedBy(t, w)) moving.push_back(t);  // owned windows stay in front of their owner
  for (WindowHandle t : moving) RemoveFromZOrder(t);
  z.insert(z.end(), moving.begin(), moving.end());
  for (WindowHandle t : moving)
    if (WindowRecord* r = Find(t); r && internal::ReallyVisible(*r)) {
      r->frameDirty = true;
      InvalidateRect(t, nullptr, true);
    }
}

WindowHandle SetActiveWindow(WindowHandle w) {
  w = GetTopLevel(w);
  auto& state = TheState();
  WindowHandle old = state.active;
  if (!w || old == w) return old;
  // Set before any message goes out, so handlers that ask for the active window see the new one.
  // The old window is told first, then the new one if it still exists.
  state.active = w;
  BringWindowToTop(w);
  if (WindowRecord* o = Find(old)) {
    o->frameDirty = true;
    SendMessage(old, msg::kActivate, 0);
  }
  if (WindowRecord* n = Find(w)) {
    n->frameDirty = true;
    SendMessage(w, msg::kActivate, 1);
  }
  return old;
}

WindowHandle GetActiveWindow() { return TheState().active; }

// A null handle clears the focus; an unknown one changes nothing. Focus inside an inactive
// top-level window activates that window first.
WindowHandle SetFocus(WindowHandle w) {
  auto& state = TheState();
  WindowHandle old = state.focus;
  if (w == old) return old;
  if (w && !Find(w)) return old;
  if (w && GetTopLevel(w) != state.active) SetActiveWindow(w);
  state.focus = w;
  if (Find(old)) SendMessage(old, msg::kKillFocus, w.value);
  // The kKillFocus handler may have moved the focus elsewhere; the check avoids telling a window
  // it has a focus that is already gone.
  if (w && state.focus == w) SendMessage(w, msg::kSetFocus, old.value);
  return old;
}

WindowHandle GetFocus() { return TheState().focus; }

// Answers whether the window was disabled before, so enabling an enabled window returns false.
// kEnable is sent only on a change.
bool EnableWindow(WindowHandle w, bool enable) {
  WindowRecord* r = Find(w);
  if (!r) return false;
  bool wasDisabled = !r->enabled;
  if (r->enabled == enable) return wasDisabled;
  r->enabled = enable;
  if (!enable && TheState().focus == w) TheState().focus = {};
  SendMessage(w, msg::kEnable, enable ? 1 : 0);
  return wasDisabled;
}

bool IsWindowEnabled(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r && r->enabled;
}

WindowHandle SetCapture(WindowHandle w) {
  WindowHandle old = TheState().capture;
  TheState().capture = w;
  return old;
}

void ReleaseCapture() { TheState().capture = {}; }
WindowHandle GetCapture() { return TheState().capture; }

void SetMainWindow(WindowHandle w) { TheState().main = w; }

WindowHandle GetMainWindow() {
  WindowHandle w = TheState().main;
  // The stored handle may outlive its window, so it is checked on each call.
  return Find(w) ? w : WindowHandle{};
}

void SetAutomationName(WindowHandle w, std::string_view name) {
  if (WindowRecord* r = Find(w)) r->automationName = name;
}

// Reads the name from the top-level window, so any control inside answers with its window's name.
std::string GetAutomationName(WindowHandle w) {
  WindowRecord* r = Find(GetTopLevel(w));
  return r ? r->automationName : std::string();
}

void SetModal(WindowHandle w, bool modal) {
  if (WindowRecord* r = Find(w)) r->modal = modal;
}

void SetMenuBar(WindowHandle w, std::shared_ptr<MenuBar> bar) {
  WindowRecord* r = Find(w);
  if (!r) return;
  r->menu = std::move(bar);
  if (internal::ReallyVisible(*r)) {
    r->frameDirty = true;
    InvalidateRect(w, nullptr, true);
  }
  // Sent even for a hidden window, so its layout can follow a change of the client area.
  SendSize(*r);
}

// The record shares ownership of the bar, so the raw pointer may not outlast the next SetMenuBar
// or the window.
MenuBar* GetMenuBar(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? r->menu.get() : nullptr;
}

namespace metrics {

int ScreenWidth() { return std::as_const(display::Current()).Screen().width; }
int ScreenHeight() { return std::as_const(display::Current()).Screen().height; }

// Only two sizes exist: a system font cell of 20 or more gives 10 by 20, and a cell of 19 still
// gives 8 by 16.
gdi::Size DialogBaseUnits() {
  return gdi::SystemFont().CellHeight() >= 20 ? gdi::Size{10, 20} : gdi::Size{8, 16};
}

int CaptionHeight() { return 20; }

int FrameWidth(std::uint32_t style) {
  // Comparing under the mask finds a dialog frame without the border bit. A plain caption has both
  // bits, fails the test and gets a frame of 1 unless it also has a thick frame.
  bool dialogFrame = (style & kStyleCaption) == kStyleDialogFrame;  // the caption holds both bits
  if ((style & kStyleThickFrame) || dialogFrame) return 4;
  return style & kStyleBorder ? 1 : 0;
}

// Also the height of the scroll bar's thumb, and an upper limit: Measure shrinks both in a short
// bar.
int ScrollArrowHeight() { return 17; }

}  // namespace metrics

}  // namespace tandor::user
