// The styled look: 3-D edges and faces, dotted focus frames, texts with underlined
// mnemonics, and our own pictures for the standard buttons and the message box icons.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/gdi/font.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/dialogs/support_files.h"

namespace tandor::user::internal::look {
namespace {

using gdi::Color;
using gdi::Image;
using gdi::Rgb;

constexpr Color kGreen = Rgb(0, 160, 0), kRed = Rgb(208, 0, 0), kBlue = Rgb(0, 0, 192),
                kYellow = Rgb(255, 255, 0), kBlack = gdi::colors::kBlack, kWhite = gdi::colors::kWhite;

// Leaves its own pen selected in dc, so a caller that draws another outline afterwards has to
// select its pen again.
void Line(gdi::DeviceContext& dc, int x0, int y0, int x1, int y1, Color c) {
  dc.SelectPen({c, 1});
  dc.MoveTo(x0, y0);
  dc.LineTo(x1, y1);
}

// Pictures drawn in code: discs and thick strokes on a transparent image.
Image Blank(int width, int height) {
  Image img(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img.Clear(x, y);
  return img;
}

// Each pixel is tested by its centre, half a pixel in from its corner, so a disc round a
// whole-number centre comes out symmetrical.
void Disc(Image& img, double cx, double cy, double r, Color c) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) img.Set(x, y, c);
}

// Sets the pixels whose centre lies within r of the segment, which gives round ends and a width of
// 2r. The two end points must differ, because the projection divides by the squared length.
void Stroke(Image& img, double x0, double y0, double x1, double y1, double r, Color c) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      double px = x + 0.5, py = y + 0.5, dx = x1 - x0, dy = y1 - y0;
      // t tells how far along the segment the nearest point lies, held to its ends. For the first
      // stroke of Check, from (3, 9) to (7, 14), pixel (5, 11) gives (2.5 * 4 + 2.5 * 5) / 41 =
      // 0.55 and a distance of about 0.4, so it is set at r = 1.6.
      double t = std::clamp(((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      if (std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= r) img.Set(x, y, c);
    }
}

// Angles are degrees counter-clockwise from the right, with from <= to inside 0 to 360, so an arc
// that runs on past the rightmost point takes two calls.
void Arc(Image& img, double cx, double cy, double r, double width, double from, double to, Color c) {
  for (int y = 0; y < img.Height(); ++y)
    for (int x = 0; x < img.Width(); ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // y grows downwards in the image, hence -dy; atan2 answers -180 to 180, and the next line
      // moves the negative half up to 180 to 360.
      double angle = std::atan2(-dy, dx) * 180 / 3.14159265358979;
      if (angle < 0) angle += 360;
      if (std::abs(std::hypot(dx, dy) - r) <= width / 2 && angle >= from && angle <= to) img.Set(x, y, c);
    }
}

// A small glyph of pixel art, scaled by `scale`, in colour c at (x, y).
void Glyph(Image& img, std::initializer_list<std::string_view> rows, int x, int y, int scale, Color c) {
  int row = 0;
  // A blank leaves the pixels below as they are. Nothing is clipped here, so place and scale must
  // fit the image: 5 by 8 cells at scale 2 take 10 by 16 pixels.
  for (std::string_view r : rows) {
    for (int col = 0; col < static_cast<int>(r.size()); ++col)
      if (r[col] != ' ')
        for (int sy = 0; sy < scale; ++sy)
          for (int sx = 0; sx < scale; ++sx) img.Set(x + col * scale + sx, y + row * scale + sy, c);
    ++row;
  }
}

void QuestionMark(Image& img, int x, int y, int scale, Color c) {
  Glyph(img, {" ### ", "#   #", "    #", "   # ", "  #  ", "  #  ", "     ", "  #  "}, x, y, scale, c);
}

Image Check() {
  Image img = Blank(18, 18);
  Stroke(img, 3, 9, 7, 14, 1.6, kGreen);
  Stroke(img, 7, 14, 15, 3, 1.6, kGreen);
  return img;
}

Image Cross() {
  Image img = Blank(18, 18);
  Stroke(img, 4, 4, 14, 14, 1.7, kRed);
  Stroke(img, 14, 4, 4, 14, 1.7, kRed);
  return img;
}

Image Forbidden() {
  Image img = Blank(18, 18);
  Arc(img, 9, 9, 6.5, 2.6, 0, 360, kRed);
  Stroke(img, 4.5, 13.5, 13.5, 4.5, 1.3, kRed);
  return img;
}

Image Retry() {
  Image img = Blank(18, 18);
  // The arc leaves the upper right open, from 0 to 60 degrees, and the two strokes put the arrow
  // head there with its tip at (14, 4.5).
  Arc(img, 9, 9.5, 5.5, 2.4, 60, 360, kBlue);
  Stroke(img, 10, 1.5, 14, 4.5, 1.2, kBlue);
  Stroke(img, 14, 4.5, 10, 7.5, 1.2, kBlue);
  return img;
}

Image Help() {
  Image img = Blank(18, 18);
  QuestionMark(img, 4, 1, 2, kBlue);
  return img;
}

Image StopIcon() {
  Image img = Blank(32, 32);
  // The red disc covers all of the black one but a thin rim, so the larger disc has to come first.
  Disc(img, 16, 16, 15, kBlack);
  Disc(img, 16, 16, 14, kRed);
  Stroke(img, 10, 10, 22, 22, 2.2, kWhite);
  Stroke(img, 22, 10, 10, 22, 2.2, kWhite);
  return img;
}

Image QuestionIcon() {
  Image img = Blank(32, 32);
  Disc(img, 16, 15, 14, kBlack);
  Disc(img, 16, 15, 13, kWhite);
  Stroke(img, 8, 30, 11, 24, 1.5, kBlack);  // the bubble's tail
  QuestionMark(img, 11, 5, 2, kBlue);
  img.Set(15, 19, kBlue);
  return img;
}

Image ExclamationIcon() {
  Image img = Blank(32, 32);
  for (int y = 2; y < 31; ++y) {
    // The triangle widens from 0 at row 2 to 15 at row 30 on each side of the middle. At row 16
    // half is 7.5: distances up to 6.5 become yellow, 7.5 and 8.5 black, and the rest stays
    // transparent.
    double half = (y - 2) * 15.0 / 28;
    for (int x = 0; x < 32; ++x) {
      double d = std::abs(x + 0.5 - 16);
      if (d <= half + 1) img.Set(x, y, d > half - 0.5 || y == 30 ? kBlack : kYellow);
    }
  }
  img.Set(15, 30, kBlack);
  Glyph(img, {"##", "##", "##", "##", "##", "##", "  ", "##"}, 14, 10, 2, kBlack);
  return img;
}

Image InformationIcon() {
  Image img = Blank(32, 32);
  Disc(img, 16, 16, 15, kBlack);
  Disc(img, 16, 16, 14, kWhite);
  Glyph(img, {" ## ", " ## ", "    ", "### ", " ## ", " ## ", " ## ", " ## ", "####"}, 10, 6, 2, kBlue);
  return img;
}

}  // namespace

// Draws inside r, whose right and bottom are exclusive. The bottom and right lines come last, so
// the corners they share with the other two take the bottomRight colour.
void Edge(gdi::DeviceContext& dc, const gdi::Rect& r, bool sunken) {
  Color topLeft = sunken ? kShadow : kLight, bottomRight = sunken ? kLight : kShadow;
  Line(dc, r.left, r.top, r.right - 1, r.top, topLeft);
  Line(dc, r.left, r.top, r.left, r.bottom - 1, topLeft);
  Line(dc, r.left, r.bottom - 1, r.right, r.bottom - 1, bottomRight);
  Line(dc, r.right - 1, r.top, r.right - 1, r.bottom, bottomRight);
}

// Returns the area left for the content, which depends on isDefault but not on pressed. For {0, 0,
// 60, 30} it is {3, 3, 57, 27}, and {4, 4, 56, 26} with the default button's second frame.
gdi::Rect ButtonFace(gdi::DeviceContext& dc, const gdi::Rect& r, bool pressed, bool isDefault) {
  dc.SelectPen({kBlack, 1});
  dc.SelectBrush({kFace});
  dc.Rectangle(r);
  gdi::Rect inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (isDefault) {
    // The hollow brush draws the outline alone. This must happen before the calls of Line below,
    // which replace the black pen.
    dc.SelectBrush(gdi::brushes::kHollow);
    dc.Rectangle(inside);
    inside = {inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
  }
  if (pressed) {
    Line(dc, inside.left, inside.top, inside.right, inside.top, kShadow);
    Line(dc, inside.left, inside.top, inside.left, inside.bottom, kShadow);
  } else {
    Edge(dc, inside, false);
    Edge(dc, {inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1}, false);
  }
  return {inside.left + 2, inside.top + 2, inside.right - 2, inside.bottom - 2};
}

void FocusFrame(gdi::DeviceContext& dc, const gdi::Rect& r) {
  for (int x = r.left; x < r.right; x += 2) {
    dc.SetPixel(x, r.top, kBlack);
    dc.SetPixel(x, r.bottom - 1, kBlack);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    dc.SetPixel(r.left, y, kBlack);
    dc.SetPixel(r.right - 1, y, kBlack);
  }
}

// Measures with the font and draws in the text colour selected in dc, so both must be set first;
// index must lie inside line. LayOut in static.cpp computes the same rectangle for its repaints,
// so a change of place here has to be made there too.
void Underline(gdi::DeviceContext& dc, int x, int y, std::string_view line, std::size_t index) {
  int left = x + dc.TextExtent(line.substr(0, index)).width;
  int width = dc.TextExtent(line.substr(index, 1)).width;
  int base = y + dc.CurrentFont().Ascent() + 1;
  dc.FillRect({left, base, left + width, base + 1}, {dc.TextColor()});
}

int TextWithMnemonic(gdi::DeviceContext& dc, int x, int y, std::string_view title, bool prefix) {
  std::string shown = prefix ? WithoutMnemonic(title) : std::string(title);
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  dc.TextOut(x, y, shown);
  // The index is found in the raw title but counts shown characters, so it fits only while
  // WithoutMnemonic drops the same "&" as MnemonicIndex skips: "Save &as" gives 5 in "Save as".
  std::size_t mark = prefix ? MnemonicIndex(title) : std::string::npos;
  if (mark != std::string::npos) Underline(dc, x, y, shown, mark);
  return dc.TextExtent(shown).width;
}

// The mnemonic is compared with upper-cased letters, so it must be passed in upper case; the first
// match is underlined, and 0 or a letter not in the word underlines nothing.
void WordUnderlined(gdi::DeviceContext& dc, int x, int y, std::string_view word, char mnemonic) {
  dc.SetBackgroundMode(gdi::BackgroundMode::Transparent);
  dc.TextOut(x, y, word);
  if (!mnemonic) return;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (text::AnsiUpper(word[i]) == mnemonic) return Underline(dc, x, y, word, i);
}

bool IsStandardButton(int id) {
  return std::find(std::begin(kStandardButtonIds), std::end(kStandardButtonIds), id) != std::end(kStandardButtonIds);
}

// The pictures are drawn once, on the first call, and the references stay good until the program
// ends. An id without an entry makes at() throw.
const gdi::Image& BuiltInPicture(int id) {
  static const std::map<int, Image> pictures{{1, Check()},   {2, Cross()},     {4, Retry()},
                                             {6, Check()},   {7, Forbidden()}, {998, Help()}};
  return pictures.at(id);
}

// An installed picture goes before the built-in one, id by id. The reference to an installed one
// lasts only until ForgetSupportFiles.
const gdi::Image& StandardPicture(int id) {
  if (const gdi::Image* installed = InstalledButtonPicture(id)) return *installed;
  return BuiltInPicture(id);
}

std::string_view StandardWord(int id) {
  switch (id) {
    case 1: return "OK";
    case 2: return "Abbruch";
    case 4: return "Wiederholen";
    case 6: return "Ja";
    case 7: return "Nein";
    default: return "Hilfe";
  }
}

// Takes the icon bits alone, already masked from the style; 0 or an unknown value answers null,
// which means a box without an icon.
const gdi::Image* BuiltInBoxIcon(unsigned icon) {
  static const std::map<unsigned, Image> icons{{0x10, StopIcon()}, {0x20, QuestionIcon()},
                                               {0x30, ExclamationIcon()}, {0x40, InformationIcon()}};
  auto found = icons.find(icon);
  return found == icons.end() ? nullptr : &found->second;
}

const gdi::Image* BoxIcon(unsigned icon) {
  if (const gdi::Image* installed = InstalledBoxIcon(icon)) return installed;
  return BuiltInBoxIcon(icon);
}

// Answers at least one line, an empty one for an empty text. Each line is an unchanged piece of
// the text, in order; LayOut in static.cpp searches for the lines in the text to place the
// underline and relies on this.
std::vector<std::string> Wrap(const gdi::Font& font, std::string_view text, int width) {
  // What fits as it is stays one line: no part of it is wider than the whole.
  if (text.find_first_of("\r\n") == std::string_view::npos && font.TextWidth(text) <= width)
    return {std::string(text)};
  std::vector<std::string> lines;
  std::string line;
  bool any = false;  // the line has a word
  auto wordAt = [&](std::size_t& i) {
    std::string word;
    while (i < text.size() && text[i] != ' ' && text[i] != '\r' && text[i] != '\n') word += text[i++];
    return word;
  };
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      any = false;
      // "\r\n" counts as one break, while "\r" or "\n" alone is one each. A break at the very end
      // leaves an empty last line.
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (c == ' ') {
      line += ' ';
      ++i;
      continue;
    }
    std::string word = wordAt(i);
    // Without `any`, a first word wider than the width would push out an empty line before it; so
    // it stays whole and sticks out. With one unit per character and width 4, "aa bb" measures 5
    // and becomes "aa" and "bb", the blank between them dropped.
    if (any && font.TextWidth(line + word) > width) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
      line.clear();
    }
    line += word;
    any = true;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace tandor::user::internal::look

namespace tandor::user::internal {

// Finds the first single "&" and answers the place of the letter after it, with "&&" counted as
// one shown character: "A&&B&C" shows as "A&BC" and gives 3. An "&" at the very end marks nothing.
std::size_t MnemonicIndex(std::string_view title) {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < title.size(); ++i, ++shown) {
    if (title[i] != '&') continue;
    if (i + 1 >= title.size()) return std::string::npos;
    if (title[i + 1] != '&') return shown;
    ++i;
  }
  return std::string::npos;
}

}  // namespace tandor::user::internal
