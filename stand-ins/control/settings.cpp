/*
 * Turns a machine description into German display lines. SettingsLines puts the six general lines
 * first and then one for each drive present; the helpers build a line or a part of one, with
 * DriveLine joining type, label, capacity and root. No state is kept, so each call shows the
 * machine as it is passed in.
 */
#include "stand-ins/control/settings.h"

#include "platform/text/text.h"

namespace tandor::control {
namespace {

using namespace text::literals;

std::string Ansi(std::string_view ansi) { return std::string(ansi); }

std::string Version(const machine::Machine& m) {
  std::string minor = std::to_string(m.versionMinor);
  // Pads the minor version to two digits: 3 and 1 read "3.01", while 3 and 10 read "3.10".
  if (minor.size() < 2) minor = "0" + minor;
  return "Windows-Version: " + std::to_string(m.versionMajor) + "." + minor;
}

std::string Mode(machine::WindowsMode mode) {
  switch (mode) {
    case machine::WindowsMode::Real: return "Betriebsart: Real-Modus";
    case machine::WindowsMode::Standard: return "Betriebsart: Standard-Modus";
    case machine::WindowsMode::Enhanced: return Ansi("Betriebsart: Erweiterter Modus für 386-PC"_ansi);
  }
  // Reached only by a value outside the enumerators; the line is then empty.
  return {};
}

std::string Processor(int cpu) {
  // 386 reads "80386"; 0 means that the processor is not known.
  return "Prozessor: " + (cpu ? "80" + std::to_string(cpu) : std::string("unbekannt"));
}

std::string Pair(std::string_view what, int a, int b) {
  return std::string(what) + std::to_string(a) + Ansi(" × "_ansi) + std::to_string(b);
}

std::string TypeName(machine::DriveType type) {
  switch (type) {
    case machine::DriveType::Removable: return "Diskettenlaufwerk";
    case machine::DriveType::Fixed: return "Festplatte";
    case machine::DriveType::Remote: return "Netzlaufwerk";
  }
  return {};
}

std::string Capacity(const machine::Drive& d) {
  if (!d.capacity) return Ansi("Größe vom Host"_ansi);
  // Whole kilobytes, rounded down: 1474560 bytes read "1440 KB".
  return std::to_string(*d.capacity / 1024) + " KB";
}

// Inside the machine folder the root reads as machine.ini writes it.
std::string Root(const machine::Machine& m, const machine::Drive& d) {
  // Compares the paths as text, without touching the disk. With the folder "/m", the root "/m/c"
  // reads "c"; "/x/c" would become "../x/c" and is therefore shown in full.
  auto relative = d.root.lexically_relative(m.folder);
  bool inside = !relative.empty() && *relative.begin() != "..";
  return text::Utf8ToAnsi((inside ? relative : d.root).generic_string());
}

std::string DriveLine(const machine::Machine& m, const machine::Drive& d) {
  std::string line = std::string(1, d.letter) + ":  " + TypeName(d.type);
  // Without a medium the line ends here, leaving out label, capacity and root.
  if (!d.HasMedium()) return line + ", kein Datenträger"_ansi.data();
  line += d.label.empty() ? std::string(", ohne Bezeichnung") : ", \"" + d.label + "\"";
  line += ", " + Capacity(d) + ", " + Root(m, d);
  if (d.readOnly) line += Ansi(", schreibgeschützt"_ansi);
  return line;
}

}  // namespace

std::vector<std::string> SettingsLines(const machine::Machine& m) {
  std::vector<std::string> lines{
      Version(m),
      Mode(m.mode),
      Processor(m.cpu),
      Pair("Bildschirm: ", m.screenWidth, m.screenHeight),
      Pair("Dialog-Basiseinheiten: ", m.baseUnitX, m.baseUnitY),
      "Windows-Verzeichnis: " + m.windowsDir,
  };
  for (const auto& drive : m.drives)
    if (drive) lines.push_back(DriveLine(m, *drive));
  return lines;
}

}  // namespace tandor::control
