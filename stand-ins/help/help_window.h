// The help viewer's window: the topic of a help file with its title above, buttons for the
// contents, the search, the way back and closing, and a menu with the help on help. A topic
// longer than the window gets a scroll bar at its right edge.
#pragma once

#include <deque>
#include <filesystem>
#include <vector>

#include "platform/framework/controls.h"
#include "platform/framework/window.h"
#include "platform/shell/help.h"
#include "platform/shell/help_file.h"
#include "stand-ins/help/topic_layout.h"

namespace tandor::help {

void RegisterViewerResources();

class HelpWindow : public framework::Window {
 public:
  HelpWindow(shell::HelpFile file, std::filesystem::path hostFile);

  // A request of the program that opened the viewer (or of its own start); carried out
  // from the window's own loop, never from inside a wait.
  void Request(const shell::HelpRequest& request);

 protected:
  void GetWindowClass(user::WindowClass& cls) override;
  void SetupWindow() override;
  void Paint(gdi::DeviceContext& dc, const gdi::Rect& area) override;
  void Size(int sizeKind, gdi::Size client) override;
  void LeftButtonDown(gdi::Point p, unsigned flags) override;
  void VerticalScroll(int code, int position, user::WindowHandle bar) override;
  user::LResult WindowProc(user::MessageId id, user::WParam w, user::LParam l) override;

 private:
  struct Place {
    bool helpOnHelp = false;
    int topic = 0;
  };

  void Carry(const shell::HelpRequest& request);
  void Show(Place place, bool remember = true);
  void Contents();
  void Search();
  void SearchAt(int keyword);
  void Back();
  void HelpOnHelp();
  void CloseCommand() { CloseWindow(); }
  void Scroll(int rows) { ScrollTo(top_ + rows); }
  void ScrollTo(int top);
  bool Key(int virtualKey);
  const shell::HelpFile& Current() const;
  gdi::Rect TopicArea() const;  // below the heading, the scroll bar's place included
  gdi::Rect TextArea() const;   // the part the text uses
  int VisibleRows() const;
  int PageRows() const;
  int LastTop() const;
  void Relayout();
  void PlaceScrollBar();

  shell::HelpFile file_;
  std::filesystem::path hostFile_;
  std::optional<shell::HelpFile> helpOnHelp_;
  Place place_;
  std::vector<Place> history_;
  std::vector<Row> rows_;
  int top_ = 0;  // first row shown
  bool barShown_ = false;
  std::deque<shell::HelpRequest> pending_;
  framework::Button contents_, search_, back_, close_;
  framework::Static heading_;
  framework::ScrollBar bar_;
};

}  // namespace tandor::help
