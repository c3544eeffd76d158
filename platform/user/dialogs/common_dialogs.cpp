// The colour chooser and the file-open dialog, both dialogs of this layer built from
// templates of their own, with German texts.
#include "platform/user/dialogs/common_dialogs.h"

#include <algorithm>
#include <map>

#include "platform/dos/dos.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/dialogs/support_files.h"
#include "platform/user/message_loop.h"

namespace tandor::user {
namespace {

using namespace text::literals;
namespace look = internal::look;

// --- a grid of colour fields, the chooser's own control ---

constexpr const char* kColorGridClass = "colorgrid";

// Runs two modal dialogs, each through DialogBox with a lambda that works on a session struct on
// the caller's stack. The colour chooser is built around a grid window whose state lies in a map
// keyed by window handle: a click stores the selection and sends a command to the dialog,
// ColorCommand turns it into the session's current colour, and ShowCurrent brings preview, fields
// and marks back in line. The file dialog keeps a directory and patterns; EnterDirectory checks a
// path before taking it over, and FillLists shows the result. Both write to the caller's request
// on acceptance, so Cancel leaves it untouched.
struct Grid {
  std::vector<gdi::Color> colors;
  // Cell divides by this, so it must stay above 0; the default of 1 covers messages that arrive
  // before SetGrid.
  int columns = 1;
  // Index into colors, or -1 for none.
  int selection = -1;
};

// Entries come into being on first access through operator[] and go when GridProc sees kDestroy.
// References into the map stay valid while other grids are added.
std::map<std::uint32_t, Grid>& Grids() {
  static std::map<std::uint32_t, Grid> grids;
  return grids;
}

// The row count is rounded up: 48 colours in 8 columns give (48 + 7) / 8 = 6 rows, and index 10
// lies in column 2 of row 1. An empty grid counts as one row, which avoids a division by zero.
// Pixels left over by the integer divisions stay unused at the right and bottom.
gdi::Rect Cell(WindowHandle w, const Grid& g, int index) {
  gdi::Rect r = GetClientRect(w);
  int rows = std::max(1, (static_cast<int>(g.colors.size()) + g.columns - 1) / g.columns);
  int width = r.Width() / g.columns, height = r.Height() / rows;
  int x = (index % g.columns) * width, y = (index / g.columns) * height;
  return {x, y, x + width, y + height};
}

LResult GridProc(WindowHandle w, MessageId id, WParam wp, LParam lp) {
  Grid& g = Grids()[w.value];
  switch (id) {
    case msg::kDestroy:
      // This leaves g dangling, so the case returns at once.
      Grids().erase(w.value);
      return 0;
    case msg::kPaint: {
      PaintSession s = BeginPaint(w);
      for (int i = 0; i < static_cast<int>(g.colors.size()); ++i) {
        gdi::Rect c = Cell(w, g, i);
        // The field is inset by 2 pixels to leave a ring for the marks: the selection frame runs
        // on the cell's edge, the focus frame 1 pixel inside it.
        gdi::Rect field{c.left + 2, c.top + 2, c.right - 2, c.bottom - 2};
        s.dc.FillRect(field, {g.colors[i]});
        look::Edge(s.dc, field, true);
        if (i == g.selection) {
          s.dc.SelectPen({gdi::colors::kBlack, 1});
          // The hollow brush keeps Rectangle from painting over the colour field just drawn.
          s.dc.SelectBrush(gdi::brushes::kHollow);
          s.dc.Rectangle(c);
          if (GetFocus() == w) look::FocusFrame(s.dc, {c.left + 1, c.top + 1, c.right - 1, c.bottom - 1});
        }
      }
      EndPaint(w, s);
      return 0;
    }
    case msg::kLButtonDown:
      for (int i = 0; i < static_cast<int>(g.colors.size()); ++i)
        if (Cell(w, g, i).Contains(UnpackPoint(lp))) {
          SetFocus(w);
          // The selection must be stored before the command is sent, because ColorCommand reads it
          // from the grid; the message itself carries just the control id.
          g.selection = i;
          InvalidateRect(w, nullptr, true);
          SendMessage(GetParent(w), msg::kCommand, CommandWParam(GetControlId(w)), CommandLParam(w, notify::kClicked));
        }
      return 0;
    case msg::kSetFocus:
    case msg::kKillFocus:
      // The focus frame depends on GetFocus at paint time, so gaining or losing the focus needs a
      // repaint.
      InvalidateRect(w, nullptr, true);
      return 0;
    default:
      return DefWindowProc(w, id, wp, lp);
  }
}

// Replaces colours and columns but keeps the selection, so a caller that changes the colours has
// to set the mark afterwards, as ShowCurrent does for the custom grid.
void SetGrid(WindowHandle w, std::vector<gdi::Color> colors, int columns) {
  Grid& g = Grids()[w.value];
  g.colors = std::move(colors);
  g.columns = columns;
  InvalidateRect(w, nullptr, true);
}

// Sends no command to the parent, unlike a click, so ShowCurrent can call it while a grid's
// command is still being handled. An index of -1 clears the mark.
void SelectInGrid(WindowHandle w, int index) {
  Grids()[w.value].selection = index;
  InvalidateRect(w, nullptr, true);
}

// --- the colour chooser ---

enum ColorIds { kBasic = 720, kCustom = 721, kPreview = 722, kRed = 723, kGreen = 724, kBlue = 725, kAdd = 726 };

// Blue changes fastest and red slowest, so a colour's index is 16 * red step + 4 * green step +
// blue step. Rgb(128, 0, 192) gets 16 + 0 + 2 = 18; shown in 8 columns, each red level fills two
// rows.
std::vector<gdi::Color> BasicColors() {
  std::vector<gdi::Color> colors;
  const int levels[] = {0, 128, 192, 255};
  for (int r : {0, 128, 255})
    for (int g : levels)
      for (int b : levels) colors.push_back(gdi::Rgb(r, g, b));
  return colors;  // 3 x 4 x 4 = 48
}

// The Custom kind makes the dialog manager take the window class from className, so
// RegisterGridClass must have run before the dialog is made.
ControlTemplate ColorGrid(int id, DialogRect r) {
  ControlTemplate c;
  c.kind = ControlKind::Custom;
  c.className = kColorGridClass;
  c.id = id;
  c.rect = r;
  c.flags = kTabStop;
  return c;
}

// Texts with umlauts go through _ansi because the controls take ANSI text. Button 2 has no case in
// ColorCommand: the dialog manager ends the dialog with 2 for it, which ChooseColor reports as
// false.
DialogTemplate ColorTemplate() {
  return {kColorDialogName, std::string("Farbe"_ansi), {20, 20, 232, 172}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "&Grundfarben:", {6, 4, 120, 9}),
      ColorGrid(kBasic, {6, 14, 136, 78}),
      Static(-1, "&Eigene Farben:", {6, 96, 120, 9}),
      ColorGrid(kCustom, {6, 106, 136, 26}),
      Static(-1, "Auswahl:", {150, 4, 76, 9}),
      ColorGrid(kPreview, {150, 14, 76, 30}),
      Static(-1, "&Rot:", {150, 52, 34, 9}),
      Edit(kRed, {186, 50, 38, 12}, kTabStop, 3),
      Static(-1, std::string("Gr&ün:"_ansi), {150, 66, 34, 9}),
      Edit(kGreen, {186, 64, 38, 12}, kTabStop, 3),
      Static(-1, "&Blau:", {150, 80, 34, 9}),
      Edit(kBlue, {186, 78, 38, 12}, kTabStop, 3),
      Button(kAdd, std::string("&Hinzufügen"_ansi), {150, 106, 76, 16}, kTabStop | kPlain),
      Shade({6, 138, 220, 2}),
      Button(1, "&OK", {40, 146, 66, 20}, kTabStop | kGroup | kDefault),
      Button(2, "&Abbruch", {126, 146, 66, 20}, kTabStop),
  }};
}

struct ColorSession {
  ChooseColorRequest& request;
  // A working copy of the caller's colours, written back on OK. Its size matches the wrap at 16 in
  // ColorCommand.
  std::array<gdi::Color, 16> custom{};
  gdi::Color current = gdi::colors::kBlack;
  // The slot the next kAdd overwrites, from 0 to 15; clicking a custom field moves it there.
  int nextCustom = 0;
  bool filling = false;  // our own edit texts, not the user's
};

// Characters other than digits are skipped, an empty field counts as 0 and large numbers are
// capped: "1a2" gives 12, "300" gives 255. The built-in template's limit of three characters keeps
// the sum at 999 or below before the cap.
int ComponentOf(WindowHandle dialog, int id) {
  std::string digits = GetDlgItemText(dialog, id);
  int value = 0;
  for (char c : digits)
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  return std::min(value, 255);
}

// Pass edits as false when the change came from typing: rewriting the fields would disturb the
// user's input, for instance turn a field just emptied into "0".
void ShowCurrent(WindowHandle dialog, ColorSession& s, bool edits) {
  SetGrid(GetDlgItem(dialog, kPreview), {s.current}, 1);
  if (edits) {
    // Between these calls the fields hold a mix of new and old components. The flag makes
    // ColorCommand ignore change notifications meanwhile, which would otherwise overwrite
    // s.current with that mix.
    s.filling = true;
    SetDlgItemText(dialog, kRed, std::to_string(gdi::Red(s.current)));
    SetDlgItemText(dialog, kGreen, std::to_string(gdi::Green(s.current)));
    SetDlgItemText(dialog, kBlue, std::to_string(gdi::Blue(s.current)));
    s.filling = false;
  }
  std::vector<gdi::Color> basic = BasicColors();
  // At most one of the two grids shows a mark, and the basic one wins. If a custom field holds
  // Rgb(255, 0, 0), clicking it marks basic index 32 and clears the custom mark. Among equal
  // custom colours the first is marked.
  auto inBasic = std::find(basic.begin(), basic.end(), s.current);
  auto inCustom = std::find(s.custom.begin(), s.custom.end(), s.current);
  SelectInGrid(GetDlgItem(dialog, kBasic), inBasic == basic.end() ? -1 : static_cast<int>(inBasic - basic.begin()));
  SelectInGrid(GetDlgItem(dialog, kCustom),
               inBasic == basic.end() && inCustom != s.custom.end() ? static_cast<int>(inCustom - s.custom.begin()) : -1);
}

// Returns true for what it handled; false hands the command on to the dialog manager's default
// treatment, which is how Cancel works.
bool ColorCommand(WindowHandle dialog, ColorSession& s, int id, int code) {
  switch (id) {
    case kBasic:
    case kCustom: {
      const Grid& g = Grids()[GetDlgItem(dialog, id).value];
      // Guards the index below against a command that arrives while nothing is selected.
      if (g.selection < 0) return true;
      s.current = g.colors[g.selection];
      // g refers to the live grid, and ShowCurrent may move or clear its selection, so colour and
      // slot must both be read before that call.
      if (id == kCustom) s.nextCustom = g.selection;
      ShowCurrent(dialog, s, true);
      return true;
    }
    case kRed:
    case kGreen:
    case kBlue:
      if (code == notify::kChange && !s.filling) {
        // All three fields are read again whichever one changed, so the colour is complete each
        // time.
        s.current = gdi::Rgb(ComponentOf(dialog, kRed), ComponentOf(dialog, kGreen), ComponentOf(dialog, kBlue));
        ShowCurrent(dialog, s, false);
      }
      return true;
    case kAdd:
      s.custom[s.nextCustom] = s.current;
      // Repeated adding walks through the slots and wraps: after a click on slot 14, three
      // additions fill 14, 15 and 0.
      s.nextCustom = (s.nextCustom + 1) % 16;
      SetGrid(GetDlgItem(dialog, kCustom), {s.custom.begin(), s.custom.end()}, 8);
      ShowCurrent(dialog, s, false);
      return true;
    case 1:
      // The request is written here alone. Custom colours added before a Cancel are therefore lost
      // with the session.
      s.request.color = s.current;
      if (s.request.customColors) *s.request.customColors = s.custom;
      EndDialog(dialog, 1);
      return true;
    default:
      return false;
  }
}

// The flag keeps later calls of ChooseColor from registering the class again.
void RegisterGridClass() {
  static bool done = false;
  if (!done) RegisterWindowClass({kColorGridClass, 0, GridProc, gdi::brushes::kLightGrey, "", ""});
  done = true;
}

// --- the file-open dialog ---

enum OpenIds { kName = 1152, kFiles = 1120, kDirectories = 1121, kPath = 1088, kTypes = 1136, kDrives = 1137 };

// A label's mnemonic goes to the next child that takes the focus, so the order of entries matters:
// "&Verzeichnisse" passes over the static kPath and reaches the directory list. kNoPrefix lets a
// "&" in a directory name show as it is.
DialogTemplate OpenTemplate() {
  return {kOpenDialogName, std::string("Datei öffnen"_ansi), {20, 20, 264, 136}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, "Datei&name:", {6, 6, 76, 9}),
      Edit(kName, {6, 16, 90, 12}, kTabStop | kAutoScroll, 128),
      ListBox(kFiles, {6, 32, 90, 68}, kTabStop | kNotify | kSorted),
      Static(-1, "&Verzeichnisse:", {110, 6, 92, 9}),
      Static(kPath, "", {110, 18, 92, 9}, kNoPrefix),
      ListBox(kDirectories, {110, 32, 92, 68}, kTabStop | kNotify),
      Static(-1, "Dateiforma&t:", {6, 104, 90, 9}),
      ComboBox(kTypes, {6, 114, 90, 36}),
      Static(-1, "&Laufwerke:", {110, 104, 92, 9}),
      ComboBox(kDrives, {110, 114, 92, 68}),
      Button(1, "&OK", {210, 16, 48, 20}, kTabStop | kGroup | kDefault),
      Button(2, "&Abbruch", {210, 40, 48, 20}, kTabStop),
  }};
}

// The patterns start as the request's filter and change when the user types a wildcard; the
// request's own filter text stays as it was.
struct OpenSession {
  OpenFileRequest& request;
  std::string directory;  // DOS path without a final "\" except for a root
  std::string patterns;   // ';'-separated
};

// Spaces are dropped wherever they stand and empty parts are skipped: "*.pif; *.bat;;" gives
// "*.pif" and "*.bat". The last part has no ";" behind it and is added after the loop.
std::vector<std::string> SplitPatterns(std::string_view patterns) {
  std::vector<std::string> out;
  std::string one;
  for (char c : patterns) {
    if (c == ';') {
      if (!one.empty()) out.push_back(one);
      one.clear();
    } else if (c != ' ') {
      one += c;
    }
  }
  if (!one.empty()) out.push_back(one);
  return out;
}

// A root already ends in a backslash, so "c:\" and "*.*" give "c:\*.*", while "c:\dos" gets the
// separator added.
std::string Join(const std::string& directory, std::string_view name) {
  return directory + (directory.ends_with('\\') ? "" : "\\") + std::string(name);
}

// Rebuilds both lists, the path line and the drive selection from the session, so call it after
// any change of directory or patterns.
void FillLists(WindowHandle dialog, OpenSession& s) {
  WindowHandle files = GetDlgItem(dialog, kFiles), dirs = GetDlgItem(dialog, kDirectories);
  ListClear(files);
  ListClear(dirs);
  // One search state serves all searches in turn; each loop runs its search to the end before the
  // next FindFirst reuses it.
  dos::FindData found;
  // A file can match several patterns, as command.com does with "*.com;c*.*". The ListFind test
  // keeps it from being listed twice.
  for (const std::string& pattern : SplitPatterns(s.patterns))
    for (int e = dos::FindFirst(Join(s.directory, pattern), dos::kReadOnly, found); e == dos::kOk;
         e = dos::FindNext(found))
      if (!(found.attr & dos::kDirectory) && ListFind(files, text::AnsiLower(found.name)) < 0)
        ListAdd(files, text::AnsiLower(found.name));
  // A DOS search with the directory attribute returns plain files as well, hence the attribute
  // test. ".." stays in the list as the way up; the brackets are cut off again in OpenCommand.
  for (int e = dos::FindFirst(Join(s.directory, "*.*"), dos::kDirectory, found); e == dos::kOk;
       e = dos::FindNext(found))
    if ((found.attr & dos::kDirectory) && found.name != ".") ListAdd(dirs, "[" + text::AnsiLower(found.name) + "]");
  SetDlgItemText(dialog, kPath, text::AnsiLower(s.directory));
  WindowHandle drives = GetDlgItem(dialog, kDrives);
  // The first two characters, such as "c:", match the entries made by FillDrives. ListSelect does
  // not notify, so ChooseDrive is not started from here.
  ListSelect(drives, ListFind(drives, text::AnsiLower(s.directory.substr(0, 2))));
}

// Changes the session and the lists after all checks have passed; on false everything stays as it
// was. The path may be a view of s.directory itself, so it must not be used once that string is
// assigned.
bool EnterDirectory(WindowHandle dialog, OpenSession& s, std::string_view path) {
  dos::ResolvedPath resolved;
  if (dos::ResolvePath(path, resolved) != dos::kOk) return false;
  dos::FindData found;
  // A root such as "C:\" has three characters and no directory entry that FindFirst could find, so
  // the drive is asked for a medium instead.
  bool root = resolved.dosPath.size() <= 3;
  if (!root && (dos::FindFirst(resolved.dosPath, dos::kDirectory, found) != dos::kOk || !(found.attr & dos::kDirectory)))
    return false;
  if (root && !dos::DriveHasMedium(resolved.drive)) return false;
  s.directory = resolved.dosPath;
  FillLists(dialog, s);
  return true;
}

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

void NotFound(WindowHandle dialog, std::string_view name) {
  std::string text = std::string(name) +
                     std::string("\rDatei nicht gefunden.\rÜberprüfen Sie, ob der richtige Dateiname angegeben wurde."_ansi);
  MessageBox(dialog, text, std::string("Datei öffnen"_ansi), mb::kIconExclamation);
}

// OK or a double-click: a pattern filters, a directory is entered, a file ends the dialog.
void Accept(WindowHandle dialog, OpenSession& s) {
  // The name field is the sole input, also for a double-click in the file list.
  std::string name = GetDlgItemText(dialog, kName);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return;
  // A name with a drive or a leading backslash is used as typed; others are taken relative to the
  // shown directory, so "a.pif" in c:\dos becomes c:\dos\a.pif. The size test protects name[1].
  std::string path = name.size() > 1 && (name[1] == ':' || name[0] == '\\') ? name : Join(s.directory, name);
  if (HasWildcard(name)) {
    // Path always holds a backslash or colon here, so the search succeeds. "c:\dos\*.exe" splits
    // into "c:\dos" and "*.exe"; in "c:\*.exe" the three characters of the root keep their
    // backslash.
    std::size_t slash = path.find_last_of("\\:");
    std::string directory = path.substr(0, slash + 1);
    if (directory.size() > 3 && directory.back() == '\\') directory.pop_back();
    if (!EnterDirectory(dialog, s, directory)) return NotFound(dialog, name);
    // The new patterns are taken over once the directory is accepted, so a wrong path keeps the
    // old filter. EnterDirectory has listed with the old patterns, hence the second FillLists.
    s.patterns = path.substr(slash + 1);
    FillLists(dialog, s);
    return;
  }
  // Directories are tried before files; entering one puts the patterns back into the name field
  // instead of ending the dialog.
  if (EnterDirectory(dialog, s, path)) {
    SetDlgItemText(dialog, kName, s.patterns);
    return;
  }
  dos::ResolvedPath resolved;
  dos::FindData found;
  // Hidden and system files are accepted when typed, although FillLists does not ask for them.
  bool exists = dos::ResolvePath(path, resolved) == dos::kOk &&
                dos::FindFirst(resolved.dosPath, dos::kReadOnly | dos::kHidden | dos::kSystem, found) == dos::kOk;
  if (!exists && s.request.fileMustExist) return NotFound(dialog, name);
  s.request.file = resolved.dosPath;
  EndDialog(dialog, 1);
}

// The lower-case "a:" form is what FillLists looks for when it selects the current drive.
void FillDrives(WindowHandle dialog) {
  WindowHandle drives = GetDlgItem(dialog, kDrives);
  for (int d = 0; d < 26; ++d)
    if (dos::DriveExists(d)) ListAdd(drives, std::string(1, static_cast<char>('a' + d)) + ":");
}

void ChooseDrive(WindowHandle dialog, OpenSession& s) {
  std::string drive = ListText(GetDlgItem(dialog, kDrives), ListSelection(GetDlgItem(dialog, kDrives)));
  std::string directory;
  // Drives count from 1 for A here, so "c:" gives 3; an empty selection text falls back to C.
  int number = text::AnsiUpper(drive.empty() ? 'C' : drive[0]) - 'A' + 1;
  // A drive opens at its own DOS current directory. If that fails, s.directory is unchanged and
  // FillLists moves the drive selection back.
  if (dos::GetCurrentDirectory(number, directory) != dos::kOk || !EnterDirectory(dialog, s, directory)) {
    MessageBox(dialog, "Das Laufwerk ist nicht bereit.", std::string("Datei öffnen"_ansi), mb::kIconExclamation);
    FillLists(dialog, s);  // back to the drive shown before
  }
}

bool OpenCommand(WindowHandle dialog, OpenSession& s, int id, int code) {
  switch (id) {
    case 1:
      Accept(dialog, s);
      return true;
    case kFiles: {
      WindowHandle files = GetDlgItem(dialog, kFiles);
      // Accept reads the name field and not the list, so a double-click relies on the selection
      // change having copied the name first.
      if (code == notify::kSelectionChange) SetDlgItemText(dialog, kName, ListText(files, ListSelection(files)));
      if (code == notify::kDoubleClick) Accept(dialog, s);
      return true;
    }
    case kDirectories:
      if (code == notify::kDoubleClick) {
        WindowHandle dirs = GetDlgItem(dialog, kDirectories);
        std::string entry = ListText(dirs, ListSelection(dirs));
        // Cuts off the brackets: "[dos]" becomes "dos". The size test drops an empty text, for
        // which the length would wrap around. "[..]" is joined like any name and left to
        // ResolvePath.
        if (entry.size() > 2) EnterDirectory(dialog, s, Join(s.directory, entry.substr(1, entry.size() - 2)));
      }
      return true;
    case kDrives:
      if (code == notify::kSelectionChange) ChooseDrive(dialog, s);
      return true;
    default:
      return false;
  }
}

// The installed COMMDLG.DLL's template, else the built-in one.
DialogTemplate Installed(DialogTemplate builtIn) {
  // The dialog procedures find controls by the ids of the enums above, so an installed template
  // has to use the same ones.
  if (const DialogTemplate* installed = InstalledCommonDialog(builtIn.name)) return *installed;
  return builtIn;
}

}  // namespace

namespace internal {
std::vector<DialogTemplate> BuiltInCommonDialogs() { return {ColorTemplate(), OpenTemplate()}; }
}  // namespace internal

// True means OK; a Cancel (2) or a dialog that could not be made (-1) gives false. The lambda may
// hold the session by reference because DialogBox returns after the dialog window is gone.
bool ChooseColor(ChooseColorRequest& request) {
  // Must come before DialogBox, which creates the grid windows of this class.
  RegisterGridClass();
  ColorSession s{request};
  if (request.customColors) s.custom = *request.customColors;
  if (request.preselect) s.current = request.color;
  auto proc = [&s](WindowHandle dialog, MessageId id, WParam w, LParam l) {
    if (id == msg::kInitDialog) {
      SetGrid(GetDlgItem(dialog, kBasic), BasicColors(), 8);
      SetGrid(GetDlgItem(dialog, kCustom), {s.custom.begin(), s.custom.end()}, 8);
      ShowCurrent(dialog, s, true);
      return true;
    }
    return id == msg::kCommand && ColorCommand(dialog, s, CommandId(w), CommandNotification(l));
  };
  return DialogBox(Installed(ColorTemplate()), request.owner, proc) == 1;
}

bool GetOpenFileName(OpenFileRequest& request) {
  // Directory and patterns are copies, so browsing leaves the request alone; Accept writes its
  // file member.
  OpenSession s{request, request.initialDirectory, request.filterPatterns};
  if (s.directory.empty()) static_cast<void>(dos::GetCurrentDirectory(0, s.directory));  // cannot fail
  auto proc = [&s](WindowHandle dialog, MessageId id, WParam w, LParam l) {
    if (id == msg::kInitDialog) {
      // A single entry that displays the filter; OpenCommand does not react to this box.
      ListAdd(GetDlgItem(dialog, kTypes), s.request.filterDescription + " (" + s.request.filterPatterns + ")");
      ListSelect(GetDlgItem(dialog, kTypes), 0);
      // The drives must be listed before EnterDirectory, whose FillLists selects the current one
      // among them.
      FillDrives(dialog);
      SetDlgItemText(dialog, kName, s.patterns);
      // If the start directory cannot be entered, the lists are still filled from it, so the path
      // line shows it and the user can pick another drive.
      if (!EnterDirectory(dialog, s, s.directory)) FillLists(dialog, s);
      return true;
    }
    return id == msg::kCommand && OpenCommand(dialog, s, CommandId(w), CommandNotification(l));
  };
  return DialogBox(Installed(OpenTemplate()), request.owner, proc) == 1;
}

}  // namespace tandor::user
