// A small program for the script tests of the window system and the automation
// contract: it writes what reaches its window procedure as `seen …` lines.
#include <cstdio>
#include <string>

#include "platform/automation/hooks.h"
#include "platform/automation/records.h"
#include "platform/automation/transcript.h"
#include "platform/profile/profile.h"
#include "platform/startup/program.h"
#include "platform/text/text.h"
#include "platform/user/message_loop.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"

namespace {

using namespace tandor;
using namespace tandor::user;
using namespace tandor::text::literals;

void Seen(const std::string& what) { automation::Record("seen " + what); }

// Without padding: 116 gives 0x74. The longest result is 0x with 16 digits and the closing null,
// 19 bytes of the 24.
std::string Hex(unsigned long long v) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%llX", v);
  return buffer;
}

// A modal dialog stand-in: button 1 ends it; edit 100 takes a text.
class FakeDialog final : public automation::DialogInspector {
 public:
  std::string Name() const override { return "TESTBOX"; }
  bool Modal() const override { return true; }
  void Dump() override {
    automation::RecordDumpDialog("TESTBOX", "Test");
    automation::RecordDumpControl(100, "edit", edit);
    automation::RecordDumpControl(1, "default", "OK");
  }
  // Only sets the flag; RunFakeDialog's loop looks at it before it fetches another message. False
  // tells the caller that there is no such button.
  bool PushButton(int id) override {
    if (id != 1) return false;
    done = true;
    return true;
  }
  // The comma makes the assignment count as true, and it is reached only for id 100. Any other id
  // returns false and leaves the text as it was.
  bool SetText(int id, std::string_view ansi) override { return id == 100 && (edit = ansi, true); }
  bool Check(int, bool) override { return false; }
  bool SelectText(int, std::string_view) override { return false; }
  bool SelectIndex(int, int) override { return false; }
  std::string edit;
  bool done = false;
};

// Works like a modal dialog without a window of its own: the owner is disabled and messages are
// pumped here until button 1 is pushed. The dialog lives on this stack frame, so it must be taken
// off the automation's list before the function returns.
void RunFakeDialog(WindowHandle owner) {
  FakeDialog dialog;
  automation::RecordDialog("TESTBOX", "main");
  automation::PushDialog(&dialog);
  EnableWindow(owner, false);
  Message m;
  // The flag is tested before GetMessage, which would otherwise wait for one more message after
  // the dialog is done.
  while (!dialog.done && GetMessage(m)) {
    TranslateMessage(m);
    DispatchMessage(m);
  }
  EnableWindow(owner, true);
  automation::RemoveDialog(&dialog);
  automation::RecordDialogEnd("TESTBOX", 1);
  Seen("edit " + automation::Quote(dialog.edit));
}

// Set by command 300 and used by command 301, so a script has to send 300 first.
WindowHandle progress;

void OpenProgress(WindowHandle owner) {
  progress = CreateWindow({"testpopup", "kopiere", kStylePopup | kStyleCaption | kStyleVisible,
                           {200, 150, 440, 260}, owner});
  SetAutomationName(progress, "PROGRESS");
  CreateWindow({"teststatic", "", kStyleChild | kStyleVisible, {10, 40, 230, 56}, progress, 33});
}

void Paint(WindowHandle w) {
  PaintSession s = BeginPaint(w);
  s.dc.SelectPen({gdi::colors::kBlack, 1});
  s.dc.SelectBrush(gdi::brushes::kWhite);
  s.dc.Rectangle({20, 40, 300, 345});
  s.dc.TextOut(40, 42, "Tandor für Windows"_ansi);
  // From here on x is the right edge of a text: 1200 ends at 290, ten pixels inside the frame's
  // right side at 300. The title is drawn before this because it starts at its x.
  s.dc.SetTextAlign(gdi::TextAlign::Right);
  s.dc.TextOut(290, 42, "1200");
  EndPaint(w, s);
}

void OnCommand(WindowHandle w, int id) {
  // Recorded before the command is carried out, so the line is there even when the command closes
  // the window or does not return.
  Seen("command " + std::to_string(id));
  switch (id) {
    case 101: DestroyWindow(w); break;
    case 200: SetWindowText(w, "Neuer Titel"); break;
    case 300: OpenProgress(w); break;
    // UpdateWindow paints the popup now instead of leaving it to a later turn of the message loop.
    case 301: SetWindowText(GetDlgItem(progress, 33), "C:\\DOS\\README.TXT"); UpdateWindow(progress); break;
    case 400: SetCursor("sand"); break;
    case 500: MessageBeep(48); break;
    case 600: RunFakeDialog(w); break;
    // Never returns, so it needs no break: messages go on being pumped inside this command, and
    // Body's loop does not get control back.
    case 700: for (;;) PumpOneMessage();
    case 800: profile::WriteString("wtndr.INI", "boot", "lipfad", "D:\\TEXTE"); break;
    case 801: profile::WriteString("wtndr.INI", "boot", "lipfad", std::nullopt); break;
  }
}

LResult MainProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  switch (id) {
    case msg::kKeyDown:
    case msg::kSysKeyDown:
      // Shift, Ctrl and Alt get no line of their own. Shift and Ctrl are added to the key they are
      // held with, so Shift with key 0x74 gives "key 0x74 shift"; Alt shows in the word syskey.
      if (wp != 0x10 && wp != 0x11 && wp != 0x12)
        Seen(std::string(id == msg::kKeyDown ? "key " : "syskey ") + Hex(wp) +
             (KeyDown(0x10) ? " shift" : "") + (KeyDown(0x11) ? " ctrl" : ""));
      return 0;
    case msg::kChar:
      Seen("char " + automation::Quote(std::string(1, static_cast<char>(wp))));
      return 0;
    case msg::kLButtonDown:
    case msg::kRButtonDown:
    case msg::kLButtonDoubleClick: {
      gdi::Point p = UnpackPoint(lp);
      // The double click arrives because testmain is registered with kClassDoubleClicks.
      const char* what = id == msg::kLButtonDown ? "press" : id == msg::kRButtonDown ? "rpress" : "dblclick";
      Seen(std::string(what) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
      return 0;
    }
    case msg::kCommand:
      OnCommand(w, CommandId(wp));
      return 0;
    case msg::kVScroll:
      Seen("vscroll " + std::to_string(wp) + " " + std::to_string(ScrollPosition(lp)));
      return 0;
    case msg::kPaint:
      Paint(w);
      return 0;
    case msg::kDestroy:
      // Ends the loop in Body, where the 7 comes back as the message's w and becomes the program's
      // result.
      PostQuitMessage(7);
      return 0;
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

// Reads the window's text anew at each paint, so a text set by command 301 shows with the next
// one. Everything but painting takes the default way.
LResult StaticProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  if (id != msg::kPaint) return DefWindowProc(w, id, wp, lp);
  PaintSession s = BeginPaint(w);
  s.dc.TextOut(0, 0, GetWindowText(w));
  EndPaint(w, s);
  return 0;
}

int Body() {
  RegisterWindowClass({"testmain", kClassDoubleClicks, MainProc, gdi::brushes::kLightGrey});
  RegisterWindowClass({"testpopup", 0, nullptr, gdi::brushes::kLightGrey});
  RegisterWindowClass({"teststatic", 0, StaticProc, gdi::brushes::kLightGrey});
  // A fixed line in place of real panels. The path's four backslashes in the source are two in the
  // transcript, the quoted form of C:\.
  automation::SetPanelsDump([] { automation::Record("panel left active path=\"C:\\\\\" count=0"); });
  WindowHandle main = CreateWindow({"testmain", "Tandor for Windows", kStyleOverlappedWindow, {0, 0, 640, 480}});
  SetAutomationName(main, "main");
  // A child of the main window, so its scrolling arrives in MainProc as kVScroll. It stands at x
  // 308, just right of the frame that Paint draws up to 300.
  WindowHandle bar = CreateWindow({kScrollBarClass, "", kStyleChild | kStyleVisible, {308, 38, 332, 345}, main, 911});
  SetScrollRange(bar, 1, 300);
  ShowWindow(main, kShowMaximized);
  UpdateWindow(main);
  Message m;
  while (GetMessage(m)) {
    TranslateMessage(m);
    DispatchMessage(m);
  }
  return static_cast<int>(m.w);
}

}  // namespace

int main(int argc, char** argv) { return tandor::startup::RunProgram(argc, argv, "TESTWIN", Body); }
