// How the layers let scripts see and work their windows: the dialog layer keeps a stack
// of inspectors for the dialogs and message boxes it shows; a program with panels
// registers its panel dump.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/user/dialog_stack.h"

namespace tandor::automation {

// The dialogs the window system shows, as scripts see them (platform/user).
using DialogInspector = user::DialogInspector;
using user::PushDialog;
using user::RemoveDialog;
using user::TopDialog;
using user::TopModalDialog;

// The program's `dump panels`; an empty function removes it.
void SetPanelsDump(std::function<void()> dump);
const std::function<void()>& PanelsDump();

// A test program's commands that stand for no person's choice but for what happens
// around the program (a drive that goes away, the next step of an operation): a script's
// `command` with such an id reaches the main window even while a modal window has
// disabled it. The programs themselves name none.
void SetTestCommands(std::function<bool(int id)> isTestCommand);
bool IsTestCommand(int id);

}  // namespace tandor::automation
