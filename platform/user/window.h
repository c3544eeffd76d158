// Windows: classes with a window procedure, top-level windows with a caption bar, an
// optional menu bar and a client area, child windows, z-order, activation, focus,
// enabling, show states, invalidation and painting. One thread per program.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/user/messages.h"

namespace tandor::user {

using WindowProc = std::function<LResult(WindowHandle, MessageId, WParam, LParam)>;

// Class styles.
constexpr unsigned kClassVRedraw = 0x0001;
constexpr unsigned kClassHRedraw = 0x0002;
constexpr unsigned kClassDoubleClicks = 0x0008;  // a second press in time and place: double-click
// Its windows paint from their own state alone: a paint may wait until the screen is next
// drawn on, read or shown, so that a line changed many times in between is painted once.
constexpr unsigned kClassPaintWhenSeen = 0x10000;

struct WindowClass {
  std::string name;          // any case
  unsigned style = 0;
  WindowProc proc;           // nullptr: DefWindowProc
  std::optional<gdi::Brush> background = gdi::brushes::kWhite;  // none: erasing leaves pixels
  std::string cursor;        // cursor resource shown over the client area; "" none
  std::string icon;          // icon resource of the minimised window; "" none
};

// False when a class of that name exists already.
bool RegisterWindowClass(WindowClass cls);
const WindowClass* FindWindowClass(std::string_view name);

// Window styles.
constexpr std::uint32_t kStylePopup = 0x80000000;
constexpr std::uint32_t kStyleChild = 0x40000000;
constexpr std::uint32_t kStyleMinimize = 0x20000000;
constexpr std::uint32_t kStyleVisible = 0x10000000;
constexpr std::uint32_t kStyleDisabled = 0x08000000;
constexpr std::uint32_t kStyleMaximize = 0x01000000;
constexpr std::uint32_t kStyleCaption = 0x00C00000;  // includes kStyleBorder
constexpr std::uint32_t kStyleBorder = 0x00800000;
constexpr std::uint32_t kStyleDialogFrame = 0x00400000;
constexpr std::uint32_t kStyleSystemMenu = 0x00080000;
constexpr std::uint32_t kStyleThickFrame = 0x00040000;
constexpr std::uint32_t kStyleMinimizeBox = 0x00020000;
constexpr std::uint32_t kStyleMaximizeBox = 0x00010000;
constexpr std::uint32_t kStyleOverlappedWindow = kStyleCaption | kStyleSystemMenu |
                                                 kStyleThickFrame | kStyleMinimizeBox |
                                                 kStyleMaximizeBox;
// The low 16 bits belong to the class (controls' own styles).

struct CreateParams {
  std::string className;
  std::string title;           // ANSI
  std::uint32_t style = kStyleOverlappedWindow;
  gdi::Rect rect;              // window rectangle: screen for top-level, parent client for child
  WindowHandle parent;         // child: the parent; top-level: the owner (may be none)
  int id = 0;                  // a child's control id
  void* data = nullptr;        // for the window procedure at msg::kCreate
};

// Sends msg::kCreate (a result of -1 refuses the window, which is then destroyed) and,
// with kStyleVisible, shows it. None when the class is unknown.
WindowHandle CreateWindow(const CreateParams& params);
// Sends msg::kDestroy to the window and then to its children; owned windows go first.
void DestroyWindow(WindowHandle w);
bool IsWindow(WindowHandle w);

WindowHandle GetParent(WindowHandle w);     // the parent of a child, the owner of a top-level
WindowHandle GetTopLevel(WindowHandle w);   // the window itself when it is top-level
WindowHandle GetDlgItem(WindowHandle parent, int id);
int GetControlId(WindowHandle w);
std::uint32_t GetStyle(WindowHandle w);
std::string GetClassName(WindowHandle w);
// The children of `parent` in creation order.
std::vector<WindowHandle> GetChildren(WindowHandle parent);

void SetWindowText(WindowHandle w, std::string_view ansi);
std::string GetWindowText(WindowHandle w);

// What the procedure keeps with the window (the framework's object).
void SetWindowData(WindowHandle w, void* data);
void* GetWindowData(WindowHandle w);
// Replaces the window's procedure, answering the old one (to call on).
WindowProc SetWindowProc(WindowHandle w, WindowProc proc);

// Show states, the numbers the program-start service passes on.
enum ShowState : int {
  kShowHide = 0,
  kShowNormal = 1,
  kShowMinimized = 2,
  kShowMaximized = 3,
  kShowNoActivate = 4,
  kShow = 5,
  kShowMinimize = 6,
  kShowMinNoActive = 7,
  kShowNA = 8,
  kShowRestore = 9,
};
// Answers whether the window was visible before.
bool ShowWindow(WindowHandle w, int state);
bool IsWindowVisible(WindowHandle w);
bool IsIconic(WindowHandle w);
bool IsZoomed(WindowHandle w);

// Moves and sizes without changing the z-order; sends msg::kMove and msg::kSize.
void MoveWindow(WindowHandle w, const gdi::Rect& rect, bool repaint = true);
gdi::Rect GetWindowRect(WindowHandle w);   // screen pixels
gdi::Rect GetClientRect(WindowHandle w);   // (0, 0, width, height)
gdi::Point ClientToScreen(WindowHandle w, gdi::Point p);
gdi::Point ScreenToClient(WindowHandle w, gdi::Point p);
// The screen just opened shows the desktop until windows cover it.
void ShowDesktop(const gdi::Rect& screen);
// The deepest visible window at a screen point, children included; none over the desktop.
WindowHandle WindowFromPoint(gdi::Point screen);

void BringWindowToTop(WindowHandle w);
WindowHandle SetActiveWindow(WindowHandle w);  // a top-level window; answers the old one
WindowHandle GetActiveWindow();
WindowHandle SetFocus(WindowHandle w);         // answers the old focus
WindowHandle GetFocus();
// Answers whether the window was disabled before. Disabled windows get no input.
bool EnableWindow(WindowHandle w, bool enable);
bool IsWindowEnabled(WindowHandle w);
WindowHandle SetCapture(WindowHandle w);
void ReleaseCapture();
WindowHandle GetCapture();

// The program's main window: the first top-level window created, unless set. The script
// commands `click`, `command` and `scroll` aim at it.
void SetMainWindow(WindowHandle w);
WindowHandle GetMainWindow();
// The name the transcript uses for a top-level window (`main`, a dialog's resource name);
// a window without one records no caption or text lines.
void SetAutomationName(WindowHandle w, std::string_view name);
std::string GetAutomationName(WindowHandle w);
// Modal windows record no `text` lines for their controls.
void SetModal(WindowHandle w, bool modal);

// Painting. The update area of a window is one rectangle (the union of what was
// invalidated); erasing fills it with the class background first.
void InvalidateRect(WindowHandle w, const gdi::Rect* clientRect, bool erase);
void ValidateRect(WindowHandle w, const gdi::Rect* clientRect);
gdi::Rect GetUpdateRect(WindowHandle w);
// Paints the window, then its children, now if they have anything to paint.
void UpdateWindow(WindowHandle w);

struct PaintSession {
  gdi::DeviceContext dc;
  gdi::Rect paint;  // client coordinates
  bool erased = false;
};
// In response to msg::kPaint: a context clipped to the update area, which is erased when
// that was asked for and is then valid again.
PaintSession BeginPaint(WindowHandle w);
void EndPaint(WindowHandle w, PaintSession& session);
// A context over the client area, for drawing outside painting. Nothing to release.
gdi::DeviceContext GetClientContext(WindowHandle w);

// What the window system does with a message the procedure does not handle itself.
LResult DefWindowProc(WindowHandle w, MessageId id, WParam wp, LParam lp);

// The menu bar of a top-level window is someone else's: it reserves Height() pixels under
// the caption, paints itself there, and gets the presses in it and the menu keys.
class MenuBar {
 public:
  virtual ~MenuBar() = default;
  virtual int Height() const = 0;
  // `bar` in screen pixels; the context draws in screen pixels too.
  virtual void Paint(gdi::DeviceContext& dc, const gdi::Rect& bar) = 0;
  // A left press at a point of the bar (bar coordinates).
  virtual void Press(gdi::Point inBar) = 0;
  // msg::kSysKeyDown / msg::kSysChar that reached DefWindowProc (Alt+letter, F10);
  // true when the menu took it.
  virtual bool MenuKey(MessageId id, WParam wp) = 0;
};
void SetMenuBar(WindowHandle w, std::shared_ptr<MenuBar> bar);
MenuBar* GetMenuBar(WindowHandle w);
// Repaints the caption, border and menu bar.
void DrawFrame(WindowHandle w);

// Sizes of the window system.
namespace metrics {
int ScreenWidth();
int ScreenHeight();
gdi::Size DialogBaseUnits();  // 8 x 16 or 10 x 20
int CaptionHeight();
int FrameWidth(std::uint32_t style);
int ScrollArrowHeight();
}  // namespace metrics

}  // namespace tandor::user
