// A windowed program whose close query answers as its argument says: "ja" or "nein".
#include <memory>
#include <string>

#include "platform/framework/application.h"
#include "platform/startup/program.h"

namespace {

using namespace tandor;

class AnsweringWindow : public framework::Window {
 public:
  explicit AnsweringWindow(bool agrees) : Window(nullptr, "Testfenster"), agrees_(agrees) {}
  bool CanClose() override { return agrees_; }

 private:
  bool agrees_;
};

}  // namespace

int main(int argc, char** argv) {
  bool agrees = argc > 1 && std::string(argv[1]) == "ja";
  return startup::RunProgram(argc, argv, "CLOSETEST", [agrees] {
    framework::WindowApplication app("closetest", [agrees] { return std::make_unique<AnsweringWindow>(agrees); });
    return app.Run();
  });
}
