// What the file manager's start-up registers, for the test programs that run one of its
// operations without it: cursors, pictures, control classes, the dialogs with the
// progress window, the panels' entry records and the panels' dump.
#pragma once

#include "core/program_state.h"
#include "panels/panel_dump.h"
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

}  // namespace test_support
