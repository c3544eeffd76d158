// Static controls: texts (left or centred, broken into lines between words, "&" marks a
// mnemonic), sunken or raised shades and lines, icons and bitmaps by resource name.
//
// A text that changes is repainted only where its pixels change: each text static keeps
// what it has on the screen (its glyphs at their places, the underline, in which font,
// colour and size), and a new text invalidates only the ink of the glyphs that differ
// between the two, so that a long operation's lines do not fill their whole background at
// every step. The pixels are those of a repaint of the whole control.
#include <algorithm>
#include <map>
#include <optional>

#include "platform/gdi/resources.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"

namespace tandor::user {
namespace {

namespace look = internal::look;

bool IsText(std::uint32_t style) {
  std::uint32_t kind = style & kStaticKindMask;
  return kind == kStaticLeft || kind == kStaticCentered;
}

// Where a text static draws: each line's text at its place, and the mnemonic's underline.
struct TextLine {
  int x = 0;
  int y = 0;
  std::string text;
};
struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<gdi::Rect> underlines;
};

TextLayout LayOut(const gdi::Font& font, std::string_view title, std::uint32_t style, int width) {
  bool prefix = !(style & kStaticNoPrefix);
  std::string shown = prefix ? WithoutMnemonic(title) : std::string(title);
  std::size_t mark = prefix && MnemonicOf(title) ? internal::MnemonicIndex(title) : std::string::npos;
  std::size_t from = 0;
  int y = 0;
  TextLayout layout;
  for (std::string& line : look::Wrap(font, shown, width)) {
    std::size_t at = line.empty() ? from : shown.find(line, from);
    if (at == std::string::npos) at = from;
    int x = (style & kStaticKindMask) == kStaticCentered ? (width - font.TextWidth(line)) / 2 : 0;
    if (mark != std::string::npos && mark >= at && mark < at + line.size()) {  // as look::Underline
      std::string_view text = line;
      int left = x + font.TextWidth(text.substr(0, mark - at));
      int base = y + font.Ascent() + 1;
      layout.underlines.push_back({left, base, left + font.TextWidth(text.substr(mark - at, 1)), base + 1});
    }
    from = at + line.size();
    layout.lines.push_back({x, y, std::move(line)});
    y += font.CellHeight();
  }
  return layout;
}

// One piece of ink: a glyph with its cell top and pen position, or (glyph -1) an underline
// `width` pixels wide. In the order of drawing, line by line, from the left.
struct Mark {
  int y = 0;
  int x = 0;
  int glyph = 0;
  int width = 0;
  friend auto operator<=>(const Mark&, const Mark&) = default;
};

// What a text static shows, or would show: its ink, sorted, and what the ink depends on.
struct Look {
  const gdi::Font* font = nullptr;
  gdi::Color color = 0;
  std::uint32_t style = 0;  // the class's bits
  gdi::Rect client;
  std::vector<Mark> marks;

  bool SameFrame(const Look& other) const {
    return font == other.font && color == other.color && style == other.style && client == other.client;
  }
};

std::vector<Mark> MarksOf(const gdi::Font& font, const TextLayout& layout) {
  std::vector<Mark> marks;
  for (const TextLine& line : layout.lines) {
    int pen = line.x;
    for (char c : line.text) {
      const gdi::Glyph& g = font.GlyphOf(static_cast<unsigned char>(c));
      if (g.width > 0 && g.height > 0) marks.push_back({line.y, pen, static_cast<unsigned char>(c), 0});
      pen += g.advance;
    }
  }
  for (const gdi::Rect& u : layout.underlines) marks.push_back({u.top, u.left, -1, u.Width()});
  if (!std::is_sorted(marks.begin(), marks.end())) std::sort(marks.begin(), marks.end());
  return marks;
}

gdi::Rect InkOf(const gdi::Font& font, const Mark& m) {
  if (m.glyph < 0) return {m.x, m.y, m.x + m.width, m.y + 1};
  const gdi::Glyph& g = font.GlyphOf(static_cast<unsigned char>(m.glyph));
  return {m.x + g.left, m.y + g.top, m.x + g.left + g.width, m.y + g.top + g.height};
}

// Where the pixels of two looks of one frame differ: the ink of the marks only one has.
gdi::Rect Changed(const Look& a, const Look& b) {
  gdi::Rect changed;
  auto i = a.marks.begin(), j = b.marks.begin();
  while (i != a.marks.end() || j != b.marks.end()) {
    if (j == b.marks.end() || (i != a.marks.end() && *i < *j)) {
      changed = gdi::Union(changed, InkOf(*a.font, *i++));
    } else if (i == a.marks.end() || *j < *i) {
      changed = gdi::Union(changed, InkOf(*b.font, *j++));
    } else {
      ++i, ++j;
    }
  }
  return changed;
}

bool Covers(const gdi::Rect& outer, const gdi::Rect& inner) {
  return inner.Empty() || (outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
                           outer.bottom >= inner.bottom);
}

// A text as a static lays it out and what its ink looks like.
struct Text {
  std::string title;
  TextLayout layout;
  Look look;
  std::optional<gdi::Rect> changed;  // laid out for a change: where it differs from the shown
};

// What a text static has on the screen, where that is known; whether its text changed since
// its last paint (its update area then holds only what the change painted anew), and the
// new text as that change laid it out, for the paint.
struct Screen {
  std::optional<Look> shown;
  bool textChanged = false;
  std::optional<Text> laidOut;
};

std::map<std::uint32_t, Screen>& Screens() {
  static std::map<std::uint32_t, Screen> screens;
  return screens;
}

// The static's text now; `laidOut` when it still is that one.
Text TextOf(WindowHandle w, std::uint32_t style, std::optional<Text>* laidOut = nullptr) {
  Text t;
  t.title = GetWindowText(w);
  t.look.font = &internal::ControlFont(w);
  t.look.color = IsWindowEnabled(w) ? gdi::colors::kBlack : look::kShadow;
  t.look.style = style & 0xFFFF;
  t.look.client = GetClientRect(w);
  if (laidOut && *laidOut && (*laidOut)->title == t.title && (*laidOut)->look.SameFrame(t.look)) {
    t = std::move(**laidOut);
    laidOut->reset();
    return t;
  }
  t.layout = LayOut(*t.look.font, t.title, style, t.look.client.Width());
  t.look.marks = MarksOf(*t.look.font, t.layout);
  return t;
}

void PaintText(PaintSession& session, WindowHandle w, std::uint32_t style) {
  Screen& screen = Screens()[w.value];
  Text now = TextOf(w, style, &screen.laidOut);
  screen.laidOut.reset();
  gdi::DeviceContext& dc = session.dc;
  dc.SetFont(now.look.font);
  dc.SetTextColor(now.look.color);
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  for (const TextLine& line : now.layout.lines) dc.TextOut(line.x, line.y, line.text);
  for (const gdi::Rect& u : now.layout.underlines) dc.FillRect(u, {now.look.color});
  // The screen shows `now` when this paint covered every pixel where it differs from what
  // was shown before, erased; else it is not known, and the next change repaints it all.
  bool known;
  if (screen.shown && screen.shown->SameFrame(now.look)) {
    gdi::Rect changed = now.changed ? *now.changed : Changed(*screen.shown, now.look);
    known = changed.Empty() || (session.erased && Covers(session.paint, changed));
  } else {
    known = session.erased && Covers(session.paint, now.look.client);
  }
  if (known)
    screen.shown = std::move(now.look);
  else
    screen.shown.reset();
  screen.textChanged = false;
}

// A new text: only the pixels it changes are painted again. One that comes before the
// last change was painted (the paint waits for the screen's next use) is painted whole
// then: laying each one out would cost more than that one paint.
void TextSet(WindowHandle w, std::uint32_t style) {
  if (!GetUpdateRect(w).Empty()) {
    InvalidateRect(w, nullptr, true);
    return;
  }
  Screen& screen = Screens()[w.value];
  Text now = TextOf(w, style);
  if (!screen.shown || !screen.shown->SameFrame(now.look)) {
    InvalidateRect(w, nullptr, true);
    return;
  }
  gdi::Rect changed = Changed(*screen.shown, now.look);
  if (changed.Empty()) {  // another text with the same ink (a blank more at its end): rare
    InvalidateRect(w, nullptr, true);
    return;
  }
  InvalidateRect(w, &changed, true);
  screen.textChanged = true;
  now.changed = changed;  // from what is shown, which only a paint changes, taking this
  screen.laidOut = std::move(now);
}

// The colour, size or place changed (enabled, moved without a repaint): what the screen shows
// is no longer known. A text changed meanwhile is painted whole, as it was before the change.
void FrameChanged(WindowHandle w) {
  auto found = Screens().find(w.value);
  if (found == Screens().end()) return;
  if (found->second.textChanged) InvalidateRect(w, nullptr, true);
  Screens().erase(found);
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
  if (id == msg::kSetText && IsText(GetStyle(w)) && (GetStyle(w) & kStyleChild)) {
    TextSet(w, GetStyle(w));
    return 0;
  }
  if (id == msg::kEnable || id == msg::kSize || id == msg::kMove) FrameChanged(w);
  if (id == msg::kDestroy) Screens().erase(w.value);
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
      PaintText(session, w, style);
  }
  EndPaint(w, session);
  return 0;
}

}  // namespace

void internal::RegisterStaticClass() {
  RegisterWindowClass({kStaticClass, kClassPaintWhenSeen, StaticProc, gdi::brushes::kLightGrey, "", ""});
}

}  // namespace tandor::user
