/*
 * Shows one help topic at a time as laid-out rows and moves between topics. Show is where the
 * place changes: buttons, links, search results, Back and outside requests lead to it, and it
 * remembers the old place if asked, lays the text out and repaints. Relayout fills rows_ and keeps
 * top_, the first visible row, in range; painting, hit testing and scrolling rely on both. Outside
 * requests wait in pending_ until a posted command has WindowProc carry them out.
 */
#include "stand-ins/help/help_window.h"

#include <algorithm>

#include "platform/gdi/font.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/keys.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/menus/menu.h"
#include "platform/user/message_loop.h"
#include "stand-ins/help/search_dialog.h"

namespace tandor::help {
namespace {

using namespace text::literals;
namespace msg = user::msg;

enum Command : int {
  kContents = 201,
  kSearch = 202,
  kBack = 203,
  kClose = 204,
  kHelpOnHelpCommand = 205,
  kHeading = 210,
  kScrollBar = 211,
  kCarryRequests = 299,  // posted to itself: requests wait for the window's own loop
};

constexpr int kBarHeight = 32, kHeadingHeight = 24, kMargin = 8;
constexpr gdi::Color kReferenceColor = gdi::Rgb(0, 128, 0);

gdi::Rect ButtonPlace(int n) {
  // Each button is 80 wide with a gap of 8: number 2 runs from 184 to 264.
  int x = kMargin + n * 88;
  return {x, 4, x + 80, 28};
}

// Finds the first match regardless of case. Without one the result is 0, so the search opens at
// the top of its list.
int KeywordIndex(const shell::HelpFile& help, std::string_view keyword) {
  auto keywords = help.Keywords();
  for (std::size_t i = 0; i < keywords.size(); ++i)
    if (text::AnsiUpper(keywords[i]) == text::AnsiUpper(keyword)) return static_cast<int>(i);
  return 0;
}

}  // namespace

// Must run before the window and the accelerators are set up, because they refer to "hilfe" and
// "hilfetasten" by name.
void RegisterViewerResources() {
  using namespace user;
  RegisterMenu("hilfe", {
      Popup("&Datei", {Item(kClose, "&Beenden\tAlt+F4")}),
      Popup("&Hilfe", {Item(kHelpOnHelpCommand, "Hilfe &benutzen")}),
  });
  RegisterAccelerators("hilfetasten", {
      {Alt(key::Letter('I')), kContents},
      {Alt(key::Letter('S')), kSearch},
      {Alt(key::Letter('Z')), kBack},
      {Alt(key::Letter('C')), kClose},
  });
  RegisterSearchDialog();
}

// The base class is initialised before the members, so the title is read from `file` before file_
// takes its contents.
HelpWindow::HelpWindow(shell::HelpFile file, std::filesystem::path hostFile)
    : Window(nullptr, file.title.empty() ? std::string("Hilfe") : file.title),
      file_(std::move(file)),
      hostFile_(std::move(hostFile)),
      contents_(this, kContents, "&Inhalt", ButtonPlace(0)),
      search_(this, kSearch, "&Suchen", ButtonPlace(1)),
      back_(this, kBack, std::string("&Zurück"_ansi), ButtonPlace(2)),
      close_(this, kClose, std::string("S&chließen"_ansi), ButtonPlace(3)),
      heading_(this, kHeading, user::kStaticClass, "", {kMargin, kBarHeight + 2, 600, kBarHeight + kHeadingHeight - 2},
               user::kStaticLeft | user::kStaticNoPrefix),
      bar_(this, kScrollBar, {}) {
  // Leaves a margin around the window: a screen of 640 by 480 gives 40, 20, 600, 460.
  int width = user::metrics::ScreenWidth(), height = user::metrics::ScreenHeight();
  Attr().rect = {width / 16, height / 24, width - width / 16, height - height / 24};
  AssignMenu("hilfe");
  Commands(this, {
      {kContents, &HelpWindow::Contents},
      {kSearch, &HelpWindow::Search},
      {kBack, &HelpWindow::Back},
      {kClose, &HelpWindow::CloseCommand},
      {kHelpOnHelpCommand, &HelpWindow::HelpOnHelp},
  });
}

void HelpWindow::GetWindowClass(user::WindowClass& cls) {
  Window::GetWindowClass(cls);
  cls.background = gdi::brushes::kLightGrey;
}

void HelpWindow::SetupWindow() {
  user::SetAutomationName(Handle(), "main");
  // The first topic is not remembered, so Back has nothing to return to from here.
  Show({false, 0}, false);
}

// A place with helpOnHelp set requires helpOnHelp_ to be loaded; HelpOnHelp sees to that before it
// makes the first such place.
const shell::HelpFile& HelpWindow::Current() const { return place_.helpOnHelp ? *helpOnHelp_ : file_; }

gdi::Rect HelpWindow::TopicArea() const {
  gdi::Rect client = user::GetClientRect(Handle());
  return {0, kBarHeight + kHeadingHeight, client.right, client.bottom};
}

gdi::Rect HelpWindow::TextArea() const {
  gdi::Rect area = TopicArea();
  if (barShown_) area.right = std::max(area.left, area.right - user::metrics::ScrollArrowHeight());
  return area;
}

int HelpWindow::VisibleRows() const {
  // An area 200 high with cells of 16 gives (200 - 8) / 16 = 12 rows. The minimum of 1 keeps
  // paging and LastTop meaningful in a tiny window.
  return std::max(1, (TopicArea().Height() - kMargin) / gdi::SystemFont().CellHeight());
}

// A page keeps one row of the last in sight.
int HelpWindow::PageRows() const { return std::max(1, VisibleRows() - 1); }

// With 30 rows and 12 visible, row 18 is the last that can stand at the top; a topic that fits
// gives 0.
int HelpWindow::LastTop() const { return std::max(0, static_cast<int>(rows_.size()) - VisibleRows()); }

// Laid out for the whole width first; a topic that does not fit then makes room for the bar.
void HelpWindow::Relayout() {
  const gdi::Font& font = gdi::SystemFont();
  const auto& topic = Current().topics.at(place_.topic);
  auto layout = [&] {
    rows_ = LayoutTopic(topic.lines, TextArea().Width() - 2 * kMargin,
                        [&](std::string_view s) { return font.TextWidth(s); });
  };
  // TextArea depends on this flag, so it has to be set before each layout; a bar left over from
  // the last topic would narrow the first attempt.
  barShown_ = false;
  layout();
  if (static_cast<int>(rows_.size()) > VisibleRows()) {
    barShown_ = true;
    layout();
  }
  // After a resize there may be fewer rows or more room, and the old top would leave empty space
  // below the end.
  top_ = std::clamp(top_, 0, LastTop());
  PlaceScrollBar();
}

void HelpWindow::PlaceScrollBar() {
  if (!bar_.Handle()) return;
  gdi::Rect area = TopicArea();
  // While the bar is hidden, TextArea reaches the right edge and this rectangle has no width.
  user::MoveWindow(bar_.Handle(), {TextArea().right, area.top, area.right, area.bottom});
  bar_.SetRange(0, LastTop());
  bar_.SetPosition(top_);
  user::ShowWindow(bar_.Handle(), barShown_ ? user::kShowNormal : user::kShowHide);
}

// A topic number outside the target file changes nothing, not even the history. The check picks
// the file by `place`, because Current still goes by the old one.
void HelpWindow::Show(Place place, bool remember) {
  if (place.topic < 0 || place.topic >= static_cast<int>((place.helpOnHelp ? *helpOnHelp_ : file_).topics.size()))
    return;
  // Back passes false; otherwise it would record the page it leaves, and pressing it again would
  // only swap two pages.
  if (remember) history_.push_back(place_);
  place_ = place;
  top_ = 0;
  heading_.SetText(Current().topics[place_.topic].title);
  SetCaption(Current().title.empty() ? std::string("Hilfe") : Current().title);
  if (Handle()) {
    Relayout();
    gdi::Rect area = TextArea();  // the button bar's controls and the scroll bar paint themselves
    user::InvalidateRect(Handle(), &area, true);
    // A click on a button may have taken the focus, and the scrolling keys are handled in this
    // window's own WindowProc.
    user::SetFocus(Handle());
  }
}

void HelpWindow::Contents() { Show({place_.helpOnHelp, 0}); }

void HelpWindow::Search() { SearchAt(0); }

void HelpWindow::SearchAt(int keyword) {
  SearchDialog dialog(this, Current(), keyword);
  // Only the result 1 carries a choice; any other way out of the dialog leaves the topic as it is.
  if (dialog.Execute() == 1) Show({place_.helpOnHelp, dialog.Chosen()});
  user::SetFocus(Handle());
}

void HelpWindow::Back() {
  if (history_.empty()) return;
  Place previous = history_.back();
  history_.pop_back();
  Show(previous, false);
}

void HelpWindow::HelpOnHelp() {
  // Loaded at first use and then kept. If loading fails, the page stays, and the next call tries
  // again.
  if (!helpOnHelp_) helpOnHelp_ = shell::LoadHelpFile(shell::HelpOnHelpFile());
  if (helpOnHelp_ && !helpOnHelp_->topics.empty()) Show({true, 0});
}

// Queues the request and ends an open dialog with result 2, which SearchAt takes as no choice.
void HelpWindow::Request(const shell::HelpRequest& request) {
  pending_.push_back(request);
  // A search dialog open now ends first, so that the request is carried out in the
  // window's own loop.
  if (request.command == shell::kHelpQuit || user::IsDialog(user::GetActiveWindow()))
    if (user::WindowHandle dialog = user::GetActiveWindow(); user::IsDialog(dialog))
      user::EndDialog(dialog, 2);
  user::PostMessage(Handle(), msg::kCommand, user::CommandWParam(kCarryRequests), 0);
}

void HelpWindow::Carry(const shell::HelpRequest& request) {
  switch (request.command) {
    case shell::kHelpQuit:
      Destroy();
      return;
    case shell::kHelpOnHelp:
      HelpOnHelp();
      return;
    default: {
      // Quitting and the help on help work without topics; the requests below need some.
      if (file_.topics.empty()) return;
      shell::HelpView view = shell::ViewFor(file_, request.command, request.keyword);
      if (view.kind == shell::HelpView::Kind::Topic) {
        Show({false, view.topics.at(0)});
      } else {
        // The keyword index belongs to file_, while SearchAt searches the current file, so the
        // help on help has to be left first.
        if (place_.helpOnHelp) Show({false, 0});
        SearchAt(view.kind == shell::HelpView::Kind::KeywordList ? view.nearestKeyword
                                                                 : KeywordIndex(file_, request.keyword));
      }
    }
  }
}

void HelpWindow::Paint(gdi::DeviceContext& dc, const gdi::Rect&) {
  gdi::Rect area = TextArea();
  dc.FillRect(area, gdi::brushes::kWhite);
  // The last row may be only partly visible; the clip cuts it off at the edge of the area.
  dc.IntersectClip(area);
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  int lineHeight = gdi::SystemFont().CellHeight();
  int y = area.top + kMargin / 2;
  for (std::size_t i = static_cast<std::size_t>(top_); i < rows_.size() && y < area.bottom; ++i, y += lineHeight) {
    for (const Piece& piece : rows_[i]) {
      int x = area.left + kMargin + piece.x;
      bool reference = !piece.reference.empty();
      dc.SetTextColor(reference ? kReferenceColor : gdi::colors::kBlack);
      dc.TextOut(x, y, piece.text);
      if (reference) {
        dc.SelectPen(gdi::Pen{kReferenceColor});
        dc.MoveTo(x, y + lineHeight - 2);
        dc.LineTo(x + piece.width, y + lineHeight - 2);
      }
    }
  }
}

void HelpWindow::Size(int, gdi::Size) {
  // There are no rows before the first Show, which does its own layout.
  if (!rows_.empty()) Relayout();
}

void HelpWindow::LeftButtonDown(gdi::Point p, unsigned) {
  gdi::Rect area = TextArea();
  int lineHeight = gdi::SystemFont().CellHeight();
  if (!area.Contains(p)) return;
  // Reverses the placing done in Paint, so the two must change together. With the area at 56,
  // cells of 16 and top_ 5, a click at y 100 gives 5 + (100 - 56 - 4) / 16 = row 7.
  int row = top_ + (p.y - area.top - kMargin / 2) / lineHeight;
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  for (const Piece& piece : rows_[row]) {
    int x = area.left + kMargin + piece.x;
    if (!piece.reference.empty() && p.x >= x && p.x < x + piece.width) {
      Show({place_.helpOnHelp, Current().TopicNamed(piece.reference)});
      // Show may have rebuilt rows_, so neither `piece` nor the loop may be used any more.
      return;
    }
  }
}

void HelpWindow::ScrollTo(int top) {
  top = std::clamp(top, 0, LastTop());
  if (top == top_) return;
  top_ = top;
  bar_.SetPosition(top_);
  gdi::Rect area = TextArea();
  user::InvalidateRect(Handle(), &area, true);
}

void HelpWindow::VerticalScroll(int code, int position, user::WindowHandle) {
  switch (code) {
    case user::kScrollLineUp: Scroll(-1); break;
    case user::kScrollLineDown: Scroll(1); break;
    case user::kScrollPageUp: Scroll(-PageRows()); break;
    case user::kScrollPageDown: Scroll(PageRows()); break;
    case user::kScrollThumbTrack:
    case user::kScrollThumbPosition: ScrollTo(position); break;
    case user::kScrollTop: ScrollTo(0); break;
    case user::kScrollBottom: ScrollTo(LastTop()); break;
    default: break;
  }
}

bool HelpWindow::Key(int virtualKey) {
  const int page = PageRows();
  switch (virtualKey) {
    case user::key::kUp: Scroll(-1); return true;
    case user::key::kDown: Scroll(1); return true;
    case user::key::kPageUp: Scroll(-page); return true;
    case user::key::kPageDown: Scroll(page); return true;
    // Moving by the whole row count is always far enough; ScrollTo cuts it back to the first or
    // last position.
    case user::key::kHome: Scroll(-static_cast<int>(rows_.size())); return true;
    case user::key::kEnd: Scroll(static_cast<int>(rows_.size())); return true;
    default: return false;
  }
}

user::LResult HelpWindow::WindowProc(user::MessageId id, user::WParam w, user::LParam l) {
  if (id == msg::kKeyDown && Key(static_cast<int>(w))) return 0;
  if (id == msg::kCommand && user::CommandId(w) == kCarryRequests) {
    // One message empties the queue, so later ones may find nothing to do. The handle is checked
    // each time because a quit request destroys the window.
    while (!pending_.empty() && Handle()) {
      shell::HelpRequest request = pending_.front();
      // Taken out before Carry runs, since Carry can open the search dialog, and new requests may
      // be queued while that waits.
      pending_.pop_front();
      Carry(request);
    }
    return 0;
  }
  return Window::WindowProc(id, w, l);
}

}  // namespace tandor::help
