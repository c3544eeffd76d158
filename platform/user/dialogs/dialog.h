// Dialogs made from templates: modal ones run a nested message loop with their owner
// disabled and answer the result EndDialog gave; modeless ones (the progress window) live
// beside the program's own loop. A dialog procedure answers the initialisation and the
// commands of the controls, as the framework's dialog objects expect.
//
// The dialog manager's keys, taken before the focused control sees them: Tab and
// Shift+Tab go through the tab stops, arrows go round a group, Enter presses the focused
// push button or else the default one (id 1 when there is none), Escape sends command 2,
// Alt+letter (and the letter alone when the focus is not in an edit) presses the control
// whose title has that mnemonic, or focuses the control after a static text with it.
//
// Scripts see every dialog through its inspector (dialog_stack.h: `dump dialog`,
// `push`, `set`, `check`, `select`, `expect dialog`); the transcript gets `dialog NAME
// owner=OWNER` when one appears and `dialog-end NAME N` when it closes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/user/dialogs/dialog_template.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace tandor::user {

inline constexpr const char* kDialogClass = "dialog";

// Gets msg::kInitDialog (w: the control that will get the focus, l: the init value) and
// then every message of the dialog window: msg::kCommand from the controls, msg::kTimer,
// msg::kDestroy, ... True when it handled the message. At msg::kInitDialog, true lets the
// manager focus the first tab stop; false says the procedure set the focus itself.
// A command 1 or 2 that the procedure leaves unhandled ends the dialog with that id.
using DialogProc = std::function<bool(WindowHandle dialog, MessageId id, WParam w, LParam l)>;

// -1 when there is no template of that name (nothing is shown).
LResult DialogBox(std::string_view name, WindowHandle owner, DialogProc proc = {}, LParam init = 0);
LResult DialogBox(const DialogTemplate& dialog, WindowHandle owner, DialogProc proc = {}, LParam init = 0);
// Made and shown at once; none when there is no template of that name. DestroyWindow
// (or EndDialog) removes it.
WindowHandle CreateDialog(std::string_view name, WindowHandle owner, DialogProc proc = {}, LParam init = 0);
WindowHandle CreateDialog(const DialogTemplate& dialog, WindowHandle owner, DialogProc proc = {},
                          LParam init = 0);

// A modal dialog's loop ends and DialogBox answers `result`; a modeless dialog is
// destroyed. Both record `dialog-end NAME result`.
void EndDialog(WindowHandle dialog, LResult result);

bool IsDialog(WindowHandle w);
std::string DialogName(WindowHandle dialog);
// The dialog's template (nullptr for other windows).
const DialogTemplate* TemplateOf(WindowHandle dialog);

// The dialog manager's keys for `dialog`; true when the message was taken. Modal loops
// call it themselves; a program's loop calls it for its modeless dialogs.
bool IsDialogMessage(WindowHandle dialog, const Message& m);

// The next (or previous) tab stop after `from`, going round; none when there is none.
WindowHandle NextTabStop(WindowHandle dialog, WindowHandle from, bool backwards);
// The next (or previous) control of `from`'s group, going round.
WindowHandle NextInGroup(WindowHandle dialog, WindowHandle from, bool backwards);
// The push button that Enter presses when the focus is not on a push button.
WindowHandle DefaultButton(WindowHandle dialog);

// Conveniences over the controls.
void SetDlgItemText(WindowHandle dialog, int id, std::string_view ansi);
// At most `maxCharacters` of the text.
std::string GetDlgItemText(WindowHandle dialog, int id, std::size_t maxCharacters = std::string::npos);
void CheckDlgButton(WindowHandle dialog, int id, int state);
int IsDlgButtonChecked(WindowHandle dialog, int id);
// Checks `id` and clears the other buttons from `first` to `last`.
void CheckRadioButton(WindowHandle dialog, int first, int last, int id);

// The transcript's name of an owner: `main`, a dialog's resource name, or `none`.
std::string OwnerName(WindowHandle owner);

}  // namespace tandor::user
