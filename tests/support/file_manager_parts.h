// What the file manager's start-up registers, for the test programs that run one of its
// operations without it: cursors, pictures, control classes, the dialogs with the
// progress window, the panels' entry records and the panels' dump.
#pragma once

#include <string>
#include <utility>

#include "core/program_state.h"
#include "panels/panel_display.h"
#include "panels/panel_dump.h"
#include "platform/framework/window.h"
#include "platform/automation/hooks.h"
#include "platform/gdi/resources.h"
#include "platform/user/dialogs/controls.h"
#include "resources/wtndr/dialogs.h"
#include "resources/wtndr/dialogs_progress.h"
#include "resources/wtndr/pictures.h"

namespace test_support {

inline void RegisterFileManagerParts() {
  tandor::gdi::RegisterDrawnCursors();
  wtndr::RegisterWtndrPictures();
  tandor::user::RegisterControlClasses();
  wtndr::RegisterWtndrDialogs();
  wtndr::RegisterProgressDialog(true);
  wtndr::AllocateEntryRecords();
  tandor::automation::SetPanelsDump(wtndr::DumpPanels);
}

// A main window over the whole screen with the two panels, as the file manager's shows
// them; ReadPanels fills them once the window exists.
class PanelsWindow : public tandor::framework::Window {
 public:
  explicit PanelsWindow(std::string title) : Window(nullptr, std::move(title)) {
    Attr().rect = {0, 0, tandor::user::metrics::ScreenWidth(), tandor::user::metrics::ScreenHeight()};
  }

 protected:
  virtual void ReadPanels() = 0;
  void SetupWindow() override {
    wtndr::Program().mainWindow = Handle();
    wtndr::SetPanelListRectangles();
    ReadPanels();
  }
  void Paint(tandor::gdi::DeviceContext& dc, const tandor::gdi::Rect&) override { wtndr::PaintPanels(dc); }
};

}  // namespace test_support
