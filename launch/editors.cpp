#include "launch/editors.h"

#include "core/configuration.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/profile/profile.h"
#include "platform/shell/help.h"
#include "platform/shell/program_start.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "resources/wtndr/dialogs_editors.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;

constexpr int kShowNormal = 1;
using editor_control::kEditorFile;

constexpr std::string_view kDirectoryRefusal =
    "Der gewählte Eintrag ist ein Verzeichnis.\r\rWählen Sie einen anderen Eintrag."_ansi;


std::string FullPath(const PanelEntry& entry) { return ActivePanel().path + entry.name; }

void ShowRefusal(const framework::Window* owner, std::string_view text, std::string_view caption) {
  framework::BeepedBox(owner, text, caption, user::mb::kIconStop);
}

void ShowRefusal(std::string_view text, std::string_view caption) {
  ShowRefusal(framework::Window::FromHandle(Program().mainWindow), text, caption);
}

void Start(const std::string& commandLine) { tandor::shell::StartProgram(commandLine, kShowNormal); }

// EXTEDITINSTBOX: the text 261 names the file that OK records as the editor. A directory
// cannot be one: the dialog says so and ends as it opens.
class EditorInstallDialog : public framework::Dialog {
 public:
  explicit EditorInstallDialog(const PanelEntry& entry)
      : Dialog(framework::Window::FromHandle(Program().mainWindow), "EXTEDITINSTBOX"),
        editor_(this, kEditorFile),
        path_(FullPath(entry)),
        isDirectory_(IsDirectory(entry)) {
    Commands(this, {{kHelpButton, &EditorInstallDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    if (isDirectory_) {
      ShowRefusal(this,
                  "Der gewählte Eintrag ist keine Datei, die Sie einbinden können. Wählen Sie eine Datei mit "
                  "der Endung .EXE .COM .BAT oder .PIF !"_ansi,
                  "falscher Fehler");
      EndDialog(user::answer::kCancel);
      return;
    }
    editor_.SetText(path_);
  }
  void Ok() override {
    tandor::profile::WriteString(kConfigurationFile, keys::externalEditor.section, keys::externalEditor.key, path_);
    EndDialog(user::answer::kOk);
  }

 private:
  void Help() { tandor::shell::Help("wtndr.HLP", tandor::shell::kHelpKey, "Installieren externer Editor"); }

  framework::Static editor_;
  std::string path_;
  bool isDirectory_;
};

}  // namespace

std::string EditedFileArgument(std::string_view panelPath, std::string_view name) {
  std::string argument = std::string(panelPath) + std::string(name);
  if (name.find('.') == std::string_view::npos) argument += '.';
  return argument;
}

std::string NotepadCommandLine(std::string_view windowsDirectory, std::string_view fileArgument) {
  return std::string(windowsDirectory) + "\\NOTEPAD.EXE " + std::string(fileArgument);
}

std::string ExternalEditorCommandLine(std::string_view editor, std::string_view fileArgument) {
  return std::string(editor) + " " + std::string(fileArgument);
}

bool NamesAnEditor(std::string_view editorValue) {
  return editorValue.find_first_not_of(' ') != std::string_view::npos;
}

void EditWithNotepad(ProgramState& state) {
  if (state.ActivePanel().count == 0) return;
  const PanelEntry& entry = EntryUnderCursor(state.ActivePanel());
  // A directory's size is 0, so ".." reaches the directory refusal.
  if (entry.size > kNotepadSizeLimit) {
    ShowRefusal("Die Datei ist zu groß, um sie mit dem Editor zu bearbeiten.\r\rWählen Sie einen anderen Editor."_ansi,
                FullPath(entry));
  } else if (IsDirectory(entry)) {
    ShowRefusal(kDirectoryRefusal, FullPath(entry));
  } else {
    Start(NotepadCommandLine(tandor::shell::WindowsDirectory(), EditedFileArgument(state.ActivePanel().path, entry.name)));
  }
}

void EditWithExternalEditor(ProgramState& state) {
  if (state.ActivePanel().count == 0) return;
  const TextSetting editor = Read(keys::externalEditor);
  const PanelEntry& entry = EntryUnderCursor(state.ActivePanel());
  if (editor.missing || !NamesAnEditor(editor.value)) {
    ShowRefusal("Sie haben keinen externen Editor installiert.\r\rInstallieren Sie einen Editor oder verwenden Sie F4."_ansi,
                "Fehler bei Ausführung"_ansi);
  } else if (IsDirectory(entry)) {
    ShowRefusal(kDirectoryRefusal, FullPath(entry));
  } else {
    Start(ExternalEditorCommandLine(editor.value, EditedFileArgument(state.ActivePanel().path, entry.name)));
  }
}

void InstallExternalEditor(ProgramState& state) {
  if (state.ActivePanel().count == 0) return;
  EditorInstallDialog(EntryUnderCursor(state.ActivePanel())).Execute();
  SyncScrollBar();
}

}  // namespace wtndr
