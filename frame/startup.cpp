/*
 * Takes the program from its start-up checks through settings, main window and message loop to its
 * shutdown. RunFileManager owns the one ProgramState, which the helpers fill or read, and may end
 * early at several checks. RunMainWindow then reads both panels before it sets the scroll bar and
 * the active directory, because both depend on what was read. Only a zero code from the loop leads
 * on to Shutdown, where the session is saved. The first argument "ohne" leaves out the intro box
 * and, in shell mode, the programs started at boot.
 */
#include "frame/startup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "boxes/progress.h"
#include "core/build_variant.h"
#include "core/configuration.h"
#include "core/messages.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "frame/main_application.h"
#include "frame/session_control.h"
#include "panels/directory_reading.h"
#include "panels/navigation.h"
#include "panels/panel_display.h"
#include "panels/panel_dump.h"
#include "platform/automation/hooks.h"
#include "platform/dos/dos.h"
#include "platform/framework/message_box.h"
#include "platform/profile/profile.h"
#include "platform/shell/help.h"
#include "platform/shell/queries.h"
#include "platform/shell/usage.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/message_loop.h"
#include "platform/user/program.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs.h"
#include "resources/wtndr/menus.h"
#include "resources/wtndr/pictures.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace shell = tandor::shell;
namespace user = tandor::user;

// The value 1 also stands for a missing module setting and for a main window that did not start,
// so the exit code alone does not tell these apart.
constexpr int kExitAlreadyRunning = 1;
constexpr int kExitNoModule = 1;
constexpr int kExitRealMode = 12;

enum class Mode { Enhanced, Standard, Real };

// The enhanced bit is tested first and wins if both are set; Real is what remains when neither is.
Mode WindowsMode() {
  const std::uint32_t flags = shell::WinFlags();
  if (flags & shell::kEnhancedMode) return Mode::Enhanced;
  if (flags & shell::kStandardMode) return Mode::Standard;
  return Mode::Real;
}

// Real leaves the switch for the shared last return, so the function has an answer for a value
// outside the enumeration too.
std::string_view ModeWord(Mode mode) {
  switch (mode) {
    case Mode::Enhanced: return "Erweitert";
    case Mode::Standard: return "Standard";
    case Mode::Real: break;
  }
  return "Real";
}

// The start-up messages: the framework's styled box owned by the active window.
void StartupMessage(int beep, std::string_view text, std::string_view caption, unsigned style) {
  tandor::framework::BeepedBox(user::GetActiveWindow(), text, caption, style, beep);
}

// Without a blank, find gives npos and the whole tail is compared; "ohne x" is cut to "ohne". The
// comparison is exact, so "OHNE" or a leading blank does not count.
bool FirstArgumentIsOhne() {
  const std::string& tail = user::CommandLineTail();
  return tail.substr(0, tail.find(' ')) == "ohne";
}

void RegisterResources(ProgramState& state) {
  RegisterWtndrPictures();
  RegisterWtndrMenus();
  RegisterWtndrDialogs();
  SetUpProgress(multimediaBuild ? ProgressVariant::WithSound : ProgressVariant::WithoutSound, state.progress);
  user::RegisterControlClasses();
}

// A later match overwrites an earlier one, and with none of the three bits set cpuText keeps what
// it held.
void SetCpuText(ProgramState& state) {
  const std::uint32_t flags = shell::WinFlags();
  if (flags & shell::kCpu386) state.cpuText = "386 ";
  if (flags & shell::kCpu286) state.cpuText = "286 ";
  if (flags & shell::kCpu486) state.cpuText = "486 ";
}

// The two messages are independent of each other, and the colour that ReadTextColour answers is
// taken over after either of them.
void ReadTextColourSetting(ProgramState& state) {
  const ColourSetting colour = ReadTextColour();
  if (colour.missing) ShowIniError();
  if (colour.tooBright)
    ShowWarning(
        "Die zuletzt gewählte Farbe ist zu hell.\r\rIch wähle niedrigeren Wert mit der Farbe Schwarz."
        "\r\rVerwenden Sie OPTIONEN | SCHRIFTFARBEN, um die Einstellungen zu ändern."_ansi,
        0);
  state.textColour = colour.colour;
}

// A missing key is reported but does not stop the start: the value that came with the answer is
// used.
bool ReadFlagSetting(const TextKey& key) {
  const FlagSetting flag = ReadStartupFlag(key);
  if (flag.missing) ShowIniError();
  return flag.value;
}

// For directories that have no further fallback: a failure here goes to StopWithDosError.
void ChangeDirectoryOrStop(std::string_view path) {
  if (const int error = dos::ChangeDirectory(path); error != dos::kOk) StopWithDosError(error);
}

// The stored directory, else the root of the current drive; a missing key gives C:\.
void ReadStartPanel(Side side) {
  const TextSetting path = ReadPanelPath(side);
  if (path.missing) {
    ShowIniError();
    ChangeDirectoryOrStop(path.value);
  } else if (dos::ChangeDirectory(path.value) != dos::kOk) {
    ChangeDirectoryOrStop("\\");
  }
  ReadPanelFromCurrentDirectory(0, side);
}

// The rectangles are given by their edges, so right and bottom are the corner plus the size. The
// width used is the one from before RunMainWindow limits it to 800.
void PlaceMainWindow(const ProgramState& state) {
  user::MoveWindow(state.mainWindow, {-1, -1, -1 + state.layoutWidth, -1 + state.layoutHeight + 10});
  user::ShowWindow(state.mainWindow, user::kShowMaximized);
  // On a screen 1024 wide this replaces the maximised placement: a layout width of 640 gives the
  // edges 111 and 761.
  if (user::metrics::ScreenWidth() == 1024)
    user::MoveWindow(state.mainWindow, {111, 71, 111 + state.layoutWidth + 10, 71 + state.layoutHeight + 100});
}

// The major version is in the low byte and the minor in the high one: 0x0A03 becomes "3.10".
std::string WindowsVersionText() {
  const std::uint16_t version = shell::WindowsVersion();
  std::string text = std::to_string(version & 0xFF) + "." + std::to_string(version >> 8);
  if (multimediaBuild) text += "  (MMedia)";
  return text;
}

// The font's base units choose between two layouts of the box; with units other than these two no
// box appears at all.
void ShowIntroBox(Mode mode, const ProgramState& state) {
  const tandor::gdi::Size units = user::metrics::DialogBaseUnits();
  const char* name = units == tandor::gdi::Size{10, 20} ? "intro800"
                     : units == tandor::gdi::Size{8, 16} ? "intro640"
                                                          : nullptr;
  if (!name) return;
  // Only the initialising message is handled, which fills the texts once before the user sees
  // them. The state is captured by reference, which holds because the box is modal.
  user::DialogBox(name, state.mainWindow, [mode, &state](user::WindowHandle box, user::MessageId id, user::WParam, user::LParam) {
    if (id != user::msg::kInitDialog) return false;
    user::MessageBeep(0x40);
    user::SetDlgItemText(box, intro_control::kWindowsVersion, WindowsVersionText());
    user::SetDlgItemText(box, intro_control::kScreen, std::to_string(user::metrics::ScreenWidth()) + " x " +
                                        std::to_string(user::metrics::ScreenHeight()) + " Punkte");
    user::SetDlgItemText(box, intro_control::kProgramVersion, "Windows-Tandor 3.01");
    user::SetDlgItemText(box, intro_control::kMode, std::string(ModeWord(mode)) + " / " + state.cpuText);
    return true;
  });
}

// Colour and sort order come from the stored settings; the confirmation, the mask and the marking
// choices start from the same fixed values each time.
void InitialiseSettings(ProgramState& state) {
  ReadTextColourSetting(state);
  state.confirmCommands = true;
  state.sortByExtension = ReadFlagSetting(keys::sortKey);
  state.sortAscending = ReadFlagSetting(keys::sortOrder);
  state.searchMask = "*.*";
  state.markDirectories = false;
  state.markFiles = true;
}

// Each panel is read from the current directory, so the two reads must follow one another and
// leave the right panel's directory as the current one.
void ReadBothPanels(ProgramState& state) {
  ReadStartPanel(Side::Left);
  ReadStartPanel(Side::Right);
  state.leftActive = ReadFlagSetting(keys::activeSide);
  // Needed even when both reads went well: with the left side active, the current directory would
  // otherwise still be the right panel's.
  if (const int error = ChangeToPanelDirectory(state.ActivePanel().path); error != dos::kOk)
    StopWithDosError(error);
}

// Everything from the creation of the main window to the end of the message loop.
int RunMainWindow(MainApplication& application, Mode mode, ProgramState& state) {
  // The caller takes this 1 for a failed run and returns it without calling Shutdown.
  if (!application.Start()) return 1;
  state.mouseButtonsSwapped = false;
  SetPanelListRectangles();
  AllocateEntryRecords();
  PlaceMainWindow(state);
  ReadBothPanels(state);
  // Limits the width only after the window has been placed: 1024 becomes 800, while 640 stays.
  state.layoutWidth = std::min<std::int16_t>(state.layoutWidth, 800);
  if (!FirstArgumentIsOhne()) ShowIntroBox(mode, state);
  // The range needs the active panel's count, so it can be set only after ReadBothPanels.
  user::SetScrollRange(state.scrollBar, 1, state.ActivePanel().count);
  user::SetScrollPos(state.scrollBar, 1);
  user::SetCursor("zeiger");
  return application.Run();
}

void Shutdown(const ProgramState& state) {
  ReleaseEntryRecords();
  SaveSession(state);
}

}  // namespace

// A missing entry yields the default, whose 11 characters count as the Program Manager.
bool SystemIniNamesOtherShell() {
  return tandor::profile::GetString("SYSTEM.INI", "boot", "shell", "PROGMAN.EXE", 200).size() != 11;
}

// The order of the checks matters: a second instance or real mode must end the start before the
// main program's path is written or any boot entry is run.
int RunFileManager() {
  ProgramState state;
  const ProgramScope current(state);
  RegisterResources(state);
  // The count includes this instance, so a value of 1 means that no other one is running.
  if (shell::ModuleUsage() > 1) {
    StartupMessage(0x30, "Der Tandor ist bereits aktiv!\rBenutzen Sie den Taskmanager, um zum Tandor zu gelangen!",
                   "Startfehler", user::mb::kIconExclamation);
    return kExitAlreadyRunning;
  }
  state.leftPanel.count = -10;  // start-up is not finished: size messages are ignored
  user::SetCursor("vellochen");
  // Only the presence of the key counts here; its value is not used.
  if (Read(keys::moduleAtStartup).missing) {
    ShowIniError();
    return kExitNoModule;
  }
  const Mode mode = WindowsMode();
  if (mode == Mode::Real) {
    StartupMessage(0x10, "Programm erfodert Standard oder 386-Modus, jedenfalls Protected-Mode", "So nicht", 0);
    return kExitRealMode;
  }
  state.modeText = mode == Mode::Enhanced ? std::string("Erweitert f. 386´er"_ansi) : "Standard Modus";
  SetCpuText(state);
  state.shellMode = SystemIniNamesOtherShell();
  WriteMainProgramPath(shell::ModuleFileName());
  if (state.shellMode && !FirstArgumentIsOhne()) RunStartupEntries();
  // Only the major version in the low byte is compared, so 3.0 and 3.10 both pass. An older
  // Windows ends with 0, the same code as a normal end.
  if ((shell::WindowsVersion() & 0xFF) < 3) {
    StartupMessage(0x10, "Windows-Version wird nicht unterstützt"_ansi, "So nicht", 0);
    return 0;
  }
  InitialiseSettings(state);
  state.quitHelp = [] { shell::Help("wtndr.HLP", shell::kHelpQuit, ""); };
  tandor::automation::SetPanelsDump(DumpPanels);
  // The function is stored in the very state it refers to. It reads scrollBar when called, not
  // now, since the main window is created only later.
  state.setPanelScrollRange = [&state](int count) {
    user::SetScrollRange(state.scrollBar, 1, count);
    user::SetScrollPos(state.scrollBar, 1);
  };
  try {
    // Held in an optional so that it can be destroyed at a chosen point, after Shutdown has saved
    // the session and while the state still exists.
    std::optional<MainApplication> application(std::in_place, state);
    const int code = RunMainWindow(*application, mode, state);
    if (code != 0) return code;
    Shutdown(state);
    application.reset();
  } catch (const FatalRuntimeError& fatal) {
    // The DOS error is added to the base, so the exit code still tells which error ended the run.
    return kFatalExitBase + fatal.dosError;
  }
  return 0;
}

}  // namespace wtndr
