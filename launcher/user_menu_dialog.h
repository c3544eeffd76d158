// The launcher's user menu ANWENDERMENUEBOX: the entries of wtndr.INI, the selected one
// started by OK. Unlike the file manager's, an empty menu shows an empty list.
#pragma once

#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"

namespace wtndrst {

class UserMenuDialog : public tandor::framework::Dialog {
 public:
  explicit UserMenuDialog(tandor::framework::Window* owner);

 protected:
  void SetupWindow() override;
  void Ok() override;

 private:
  void Help();

  tandor::framework::ListBox names_;
};

}  // namespace wtndrst
