// The file manager's command ids: the menus, the accelerator table, the command table and
// the buttons of the main window all name them from here. Scripts choose them by number
// (`command 1005`), so the numbers stay as they are.
#pragma once

namespace wtndr {

// Files
inline constexpr int kFileInfoCommand = 108;
inline constexpr int kEditCommand = 103;
inline constexpr int kExternalEditorCommand = 110;
inline constexpr int kCopyCommand = 1005;
inline constexpr int kMoveCommand = 1003;
inline constexpr int kRenameCommand = 1006;
inline constexpr int kAttributesCommand = 107;
inline constexpr int kSearchCommand = 111;
inline constexpr int kDeleteCommand = 1008;
inline constexpr int kShredderCommand = 112;
inline constexpr int kMakeDirectoryCommand = 1007;

// Marking
inline constexpr int kMarkCommand = 1021;
inline constexpr int kUnmarkCommand = 1022;
inline constexpr int kToggleMarkCommand = 1020;
inline constexpr int kToggleMarkInPlaceCommand = 886;  // the right mouse button

// Executing
inline constexpr int kExecuteCommand = 1014;
inline constexpr int kParameterLineCommand = 1015;
inline constexpr int kDosCommand = 104;
inline constexpr int kWindowsCommand = 106;
inline constexpr int kCommandInterpreterCommand = 105;

// Session and shell
inline constexpr int kQuitCommand = 101;
inline constexpr int kEndWindowsCommand = 102;
inline constexpr int kRestartWindowsCommand = 109;
inline constexpr int kShellCommand = 405;
inline constexpr int kProgramManagerCommand = 551;
inline constexpr int kSystemEditorCommand = 552;
inline constexpr int kControlPanelCommand = 554;
inline constexpr int kTaskManagerCommand = 555;

// Drives and disks
inline constexpr int kLeftDriveCommand = 1001;
inline constexpr int kRightDriveCommand = 1002;
inline constexpr int kDiskInformationCommand = 304;
inline constexpr int kVolumeLabelCommand = 303;
inline constexpr int kFormatDriveACommand = 301;
inline constexpr int kFormatDriveBCommand = 302;

// Options
inline constexpr int kConfirmationsCommand = 401;
inline constexpr int kMouseButtonsCommand = 402;
inline constexpr int kSortOrderCommand = 403;
inline constexpr int kTextColourCommand = 409;
inline constexpr int kAssociationsCommand = 410;
inline constexpr int kInstallEditorCommand = 408;

// The user's application menu
inline constexpr int kAddToUserMenuCommand = 406;
inline constexpr int kRemoveFromUserMenuCommand = 407;
inline constexpr int kUserMenuCommand = 553;

// Help and about
inline constexpr int kHelpOnHelpCommand = 501;
inline constexpr int kHelpIndexCommand = 502;
inline constexpr int kHelpOnMenusCommand = 503;
inline constexpr int kAboutCommand = 602;

// Moving in the panels
inline constexpr int kLineDownCommand = 1011;
inline constexpr int kLineUpCommand = 1012;
inline constexpr int kSwitchPanelCommand = 1013;
inline constexpr int kPageDownCommand = 1016;
inline constexpr int kPageUpCommand = 1017;
inline constexpr int kFirstEntryCommand = 1018;
inline constexpr int kLastEntryCommand = 1019;

// The main window's ten buttons and its scroll bar; a button's pictures are 1000, 3000
// and 5000 + its id.
inline constexpr int kFirstButton = 901;
inline constexpr int kButtonCount = 10;
inline constexpr int kMoveButton = kFirstButton + 2;
inline constexpr int kScrollBar = 911;

// The buttons the dialogs share.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;
inline constexpr int kYesButton = 6;
inline constexpr int kNoButton = 7;
inline constexpr int kHelpButton = 998;
inline constexpr int kPicture = 105;  // the picture beside a dialog's text

}  // namespace wtndr
