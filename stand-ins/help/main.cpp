// tandor-help [-k KEYWORD | -h] HOSTFILE: the help viewer. It shows the help file HOSTFILE
// at the topic of KEYWORD (the keyword list when no topic has it), at the help on help
// (-h), or at its contents; later requests for the same file reach it through its channel
// until it is closed or told to quit.
// tandor-help -m NAME: tells that the help file NAME (as a program named it) was not found.
#include <memory>
#include <string>

#include "platform/framework/application.h"
#include "platform/shell/help.h"
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "stand-ins/help/help_window.h"

namespace {

using namespace tandor;
using namespace tandor::text::literals;

struct Arguments {
  shell::HelpRequest request;
  std::filesystem::path file;
  std::string missing;  // UTF-8
  bool valid = false;
};

Arguments Parse(int argc, char** argv) {
  Arguments a;
  int i = 1;
  if (argc == 3 && std::string(argv[1]) == "-m") {
    a.missing = argv[2];
    a.valid = true;
    return a;
  }
  if (i + 1 < argc && std::string(argv[i]) == "-k") {
    a.request = {shell::kHelpKey, text::Utf8ToAnsi(argv[i + 1])};
    i += 2;
  } else if (i < argc && std::string(argv[i]) == "-h") {
    a.request = {shell::kHelpOnHelp, ""};
    ++i;
  }
  if (i + 1 == argc) {
    a.file = argv[i];
    a.valid = true;
  }
  return a;
}

class HelpApplication : public framework::Application {
 public:
  HelpApplication(shell::HelpFile file, std::filesystem::path host)
      : Application("winhelp"), file_(std::move(file)), host_(std::move(host)) {}
  help::HelpWindow* Viewer() const { return static_cast<help::HelpWindow*>(MainWindow()); }

 protected:
  void InitInstance() override {
    Application::InitInstance();
    LoadAccelerators("hilfetasten");
  }
  void InitMainWindow() override { SetMainWindow(std::make_unique<help::HelpWindow>(file_, host_)); }

 private:
  shell::HelpFile file_;
  std::filesystem::path host_;
};

int View(int argc, char** argv) {
  Arguments arguments = Parse(argc, argv);
  if (!arguments.valid) return 2;
  if (!arguments.missing.empty()) {
    user::MessageBox({}, text::Utf8ToAnsi("Die Hilfedatei " + arguments.missing + " wurde nicht gefunden."), "Hilfe",
                     0x30);
    return 1;
  }
  auto file = shell::LoadHelpFile(arguments.file);
  if (!file || file->topics.empty()) {
    user::MessageBox({}, text::Utf8ToAnsi("Die Hilfedatei " + arguments.file.filename().string() +
                                          " kann nicht gelesen werden."),
                     "Hilfe", 0x10);
    return 1;
  }
  shell::HelpViewerChannel channel(arguments.file);
  if (!channel.Open()) return 0;  // another viewer shows the file already
  help::RegisterViewerResources();
  HelpApplication app(std::move(*file), arguments.file);
  if (!app.Start()) return 1;
  if (arguments.request.command != shell::kHelpContents) app.Viewer()->Request(arguments.request);
  user::PollWhileWaiting(
      [&] {
        for (const auto& request : channel.Poll(0))
          if (app.Viewer()) app.Viewer()->Request(request);
      },
      [&] { return channel.Descriptors(); });
  return app.Run();
}

}  // namespace

int main(int argc, char** argv) { return startup::RunProgram(argc, argv, "WINHELP", [&] { return View(argc, argv); }); }
