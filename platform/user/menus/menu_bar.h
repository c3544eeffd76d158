// The menu bar of a window, and the menu mode in which an open menu has the keyboard and
// the mouse: Alt or F10 enters the bar, Alt+letter opens the popup of that mnemonic, a
// press on the bar opens a popup; arrows, letters, Enter and Escape move through the
// popups, which are windows over everything. A chosen item is posted to the window as
// msg::kCommand with its id (notification 0).
#pragma once

#include "platform/user/menus/menu.h"
#include "platform/user/messages.h"

namespace tandor::user {

// Gives the top-level window the menu of that resource name; false when the program has
// no such menu (the window keeps what it had).
bool SetMenu(WindowHandle w, const gdi::ResourceName& name);
void SetMenu(WindowHandle w, Menu menu);
// The window's menu, nullptr without one. After changing items, DrawMenuBar.
Menu* GetMenu(WindowHandle w);
void DrawMenuBar(WindowHandle w);
// Check and gray every item with the command id; false when there is none.
bool CheckMenuItem(WindowHandle w, int id, bool checked);
bool GrayMenuItem(WindowHandle w, int id, bool grayed);

// The application's message loop hands each message here first: true when the menu took
// it (then it is not to be translated or dispatched). Without this, Alt alone and the
// keys inside an open menu do nothing.
bool TranslateMenuMessage(const Message& m);
bool InMenuMode();
// Closes every popup and leaves the bar, choosing nothing.
void EndMenuMode();

}  // namespace tandor::user
