// tandor-support-files BWCC.DLL|COMMDLG.DLL OUTPUT: writes the dialog layer's built-in
// pictures or templates as the support file of that name.
#include <fstream>
#include <iostream>
#include <string_view>

#include "platform/user/dialogs/support_files.h"

int main(int argc, char** argv) {
  std::string_view name = argc == 3 ? argv[1] : "";
  if (name != "BWCC.DLL" && name != "COMMDLG.DLL") {
    std::cerr << "usage: tandor-support-files BWCC.DLL|COMMDLG.DLL OUTPUT\n";
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << (name == "BWCC.DLL" ? tandor::user::StyledControlsFile() : tandor::user::CommonDialogsFile());
  if (!out) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
