// Where windows may draw, invalidation and painting, and the window frames: border,
// caption bar, the menu bar's place, and minimised windows' icons.
#include <algorithm>
#include <utility>

#include "platform/gdi/resources.h"
#include "platform/user/message_loop.h"
#include "platform/user/window_tree.h"

namespace tandor::user {

using internal::Find;
using internal::TheState;
using internal::WindowRecord;

namespace {

constexpr int kCaptionBar = 19;  // the bar; one black line below it
constexpr gdi::Color kInactiveCaption = gdi::colors::kWhite;

// kStyleCaption is compared as a whole, so a style with only part of its bits has no caption.
bool HasCaption(const WindowRecord& r) { return (r.style & kStyleCaption) == kStyleCaption; }

int MenuHeight(const WindowRecord& r) { return r.menu && !r.IsChild() ? r.menu->Height() : 0; }

// Appends what is left of `a` outside `cut` as up to four pieces that do not overlap: full-width
// strips above and below, then left and right pieces limited to the rows of the cut. {0,0,10,10}
// cut by {4,4,6,6} gives {0,0,10,4}, {0,6,10,10}, {0,4,4,6} and {6,4,10,6}. A cut covering `a`
// appends nothing.
void SubtractInto(const gdi::Rect& a, const gdi::Rect& cut, std::vector<gdi::Rect>& out) {
  gdi::Rect c = gdi::Intersect(a, cut);
  if (c.Empty()) {
    out.push_back(a);
    return;
  }
  if (a.top < c.top) out.push_back({a.left, a.top, a.right, c.top});
  if (c.bottom < a.bottom) out.push_back({a.left, c.bottom, a.right, a.bottom});
  if (a.left < c.left) out.push_back({a.left, c.top, c.left, c.bottom});
  if (c.right < a.right) out.push_back({c.right, c.top, a.right, c.bottom});
}

std::vector<gdi::Rect> Subtract(const std::vector<gdi::Rect>& parts, const gdi::Rect& cut) {
  std::vector<gdi::Rect> out;
  for (const gdi::Rect& p : parts) SubtractInto(p, cut, out);
  return out;
}

gdi::Rect CaptionRect(const WindowRecord& r) {
  gdi::Rect s = internal::ScreenRect(r);
  int fw = metrics::FrameWidth(r.style);
  return {s.left + fw, s.top + fw, s.right - fw, s.top + fw + kCaptionBar};
}

// Draws in screen coordinates over the whole window, frame included, clipped to the parts other
// windows leave visible.
gdi::DeviceContext ScreenContext(const WindowRecord& r) {
  return gdi::DeviceContext(display::Current(), {0, 0},
                            internal::VisibleParts(r, internal::ScreenRect(r)));
}

void DrawBox(gdi::DeviceContext& dc, const gdi::Rect& box) {
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.SelectBrush(gdi::brushes::kLightGrey);
  dc.Rectangle(box);
}

// Takes each box it draws off `bar`, so that the caller is left with the part for the title. The
// maximize box goes first and keeps the right end; the minimize box then lands to its left, or at
// the end when there is no maximize box.
void DrawCaptionButtons(gdi::DeviceContext& dc, const WindowRecord& r, gdi::Rect& bar) {
  int cx = kCaptionBar;
  if (r.style & kStyleSystemMenu) {
    gdi::Rect box{bar.left, bar.top, bar.left + cx, bar.bottom};
    DrawBox(dc, box);
    dc.SelectBrush(gdi::brushes::kWhite);
    dc.Rectangle({box.left + 3, box.top + 8, box.right - 3, box.top + 11});
    bar.left += cx;
  }
  // Four rows of 1, 3, 5 and 7 pixels, growing from the tip. In a box at 0 the middle is 9: the
  // upward one fills rows 6 to 9, the downward one rows 12 to 9. `dy` moves them apart when a
  // maximized window shows both.
  auto triangle = [&](gdi::Rect box, bool up, int dy) {
    int mid = (box.left + box.right) / 2;
    for (int i = 0; i < 4; ++i) {
      int y = up ? box.top + 6 + i + dy : box.top + 12 - i + dy;
      dc.FillRect({mid - i, y, mid + i + 1, y + 1}, gdi::brushes::kBlack);
    }
  };
  if (r.style & kStyleMaximizeBox) {
    gdi::Rect box{bar.right - cx, bar.top, bar.right, bar.bottom};
    DrawBox(dc, box);
    if (r.sizeKind == kSizeMaximized) {
      triangle(box, true, -3);
      triangle(box, false, 3);
    } else {
      triangle(box, true, 0);
    }
    bar.right -= cx;
  }
  if (r.style & kStyleMinimizeBox) {
    gdi::Rect box{bar.right - cx, bar.top, bar.right, bar.bottom};
    DrawBox(dc, box);
    triangle(box, false, 0);
    bar.right -= cx;
  }
}

void DrawCaption(gdi::DeviceContext& dc, const WindowRecord& r) {
  gdi::Rect bar = CaptionRect(r);
  bool active = TheState().active == r.handle;
  // Drawn before the buttons shorten `bar`, so the line runs under them too.
  dc.FillRect({bar.left, bar.bottom, bar.right, bar.bottom + 1}, gdi::brushes::kBlack);
  DrawCaptionButtons(dc, r, bar);
  gdi::Color fill = active ? gdi::colors::kDarkBlue : kInactiveCaption;
  dc.FillRect(bar, {fill});
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  dc.SetTextColor(active ? gdi::colors::kWhite : gdi::colors::kBlack);
  int width = dc.TextExtent(r.title).width;
  int cellTop = bar.top + (bar.Height() - gdi::SystemFont().CellHeight() + 1) / 2;
  gdi::DeviceContext inside = dc;
  inside.IntersectClip(bar);
  // Centred in what the buttons left, not in the whole window. A title too wide for that starts 2
  // pixels from the left and is cut at the right by the clip.
  inside.TextOut(std::max(bar.left + 2, (bar.left + bar.right - width) / 2), cellTop, r.title);
}

void DrawBorder(gdi::DeviceContext& dc, const WindowRecord& r) {
  gdi::Rect s = internal::ScreenRect(r);
  int fw = metrics::FrameWidth(r.style);
  if (fw == 0) return;
  dc.SelectBrush(gdi::brushes::kHollow);
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.Rectangle(s);
  if (fw == 1) return;
  bool active = TheState().active == r.handle;
  // Only an active window without a thick frame gets the dark blue band; a thick frame stays grey,
  // active or not.
  gdi::Color middle = !(r.style & kStyleThickFrame) && active ? gdi::colors::kDarkBlue : gdi::colors::kLightGrey;
  // The band fills what lies between two black lines: with a frame of 4, the outer line is at 0,
  // the band starts at 1 with a pen of 2, and the inner line is at 3.
  dc.SelectPen({middle, fw - 2});
  dc.Rectangle({s.left + 1, s.top + 1, s.right - 1, s.bottom - 1});
  dc.SelectPen({gdi::colors::kBlack, 1});
  dc.Rectangle({s.left + fw - 1, s.top + fw - 1, s.right - fw + 1, s.bottom - fw + 1});
}

void DrawIconic(gdi::DeviceContext& dc, const WindowRecord& r) {
  gdi::Rect s = internal::ScreenRect(r);
  dc.FillRect(s, {gdi::colors::kDesktop});
  const gdi::Image* icon = r.cls->icon.empty() ? nullptr : gdi::FindIcon(r.cls->icon);
  int x = s.left + (s.Width() - 32) / 2;
  if (icon) {
    dc.DrawImage(*icon, x, s.top);
  } else {
    dc.SelectPen({gdi::colors::kBlack, 1});
    dc.SelectBrush(gdi::brushes::kWhite);
    dc.Rectangle({x, s.top, x + 32, s.top + 32});
  }
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  dc.SetTextColor(gdi::colors::kWhite);
  dc.SetTextAlign(gdi::TextAlign::Left);
  int width = dc.TextExtent(r.title).width;
  gdi::DeviceContext inside = dc;
  inside.IntersectClip(s);
  inside.TextOut(std::max(s.left, s.left + (s.Width() - width) / 2), s.top + 34, r.title);
}

}  // namespace

namespace internal {

// A child's rect is relative to its parent's client area, so this and ClientScreenRect call each
// other up the parents until a window that is not a child, whose rect is already in screen
// coordinates.
gdi::Rect ScreenRect(const WindowRecord& r) {
  if (!r.IsChild()) return r.rect;
  WindowRecord* parent = Find(r.parent);
  if (!parent) return r.rect;
  gdi::Rect c = ClientScreenRect(*parent);
  return r.rect.Offset(c.left, c.top);
}

gdi::Rect ClientScreenRect(const WindowRecord& r) { return ClientRectWithin(r, ScreenRect(r)); }

gdi::Rect ClientRectWithin(const WindowRecord& r, const gdi::Rect& s) {
  // A minimized window has an empty client area, which also leaves its children no visible parts.
  if (r.sizeKind == kSizeMinimized) return {s.left, s.top, s.left, s.top};
  int fw = metrics::FrameWidth(r.style);
  int top = s.top + fw + (HasCaption(r) ? metrics::CaptionHeight() : 0) + MenuHeight(r);
  gdi::Rect c{s.left + fw, top, s.right - fw, s.bottom - fw};
  // A window smaller than its frame gets an empty client area, never one with negative size.
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

// The walk stops at the first window that is not a child, so the visibility of such a window's own
// parent does not count.
bool ReallyVisible(const WindowRecord& r) {
  for (const WindowRecord* p = &r; p; p = p->IsChild() ? Find(p->parent) : nullptr)
    if (!p->visible) return false;
  return true;
}

// Clips the area to the window and to the client area of each parent, then cuts out the visible
// top-level windows above. zOrder runs from bottom to top, so only the entries after the window's
// own top-level one can cover it. Siblings are not cut out: overlapping children can draw over
// each other.
std::vector<gdi::Rect> VisibleParts(const WindowRecord& r, const gdi::Rect& screenArea) {
  if (!ReallyVisible(r)) return {};
  gdi::Rect area = gdi::Intersect(screenArea, ScreenRect(r));
  const WindowRecord* top = &r;
  while (top->IsChild()) {
    top = Find(top->parent);
    area = gdi::Intersect(area, ClientScreenRect(*top));
  }
  std::vector<gdi::Rect> parts;
  if (area.Empty()) return parts;
  parts.push_back(area);
  auto& z = TheState().zOrder;
  auto it = std::find(z.begin(), z.end(), top->handle);
  for (++it; it < z.end() && !parts.empty(); ++it) {
    WindowRecord* above = Find(*it);
    if (above && above->visible) parts = Subtract(parts, ScreenRect(*above));
  }
  return parts;
}

// Marks what must be redrawn where the screen area was uncovered; the desktop and frames wait for
// NextToPaint or UpdateWindow. Windows covered by others are marked as well, since the clip from
// VisibleParts holds back their hidden pixels when they paint.
void Reveal(const gdi::Rect& screenArea, WindowHandle except) {
  auto& state = TheState();
  state.desktopDirty = gdi::Union(state.desktopDirty, screenArea);
  for (WindowHandle t : state.zOrder) {
    WindowRecord* r = Find(t);
    if (!r || t == except || !r->visible) continue;
    gdi::Rect hit = gdi::Intersect(ScreenRect(*r), screenArea);
    if (hit.Empty()) continue;
    r->frameDirty = true;
    gdi::Rect client = ClientScreenRect(*r);
    gdi::Rect inClient = gdi::Intersect(hit, client).Offset(-client.left, -client.top);
    if (!inClient.Empty()) InvalidateRect(t, &inClient, true);
  }
}

void PaintDesktop() {
  auto& state = TheState();
  std::vector<gdi::Rect> parts{state.desktopDirty};
  state.desktopDirty = {};
  for (WindowHandle t : state.zOrder)
    if (WindowRecord* r = Find(t); r && r->visible) parts = Subtract(parts, ScreenRect(*r));
  gdi::DeviceContext dc(display::Current(), {0, 0}, parts);
  auto& screen = display::Current().Screen();
  // Fills the whole screen, but the clip lets through only the dirty parts that no visible window
  // covers.
  dc.FillRect({0, 0, screen.width, screen.height}, {gdi::colors::kDesktop});
}

namespace {

// A window whose procedure was replaced is painted without delay, even when its class asks for the
// delay.
bool PaintsWhenSeen(const WindowRecord& r) { return (r.cls->style & kClassPaintWhenSeen) && !r.procReplaced; }

void PaintPutOff() {
  // The list is taken out first, so paints put off by the handlers below start a new list instead
  // of changing the one being walked.
  for (WindowHandle w : std::exchange(TheState().putOff, {})) {
    WindowRecord* r = Find(w);
    if (!r) continue;
    // Cleared before the message is sent, so that the window can be put off again while it paints.
    r->paintPutOff = false;
    if (!r->dying && !r->update.Empty() && ReallyVisible(*r)) SendMessage(w, msg::kPaint);
  }
}

// Painted in the order put off, before anything else is drawn: the pixels are those of
// painting at once.
void PutOff(WindowRecord& r) {
  // The flag keeps a window from being listed twice; its place stays that of the first time.
  if (!std::exchange(r.paintPutOff, true)) TheState().putOff.push_back(r.handle);
  display::Current().PutOffPaint(&PaintPutOff);
}

// Walks parents before children, so a child is painted over its parent's background. Dirty frames
// are drawn on the way; windows that can wait are put off and do not stop the walk.
WindowHandle FirstToPaint(WindowRecord& r) {
  if (!r.visible) return {};
  if (r.frameDirty) DrawFrame(r.handle);
  if (!r.update.Empty()) {
    if (!PaintsWhenSeen(r)) return r.handle;
    PutOff(r);
  }
  for (WindowHandle c : r.children)
    if (WindowRecord* child = Find(c))
      if (WindowHandle w = FirstToPaint(*child)) return w;
  return {};
}

}  // namespace

// The desktop comes first, then windows from the bottom up. The answered window keeps its update
// area, and is answered again until BeginPaint or ValidateRect clears it.
WindowHandle NextToPaint() {
  auto& state = TheState();
  if (!state.desktopDirty.Empty()) PaintDesktop();
  for (std::size_t i = 0; i < state.zOrder.size(); ++i)
    if (WindowRecord* r = Find(state.zOrder[i]))
      if (WindowHandle w = FirstToPaint(*r)) return w;
  return {};
}

}  // namespace internal

void ShowDesktop(const gdi::Rect& screen) {
  internal::TheState().desktopDirty = screen;
  internal::PaintDesktop();
}

void InvalidateRect(WindowHandle w, const gdi::Rect* clientRect, bool erase) {
  WindowRecord* r = Find(w);
  if (!r) return;
  // A paint put off takes in only what its window itself invalidates: what else is
  // invalidated now is painted after what is painted before then (a parent's erasing).
  if (!internal::PaintsWhenSeen(*r)) display::Current().PaintPutOff();
  gdi::Rect client = GetClientRect(w);
  gdi::Rect area = clientRect ? gdi::Intersect(*clientRect, client) : client;
  if (area.Empty()) return;
  // One bounding rectangle is kept, so two distant corners also take in everything between them.
  r->update = gdi::Union(r->update, area);
  r->erase = r->erase || erase;
  gdi::Rect screen = internal::ClientScreenRect(*r);
  for (WindowHandle c : r->children) {
    WindowRecord* child = Find(c);
    if (!child || !child->visible) continue;
    // Passes the area down in the child's own client coordinates. With the parent's client at
    // (100,100) and a frameless child at (110,110), the area {0,0,20,20} becomes {0,0,10,10} in
    // the child.
    gdi::Rect hit = gdi::Intersect(internal::ScreenRect(*child), area.Offset(screen.left, screen.top));
    gdi::Rect childClient = internal::ClientScreenRect(*child);
    hit = gdi::Intersect(hit, childClient).Offset(-childClient.left, -childClient.top);
    if (!hit.Empty()) InvalidateRect(c, &hit, erase);
    if (!gdi::Intersect(internal::ScreenRect(*child), area.Offset(screen.left, screen.top)).Empty())
      child->frameDirty = child->frameDirty || metrics::FrameWidth(child->style) > 0;
  }
}

void ValidateRect(WindowHandle w, const gdi::Rect* clientRect) {
  display::Current().PaintPutOff();  // what was to be painted before, is
  WindowRecord* r = Find(w);
  if (!r) return;
  // All or nothing: with an update of {0,0,10,10}, validating {0,0,10,5} leaves the whole update
  // in place.
  if (!clientRect || (clientRect->left <= r->update.left && clientRect->top <= r->update.top &&
                      clientRect->right >= r->update.right && clientRect->bottom >= r->update.bottom)) {
    r->update = {};
    r->erase = false;
  }
}

gdi::Rect GetUpdateRect(WindowHandle w) {
  WindowRecord* r = Find(w);
  return r ? r->update : gdi::Rect{};
}

namespace {

// Whether UpdateWindow has anything to draw or put off in the window or below it: a long
// operation asks after every step, and mostly nothing changed or the change already waits.
bool HasUpdateBelow(const WindowRecord& r) {
  if (!r.visible) return false;
  // Counts as waiting only while the display still holds put-off paints; otherwise the update must
  // be put off again.
  const bool waits = r.paintPutOff && internal::PaintsWhenSeen(r) && display::Current().PaintsPutOff();
  if (r.frameDirty || (!r.update.Empty() && !waits)) return true;
  for (WindowHandle c : r.children)
    if (const WindowRecord* child = Find(c); child && HasUpdateBelow(*child)) return true;
  return false;
}

}  // namespace

void UpdateWindow(WindowHandle w) {
  WindowRecord* r = Find(w);
  if (!r || !HasUpdateBelow(*r) || !internal::ReallyVisible(*r)) return;
  if (r->frameDirty) DrawFrame(w);
  if (!r->update.Empty()) {
    if (internal::PaintsWhenSeen(*r))
      internal::PutOff(*r);
    else
      SendMessage(w, msg::kPaint);
  }
  // The paint handler may have destroyed the window, so it is looked up again; the children are
  // walked in a copy because handlers may change the list.
  if ((r = Find(w)) == nullptr) return;
  for (WindowHandle c : std::vector<WindowHandle>(r->children)) UpdateWindow(c);
}

PaintSession BeginPaint(WindowHandle w) {
  WindowRecord* r = Find(w);
  if (!r) return {gdi::DeviceContext(display::Current(), {0, 0}, {}), {}, false};
  gdi::Rect client = internal::ClientScreenRect(*r);
  gdi::Rect paint = r->update;
  bool erase = r->erase;
  // Cleared before the erase message, so that whatever its handler invalidates stays pending for
  // another paint.
  r->update = {};
  r->erase = false;
  PaintSession session{gdi::DeviceContext(display::Current(), {client.left, client.top},
                                          internal::VisibleParts(*r, paint.Offset(client.left, client.top))),
                       paint, false};
  // The handler gets a pointer to this session's context, good only during the message. `erased`
  // stays false when no erase was due or the handler answered 0.
  if (erase) session.erased = SendMessage(w, msg::kEraseBackground, 0, reinterpret_cast<LParam>(&session.dc)) != 0;
  return session;
}

// Nothing is left to do, because BeginPaint already cleared the update area.
void EndPaint(WindowHandle, PaintSession&) {}

// Leaves the update area alone. The clip is worked out once, here, so a context kept while windows
// move still has the old one.
gdi::DeviceContext GetClientContext(WindowHandle w) {
  WindowRecord* r = Find(w);
  if (!r) return gdi::DeviceContext(display::Current(), {0, 0}, {});
  gdi::Rect client = internal::ClientScreenRect(*r);
  return gdi::DeviceContext(display::Current(), {client.left, client.top}, internal::VisibleParts(*r, client));
}

void DrawFrame(WindowHandle w) {
  WindowRecord* r = Find(w);
  if (!r) return;
  // Cleared even when the window turns out to be hidden, so showing it needs a new mark.
  r->frameDirty = false;
  if (!internal::ReallyVisible(*r)) return;
  gdi::DeviceContext dc = ScreenContext(*r);
  if (r->sizeKind == kSizeMinimized) {
    DrawIconic(dc, *r);
    return;
  }
  DrawBorder(dc, *r);
  if (HasCaption(*r)) DrawCaption(dc, *r);
  if (int height = MenuHeight(*r)) {
    gdi::Rect s = internal::ScreenRect(*r);
    int fw = metrics::FrameWidth(r->style);
    // Must agree with ClientRectWithin, where the client area starts just below this bar.
    int top = s.top + fw + (HasCaption(*r) ? metrics::CaptionHeight() : 0);
    gdi::Rect bar{s.left + fw, top, s.right - fw, top + height};
    gdi::DeviceContext barDc = ScreenContext(*r);
    barDc.IntersectClip(bar);
    barDc.FillRect(bar, gdi::brushes::kWhite);
    r->menu->Paint(barDc, bar);
  }
}

}  // namespace tandor::user
