/*
 * Writes the built-in button pictures, box icons and common dialog templates as line-based text
 * files, and reads such files back from the machine's Windows and system folders. The first lookup
 * reads both files into one shared cache, and later lookups answer pointers into it until
 * ForgetSupportFiles empties it. A file counts whole or not at all: one line that cannot be read
 * discards it, and the lookups then find nothing from it. Writer and parser of each format agree
 * on word order and word counts, so they have to change together.
 */
#include "platform/user/dialogs/support_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/internal.h"

namespace tandor::user {
namespace {

// The first line of a file must equal its header exactly, so a changed header makes the files
// already written unreadable.
constexpr std::string_view kPicturesHeader = "TANDOR-BWCC 1";
constexpr std::string_view kTemplatesHeader = "TANDOR-COMMDLG 1";
constexpr char kTransparent = '.';

// The 0x prefix is needed for reading back, as Number takes the base from it.
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// Always six digits, the length PictureParser demands of a colour.
std::string RgbHex(gdi::Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", gdi::Red(c), gdi::Green(c), gdi::Blue(c));
  return text;
}

// An empty text still becomes a word, "", which keeps the word counts the parsers check.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Words of a line: blank-separated, quoted texts as one word.
std::optional<std::vector<std::string>> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // word.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      // Steps over the closing quote; if the line ended before one came, the whole line is
      // refused.
      if (i++ >= line.size()) return std::nullopt;  // unterminated
    } else {
      while (i < line.size() && line[i] != ' ') word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

// The lines that carry something, without their line ends; nothing without the header.
std::optional<std::vector<std::string>> Lines(std::string_view file, std::string_view header) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(file)};
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    // Files with "\r\n" and with "\n" alone read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      // The header has to come before everything else, even blank lines and "#" comments.
      if (line != header) return std::nullopt;
      first = false;
      continue;
    }
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  // Still true only when the file had no line at all, so an empty file is refused like one with a
  // wrong header.
  if (first) return std::nullopt;
  return lines;
}

std::optional<long> Number(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  // Base 0 lets "0x10" read as 16 and "16" as the same, but also takes "010" as octal 8. Anything
  // left after the number refuses the word.
  long value = std::strtol(word.c_str(), &end, 0);
  if (*end) return std::nullopt;
  return value;
}

// --- pictures ---

std::string PictureText(std::string_view kind, unsigned id, const gdi::Image& image) {
  std::map<gdi::Color, char> letters;
  std::string rows;
  for (int y = 0; y < image.Height(); ++y) {
    std::string row;
    for (int x = 0; x < image.Width(); ++x) {
      if (!image.Opaque(x, y)) {
        row += kTransparent;
        continue;
      }
      // Each new colour gets the next letter from 'a', in the order the pixels first show it; a
      // colour seen before keeps its letter.
      auto [at, added] = letters.try_emplace(image.Get(x, y), static_cast<char>('a' + letters.size()));
      row += at->second;
    }
    rows += "row " + row + "\r\n";
  }
  std::string text = "picture " + std::string(kind) + " " + (kind == "icon" ? Hex(id) : std::to_string(id)) + " " +
                     std::to_string(image.Width()) + " " + std::to_string(image.Height()) + "\r\n";
  // The rows were collected first to learn the colours, but the colours are written before them,
  // as the parser needs the palette when it reads a row.
  for (const auto& [color, letter] : letters)
    text += std::string("color ") + letter + " " + RgbHex(color) + "\r\n";
  return text + rows + "end\r\n";
}

// Reads a file line by line. `row` is both the state and the number of rows read so far in the
// open picture, which is the last one in `pictures`.
struct PictureParser {
  std::vector<StyledPicture> pictures;
  std::map<char, gdi::Color> palette;
  int row = -1;  // -1: outside a picture

  // Needs at least one word. False refuses the file; a "picture" inside an open picture ends up
  // there too.
  bool Line(const std::vector<std::string>& w) {
    if (w[0] == "picture" && w.size() == 5 && row < 0) return Begin(w);
    if (row < 0) return false;
    StyledPicture& p = pictures.back();
    if (w[0] == "color" && w.size() == 3 && w[1].size() == 1 && w[2].size() == 6) {
      unsigned long rgb = std::strtoul(w[2].c_str(), nullptr, 16);
      // "D00000" splits into 208, 0 and 0.
      palette[w[1][0]] = gdi::Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
      return true;
    }
    // A row must be exactly as wide as the picture, and one more than its height is refused.
    if (w[0] == "row" && w.size() == 2 && static_cast<int>(w[1].size()) == p.image.Width() &&
        row < p.image.Height()) {
      for (int x = 0; x < p.image.Width(); ++x) {
        // Transparent pixels need no write, as Begin cleared the whole image.
        auto found = palette.find(w[1][x]);
        if (found != palette.end()) p.image.Set(x, row, found->second);
        else if (w[1][x] != kTransparent) return false;
      }
      ++row;
      return true;
    }
    // Closes the picture only when all its rows have come: one 18 high needs row to be 18.
    if (w[0] == "end" && row == p.image.Height()) {
      row = -1;
      return true;
    }
    return false;
  }

  // The size is checked, 1 to 64 each way, before it is narrowed to int and the image is made. The
  // palette starts empty because each picture gives out its letters anew.
  bool Begin(const std::vector<std::string>& w) {
    auto id = Number(w[2]), width = Number(w[3]), height = Number(w[4]);
    if ((w[1] != "button" && w[1] != "icon") || !id || !width || !height || *width < 1 || *height < 1 ||
        *width > 64 || *height > 64)
      return false;
    gdi::Image image(static_cast<int>(*width), static_cast<int>(*height));
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) image.Clear(x, y);
    pictures.push_back({w[1] == "icon", static_cast<unsigned>(*id), std::move(image)});
    palette.clear();
    row = 0;
    return true;
  }
};

// --- templates ---

constexpr std::pair<ControlKind, std::string_view> kKinds[] = {
    {ControlKind::PushButton, "button"}, {ControlKind::CheckBox, "check"}, {ControlKind::RadioButton, "radio"},
    {ControlKind::Static, "static"},     {ControlKind::Edit, "edit"},      {ControlKind::ListBox, "list"},
    {ControlKind::ComboBox, "combo"},    {ControlKind::GroupBox, "group"}, {ControlKind::Shade, "shade"},
    {ControlKind::Icon, "icon"},         {ControlKind::Bitmap, "bitmap"},  {ControlKind::Custom, "custom"},
};

// A kind missing from kKinds would be written as "static" and come back as one, so a new kind
// needs its entry there.
std::string_view KindName(ControlKind kind) {
  for (const auto& [k, name] : kKinds)
    if (k == kind) return name;
  return "static";
}

std::optional<ControlKind> KindNamed(std::string_view name) {
  for (const auto& [k, n] : kKinds)
    if (n == name) return k;
  return std::nullopt;
}

std::string Rect(const DialogRect& r) {
  return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
         std::to_string(r.height);
}

// Reads four words from `at` on without a check of its own, so the caller must have tested the
// word count first.
std::optional<DialogRect> RectOf(const std::vector<std::string>& w, std::size_t at) {
  auto x = Number(w[at]), y = Number(w[at + 1]), width = Number(w[at + 2]), height = Number(w[at + 3]);
  if (!x || !y || !width || !height) return std::nullopt;
  return DialogRect{static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*width), static_cast<int>(*height)};
}

std::string TemplateText(const DialogTemplate& d) {
  std::string text = "dialog " + Quoted(d.name) + " " + Quoted(d.caption) + " " + Rect(d.rect) + " " +
                     Hex(d.style) + " " + (d.font == DialogFont::Small ? "small" : "system") + "\r\n";
  for (const auto& c : d.controls)
    text += "control " + std::string(KindName(c.kind)) + " " + std::to_string(c.id) + " " + Rect(c.rect) + " " +
            Hex(c.flags) + " " + std::to_string(c.limit) + " " + Quoted(c.className) + " " + Quoted(c.text) + "\r\n";
  return text + "end\r\n";
}

// `inside` belongs to the caller and lasts from a "dialog" line to its "end"; controls go to the
// last dialog. The counts 9 and 11 include the leading word and are those TemplateText writes.
bool TemplateLine(const std::vector<std::string>& w, std::vector<DialogTemplate>& dialogs, bool& inside) {
  if (w[0] == "dialog" && w.size() == 9 && !inside) {
    auto rect = RectOf(w, 3);
    auto style = Number(w[7]);
    if (!rect || !style || (w[8] != "system" && w[8] != "small")) return false;
    dialogs.push_back({w[1], w[2], *rect, static_cast<std::uint32_t>(*style), {},
                       w[8] == "small" ? DialogFont::Small : DialogFont::System});
    return inside = true;
  }
  if (!inside) return false;
  if (w[0] == "end" && w.size() == 1) {
    inside = false;
    return true;
  }
  if (w[0] != "control" || w.size() != 11) return false;
  auto kind = KindNamed(w[1]);
  auto id = Number(w[2]), flags = Number(w[7]), limit = Number(w[8]);
  auto rect = RectOf(w, 3);
  if (!kind || !id || !flags || !limit || !rect) return false;
  // The fields follow the order of the control's struct, not of the file: the text, word 10, comes
  // before the rectangle, and the class name, word 9, comes last.
  dialogs.back().controls.push_back({*kind, static_cast<int>(*id), w[10], *rect, static_cast<std::uint32_t>(*flags),
                                     static_cast<int>(*limit), w[9]});
  return true;
}

// --- the installed files ---

std::optional<std::string> ReadInstalled(const machine::Machine& m, std::string_view name, bool systemFirst) {
  // The first folder whose file can be opened decides; its contents are not checked here, so a
  // refused file does not lead on to the other folder.
  for (const std::string& folder : systemFirst ? std::vector{m.systemDir, m.windowsDir}
                                               : std::vector{m.windowsDir, m.systemDir}) {
    auto host = dos::HostPath(folder + "\\" + std::string(name));
    if (!host) continue;
    std::ifstream in(*host, std::ios::binary);
    if (!in) continue;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }
  return std::nullopt;
}

struct Installed {
  std::map<int, gdi::Image> buttons;
  std::map<unsigned, gdi::Image> icons;
  std::vector<DialogTemplate> dialogs;
};

std::unique_ptr<Installed>& Cache() {
  static std::unique_ptr<Installed> cache;
  return cache;
}

// Without a machine (a test of the dialogs alone) only the built-in contents serve; none
// is made for it.
const Installed& Read() {
  // Answered while no machine is loaded, but not put into the cache, so that a machine loaded
  // later still has its files read.
  static const Installed none;
  auto& cache = Cache();
  if (cache) return *cache;
  const machine::Machine* m = machine::Loaded();
  if (!m) return none;
  // Set before the files are looked for, so a missing or refused file is remembered as empty and
  // not tried again at each lookup.
  cache = std::make_unique<Installed>();
  // If an id comes twice in the file, the later picture replaces the earlier.
  if (auto file = ReadInstalled(*m, "BWCC.DLL", false))
    if (auto pictures = ParseStyledControlsFile(*file))
      for (auto& p : *pictures) (p.icon ? cache->icons[p.id] : cache->buttons[static_cast<int>(p.id)]) = p.image;
  if (auto file = ReadInstalled(*m, "COMMDLG.DLL", true))
    if (auto dialogs = ParseCommonDialogsFile(*file)) cache->dialogs = std::move(*dialogs);
  return *cache;
}

}  // namespace

// Takes the built-in pictures and not those in use, so the result does not depend on what is
// installed. Each listed id needs a built-in picture: a missing button throws, and a missing icon
// would be a null pointer here.
std::string StyledControlsFile() {
  std::string text = std::string(kPicturesHeader) + "\r\n";
  for (int id : internal::look::kStandardButtonIds)
    text += PictureText("button", static_cast<unsigned>(id), internal::look::BuiltInPicture(id));
  for (unsigned icon : internal::look::kBoxIconStyles)
    text += PictureText("icon", icon, *internal::look::BuiltInBoxIcon(icon));
  return text;
}

std::string CommonDialogsFile() {
  std::string text = std::string(kTemplatesHeader) + "\r\n";
  for (const auto& dialog : internal::BuiltInCommonDialogs()) text += TemplateText(dialog);
  return text;
}

std::optional<std::vector<StyledPicture>> ParseStyledControlsFile(std::string_view ansi) {
  auto lines = Lines(ansi, kPicturesHeader);
  if (!lines) return std::nullopt;
  PictureParser parser;
  for (const auto& line : *lines) {
    auto words = Words(line);
    if (!words || words->empty() || !parser.Line(*words)) return std::nullopt;
  }
  // A picture without its "end" refuses the file. A file with nothing but the header is valid and
  // gives an empty list.
  if (parser.row >= 0) return std::nullopt;
  return parser.pictures;
}

std::optional<std::vector<DialogTemplate>> ParseCommonDialogsFile(std::string_view ansi) {
  auto lines = Lines(ansi, kTemplatesHeader);
  if (!lines) return std::nullopt;
  std::vector<DialogTemplate> dialogs;
  bool inside = false;
  for (const auto& line : *lines) {
    auto words = Words(line);
    if (!words || words->empty() || !TemplateLine(*words, dialogs, inside)) return std::nullopt;
  }
  if (inside) return std::nullopt;
  return dialogs;
}

// Null for an id the file does not have, so a file with only some of the pictures leaves the
// built-in ones for the rest.
const gdi::Image* InstalledButtonPicture(int id) {
  const auto& buttons = Read().buttons;
  auto found = buttons.find(id);
  return found == buttons.end() ? nullptr : &found->second;
}

const gdi::Image* InstalledBoxIcon(unsigned icon) {
  const auto& icons = Read().icons;
  auto found = icons.find(icon);
  return found == icons.end() ? nullptr : &found->second;
}

// Names match without regard to case. Of two dialogs with one name the first is found, unlike the
// pictures, where the last one wins.
const DialogTemplate* InstalledCommonDialog(std::string_view name) {
  for (const auto& dialog : Read().dialogs)
    if (text::AnsiUpper(dialog.name) == text::AnsiUpper(name)) return &dialog;
  return nullptr;
}

// The next lookup reads the files again, which is needed after they or the machine change.
// Pointers and references to installed pictures and dialogs, also those from StandardPicture and
// BoxIcon, must not be used after this.
void ForgetSupportFiles() { Cache().reset(); }

}  // namespace tandor::user
