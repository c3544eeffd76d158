// Static controls: texts (left or centred, broken into lines between words, "&" marks a
// mnemonic), sunken or raised shades and lines, icons and bitmaps by resource name.
#include "platform/gdi/resources.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"

namespace tandor::user {
namespace {

namespace look = internal::look;

void PaintText(gdi::DeviceContext& dc, WindowHandle w, std::uint32_t style) {
  const gdi::Font& font = internal::ControlFont(w);
  dc.SetFont(&font);
  dc.SetTextColor(IsWindowEnabled(w) ? gdi::colors::kBlack : look::kShadow);
  gdi::Rect r = GetClientRect(w);
  bool prefix = !(style & kStaticNoPrefix);
  std::string title = GetWindowText(w);
  std::string shown = prefix ? WithoutMnemonic(title) : title;
  std::size_t mark = prefix && MnemonicOf(title) ? internal::MnemonicIndex(title) : std::string::npos;
  std::size_t from = 0;
  int y = 0;
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  for (const std::string& line : look::Wrap(font, shown, r.Width())) {
    std::size_t at = line.empty() ? from : shown.find(line, from);
    if (at == std::string::npos) at = from;
    int x = (style & kStaticKindMask) == kStaticCentered ? (r.Width() - font.TextWidth(line)) / 2 : 0;
    dc.TextOut(x, y, line);
    if (mark != std::string::npos && mark >= at && mark < at + line.size())
      look::Underline(dc, x, y, line, mark - at);
    from = at + line.size();
    y += font.CellHeight();
  }
}

void PaintShade(gdi::DeviceContext& dc, WindowHandle w, std::uint32_t style) {
  gdi::Rect r = GetClientRect(w);
  bool sunken = !(style & kStaticRaised);
  if (r.Height() <= 2 || r.Width() <= 2) {
    gdi::Color first = sunken ? look::kShadow : look::kLight, second = sunken ? look::kLight : look::kShadow;
    bool across = r.Width() >= r.Height();
    dc.FillRect(across ? gdi::Rect{0, 0, r.right, 1} : gdi::Rect{0, 0, 1, r.bottom}, {first});
    dc.FillRect(across ? gdi::Rect{0, 1, r.right, 2} : gdi::Rect{1, 0, 2, r.bottom}, {second});
    return;
  }
  look::Edge(dc, r, sunken);
}

LResult StaticProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  if (id != msg::kPaint) return DefWindowProc(w, id, wp, lp);
  PaintSession session = BeginPaint(w);
  std::uint32_t style = GetStyle(w);
  switch (style & kStaticKindMask) {
    case kStaticIcon:
      if (const gdi::Image* icon = gdi::FindIcon(GetWindowText(w))) session.dc.DrawImage(*icon, 0, 0);
      break;
    case kStaticBitmap:
      if (const gdi::Image* bitmap = gdi::FindBitmap(GetWindowText(w))) session.dc.DrawImage(*bitmap, 0, 0);
      break;
    case kStaticShade:
      PaintShade(session.dc, w, style);
      break;
    default:
      PaintText(session.dc, w, style);
  }
  EndPaint(w, session);
  return 0;
}

}  // namespace

void internal::RegisterStaticClass() {
  RegisterWindowClass({kStaticClass, 0, StaticProc, gdi::brushes::kLightGrey, "", ""});
}

}  // namespace tandor::user
