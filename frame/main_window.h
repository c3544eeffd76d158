// The file manager's one top-level window: the menu, the ten picture buttons along the
// bottom, the scroll bar between the panels and the panels themselves. It fixes the
// layout, keeps its standard size and routes every command through one table.
#pragma once

#include <array>
#include <memory>

#include "core/program_state.h"
#include "platform/framework/controls.h"
#include "platform/framework/window.h"
#include "resources/wtndr/ids.h"

namespace wtndr {

// Where the window's parts go for a screen of that size.
struct MainLayout {
  int layoutWidth = 0;
  int layoutHeight = 0;
  std::array<tandor::gdi::Point, 10> buttons{};  // buttons 901 .. 910
  tandor::gdi::Rect scrollBar;
};
MainLayout ComputeMainLayout(int screenWidth, int screenHeight);

class MainWindow : public tandor::framework::Window {
 public:
  explicit MainWindow(ProgramState& state);
  bool CanClose() override;
  bool QueryEndSession() override;

 protected:
  std::string ClassName() const override { return "TandorMain"; }
  void GetWindowClass(tandor::user::WindowClass& cls) override;
  void SetupWindow() override;
  void Paint(tandor::gdi::DeviceContext& dc, const tandor::gdi::Rect& area) override;
  void Size(int sizeKind, tandor::gdi::Size client) override;
  void LeftButtonDown(tandor::gdi::Point p, unsigned flags) override;
  void LeftButtonDoubleClick(tandor::gdi::Point p, unsigned flags) override;
  void RightButtonDown(tandor::gdi::Point p, unsigned flags) override;
  void VerticalScroll(int code, int position, tandor::user::WindowHandle bar) override;
  void Destroyed() override;

 private:
  void BuildCommandTable();
  void RunCommand(int id);


  ProgramState& state_;
  std::array<std::unique_ptr<tandor::framework::Button>, kButtonCount> buttons_;
  std::unique_ptr<tandor::framework::ScrollBar> scrollBar_;
};

}  // namespace wtndr
