/*
 * Keeps one process-wide string, empty until the setter replaces it, and hands out references to
 * it.
 */
#include "platform/user/program.h"

#include <utility>

namespace tandor::user {
namespace {

std::string& Tail() {
  static std::string tail;
  return tail;
}

}  // namespace

const std::string& CommandLineTail() { return Tail(); }

void SetCommandLineTail(std::string ansi) { Tail() = std::move(ansi); }

}  // namespace tandor::user
