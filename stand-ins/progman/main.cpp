// tandor-progman: the Program Manager of the machine. Its window lists the groups and the
// items of the chosen group; Enter or a double-click on an item starts it. While it runs
// it answers DDE conversations on the PROGMAN topic and keeps its groups; without a screen
// to show its window on, it does only that.
#include <memory>
#include <vector>

#include "platform/automation/run.h"
#include "platform/display/display.h"
#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/shell/dde.h"
#include "platform/shell/program_start.h"
#include "platform/shell/session.h"
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog_template.h"
#include "platform/user/message_loop.h"
#include "stand-ins/progman/groups.h"

namespace {

using namespace tandor;

constexpr int kGroupList = 101, kItemList = 102, kStart = 10;

user::DialogTemplate ProgramManagerBox() {
  using namespace user;
  return {"PROGMAN", "Programm-Manager", {0, 0, 320, 230}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "&Gruppen:", {8, 6, 100, 10}),
      ListBox(kGroupList, {8, 18, 110, 180}, kTabStop | kNotify),
      Static(-1, "&Programme der Gruppe:", {126, 6, 150, 10}),
      ListBox(kItemList, {126, 18, 186, 180}, kTabStop | kNotify),
      Button(kStart, "&Starten", {190, 206, 58, 18}, kTabStop | kGroup | kDefault | kPlain),
      Button(2, "&Beenden", {254, 206, 58, 18}, kTabStop | kPlain),
  }};
}

class ProgramManagerDialog : public framework::Dialog {
 public:
  explicit ProgramManagerDialog(progman::Groups& groups)
      : Dialog(nullptr, "PROGMAN"), groups_(groups), groupList_(this, kGroupList), itemList_(this, kItemList) {
    Commands(this, {
        {kStart, &ProgramManagerDialog::StartItem},
        {kGroupList, &ProgramManagerDialog::GroupListNotified},
        {kItemList, &ProgramManagerDialog::ItemListNotified},
    });
  }

  // The groups changed: the lists show them anew, at the group the change was made to.
  void Refresh() {
    groupList_.Clear();
    for (const auto& group : groups_.All()) groupList_.Add(group.name);
    int shown = groups_.Current() >= 0 ? groups_.Current() : 0;
    groupList_.Select(groups_.All().empty() ? -1 : shown);
    ShowItems();
  }

 protected:
  void SetupWindow() override { Refresh(); }

 private:
  const progman::Group* SelectedGroup() const {
    int index = groupList_.Selection();
    return index >= 0 && index < static_cast<int>(groups_.All().size()) ? &groups_.All()[index] : nullptr;
  }

  void ShowItems() {
    itemList_.Clear();
    const progman::Group* group = SelectedGroup();
    if (!group) return;
    for (const auto& item : group->items) itemList_.Add(item.title);
    if (!group->items.empty()) itemList_.Select(0);
  }

  void StartItem() {
    const progman::Group* group = SelectedGroup();
    int index = itemList_.Selection();
    if (!group || index < 0 || index >= static_cast<int>(group->items.size())) return;
    shell::StartProgram(group->items[index].command, user::kShowNormal);
  }

  void GroupListNotified(const framework::CommandEvent& e) {
    if (e.notification == user::notify::kSelectionChange) ShowItems();
  }

  void ItemListNotified(const framework::CommandEvent& e) {
    if (e.notification == user::notify::kDoubleClick) StartItem();
  }

  progman::Groups& groups_;
  framework::ListBox groupList_, itemList_;
};

class ProgramManagerApplication : public framework::Application {
 public:
  explicit ProgramManagerApplication(progman::Groups& groups) : Application("progman"), groups_(groups) {}
  ProgramManagerDialog* Window() const { return static_cast<ProgramManagerDialog*>(MainWindow()); }

 protected:
  void InitMainWindow() override { SetMainWindow(std::make_unique<ProgramManagerDialog>(groups_)); }

 private:
  progman::Groups& groups_;
};

int Run() {
  auto groups = progman::Groups::Load();
  ProgramManagerApplication app(groups);
  shell::dde::Server server("PROGMAN", "PROGMAN", [&](std::string_view commands) {
    if (!groups.Execute(commands) || !groups.Save()) return false;
    if (app.Window()) app.Window()->Refresh();
    return true;
  });
  if (!server.Serving()) return 0;  // one runs already
  if (!display::Current().HasInput() && !automation::RunScript()) {
    // Where nobody can see a window (a headless session) it still serves its partners.
    for (;;) {
      std::vector<int> watched = server.Descriptors(), session = shell::SessionDescriptors();
      watched.insert(watched.end(), session.begin(), session.end());
      shell::WaitReadable(watched);
      server.Poll(0);
      shell::PollSession(0);
    }
  }
  user::PollWhileWaiting([&] { server.Poll(0); }, [&] { return server.Descriptors(); });
  user::RegisterDialogTemplate(ProgramManagerBox());
  return app.Run();
}

}  // namespace

int main(int argc, char** argv) { return startup::RunProgram(argc, argv, "PROGMAN", Run); }
