// tandor-help-compiler SOURCE.hlt OUTPUT.HLP: checks a help source and writes the help
// file the viewer reads.
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/shell/help_file.h"

// Parses before opening the output, so a source that fails to open or parse leaves an existing
// output file untouched. Binary mode hands the parser the line ends as they stand. Exit code 2
// means wrong arguments, 1 a failed read, parse or write.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tandor-help-compiler SOURCE.hlt OUTPUT.HLP\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream source;
  source << in.rdbuf();
  std::string error;
  auto help = in ? tandor::shell::ParseHelpSource(source.str(), error) : std::nullopt;
  if (!help) {
    std::cerr << argv[1] << ": " << (in ? error : "cannot be read") << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << tandor::shell::CompiledHelpFile(*help);
  if (!out) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
