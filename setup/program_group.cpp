/*
 * Creates the program group by sending the Program Manager a fixed series of DDE commands.
 * ProgramGroupCommands builds them as plain text without needing a connection, and
 * CreateProgramGroup sends them in order through one conversation. Its result tells only whether
 * that conversation came about.
 */
#include "setup/program_group.h"

#include "platform/framework/message_box.h"
#include "platform/shell/dde.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace wtsetup {
namespace {

namespace user = tandor::user;

constexpr std::string_view kGroupName = "Tandor for Windows";
constexpr int kStopBeep = 16;

std::string AddItem(std::string_view target, std::string_view file, std::string_view fields) {
  return "[AddItem(" + std::string(target) + std::string(file) + std::string(fields) + ")]";
}

void ShowNoProgramManager() {
  user::MessageBeep(kStopBeep);
  tandor::framework::MessageBox(user::GetActiveWindow(),
                                "Die DDE-Verbindung zum Programm-Manager konnte nicht hergestellt werden.", "Fehler",
                                user::mb::kIconStop);
}

}  // namespace

// The group is shown with 1, normal and active, so that the user sees the new items.
std::vector<std::string> ProgramGroupCommands(std::string_view target) {
  const std::string group(kGroupName);
  // The order counts: the group is created and made active first, because AddItem names no group
  // and adds to the active one.
  return {
      "[CreateGroup(" + group + ",wtndr.GRP)]",
      "[ShowGroup(" + group + ",1)]",
      AddItem(target, "SETUP.EXE", ",Tandor Setup,,,30,80"),
      AddItem(target, "wtndrST.EXE", ",Tandor Launcher,,,130,80"),
      AddItem(target, "wtndr.EXE", ",Tandor 4WIN,,3,30,10"),
  };
}

// Acknowledgements are not examined: a command the Program Manager refuses is not
// reported.
bool CreateProgramGroup(std::string_view target) {
  auto conversation = tandor::shell::dde::Conversation::Initiate("PROGMAN", "PROGMAN");
  const bool connected = conversation.Connected();
  if (!connected) ShowNoProgramManager();
  for (const std::string& command : ProgramGroupCommands(target)) {
    conversation.Execute(command);
    // Puts the focus back on the main window after each command, since the Program Manager may
    // have taken it.
    user::SetFocus(user::GetMainWindow());
  }
  conversation.Terminate();
  return connected;
}

}  // namespace wtsetup
