// tandor-taskman: the task list of the session. It lists the other running programs of
// the machine, brings one to the front or asks it to end (its close query decides).
#include <unistd.h>

#include <memory>
#include <vector>

#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/shell/session.h"
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog_template.h"
#include "platform/user/message_loop.h"

namespace {

using namespace tandor;
using namespace tandor::text::literals;

constexpr int kTaskList = 101, kSwitchTo = 10, kEndTask = 11;

user::DialogTemplate TaskListBox() {
  using namespace user;
  return {"TASKLISTE", "Task-Liste", {60, 40, 200, 130}, kDialogCaption | kDialogSystemMenu, {
      ListBox(kTaskList, {8, 8, 184, 80}, kTabStop | kNotify | kSorted),
      Button(kSwitchTo, "&Wechseln zu", {8, 100, 58, 18}, kTabStop | kGroup | kDefault | kPlain),
      Button(kEndTask, "&Task beenden", {71, 100, 58, 18}, kTabStop | kPlain),
      Button(2, "Abbrechen", {134, 100, 58, 18}, kTabStop | kPlain),
  }};
}

class TaskListDialog : public framework::Dialog {
 public:
  TaskListDialog() : Dialog(nullptr, "TASKLISTE"), list_(this, kTaskList) {
    Commands(this, {
        {kSwitchTo, &TaskListDialog::SwitchTo},
        {kEndTask, &TaskListDialog::EndTask},
        {kTaskList, &TaskListDialog::ListNotified},
    });
  }

 protected:
  void SetupWindow() override { Refresh(); }

 private:
  struct Task {
    int pid;
    std::string text;
  };

  // The list is sorted; each entry's program is found again by its text.
  void Refresh() {
    tasks_.clear();
    list_.Clear();
    int own = static_cast<int>(::getpid());
    for (const auto& program : shell::RunningPrograms()) {
      if (program.pid == own) continue;
      tasks_.push_back({program.pid, program.module});
      list_.Add(program.module);
    }
    if (list_.Count() > 0) list_.Select(0);
  }

  int SelectedPid() const {
    int index = list_.Selection();
    if (index < 0) return 0;
    std::string text = list_.ItemText(index);
    // Entries of equal text stand for equal programs: the n-th one of them is the n-th task.
    int nth = 0;
    for (int i = 0; i < index; ++i) nth += list_.ItemText(i) == text;
    for (const Task& task : tasks_)
      if (task.text == text && nth-- == 0) return task.pid;
    return 0;
  }

  void SwitchTo() {
    if (int pid = SelectedPid()) {
      shell::ActivateProgram(pid);
      CloseWindow();
    }
  }

  void EndTask() {
    if (int pid = SelectedPid()) shell::EndProgram(pid);
    Refresh();
  }

  void ListNotified(const framework::CommandEvent& e) {
    if (e.notification == user::notify::kDoubleClick) SwitchTo();
  }

  framework::ListBox list_;
  std::vector<Task> tasks_;
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "TASKMAN", [] {
    user::RegisterDialogTemplate(TaskListBox());
    framework::WindowApplication app("taskman", [] { return std::make_unique<TaskListDialog>(); });
    return app.Run();
  });
}
