// The string literals of a C++ source as the compiler joins them, for checking which of
// them reach the programs without their conversion to ANSI.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace source_texts {

struct Literal {
  std::string text;      // the source bytes between the quotes, adjacent pieces joined
  std::string suffix;    // a user-defined suffix such as "_ansi", or empty
  std::string function;  // the name called by the innermost parenthesis around it, or empty
  int line = 0;          // where it starts
};

// Comments and character literals are skipped; raw strings are taken as they stand.
std::vector<Literal> Literals(std::string_view source);

// A literal with a character beyond ASCII that is neither an "_ansi" literal nor handed
// to one of the calls that convert UTF-8 themselves.
bool ReachesProgramUnconverted(const Literal& literal);

}  // namespace source_texts
