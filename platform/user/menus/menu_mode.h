// Inside the menus: the one menu mode of the program, driven by the bar and the loop.
#pragma once

#include <memory>

#include "platform/user/menus/menu_drawing.h"
#include "platform/user/window.h"

namespace tandor::user::menus {

class MenuBarControl : public MenuBar {
 public:
  MenuBarControl(WindowHandle owner, Menu menu) : owner_(owner), menu_(std::move(menu)) {}
  int Height() const override { return BarHeight(); }
  void Paint(gdi::DeviceContext& dc, const gdi::Rect& bar) override;
  void Press(gdi::Point inBar) override;
  bool MenuKey(MessageId id, WParam wp) override;

  WindowHandle Owner() const { return owner_; }
  Menu& Items() { return menu_; }
  void SetHighlighted(int item);
  // The bar on the screen, from the window's client area just below it.
  gdi::Rect ScreenRect() const;
  std::vector<Span> Slots() const { return LayoutBar(menu_.items, ScreenRect().Width()); }

 private:
  WindowHandle owner_;
  Menu menu_;
  int highlighted_ = -1;
};

// What is open now, innermost popup last (for tests).
struct OpenPopupView {
  WindowHandle window;
  int highlighted = -1;
};
std::vector<OpenPopupView> OpenPopups();
int HighlightedBarItem();

}  // namespace tandor::user::menus
