// 8.3 names: which host names are valid ones, and the aliases of all others.
#include <algorithm>
#include <array>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos::detail {
namespace {

// The dot and the blank are in here too, so a caller that accepts either has to deal with it
// before asking IsNameCharacter.
constexpr char kForbidden[] = "\"*+,./:;<=>?[\\]| ";

// The seed changes the start value, so each attempt of AliasFor hashes the same name differently.
// Other constants here would give aliased files new DOS names.
std::uint32_t Fnv1a(std::string_view s, std::uint32_t seed) {
  std::uint32_t h = 2166136261u ^ seed;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  // Final mix so that names differing only at the end spread over every digit.
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return h;
}

// Exactly `digits` characters, zero-padded, lowest digits kept: 37 in two digits is "11", while
// 1296 wraps to "00".
std::string Base36(std::uint64_t value, int digits) {
  static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string out(digits, '0');
  for (int i = digits - 1; i >= 0; --i) {
    out[i] = kDigits[value % 36];
    value /= 36;
  }
  return out;
}

// The characters of a host name that DOS can hold, raised to upper case.
std::string NameCharacters(std::string_view utf8) {
  std::string out;
  for (char c : text::OemUpper(text::Utf8ToOem(utf8)))
    if (IsNameCharacter(static_cast<unsigned char>(c))) out += c;
  return out;
}

}  // namespace

// The table is built at compile time. Lower-case letters and bytes from 0x80 up pass, so a valid
// name is not necessarily in upper case.
bool IsNameCharacter(unsigned char c) {
  static constexpr auto kAllowed = [] {
    std::array<bool, 256> table{};
    for (int b = 0x21; b < 0x100; ++b) table[b] = b != 0x7F;
    for (const char* f = kForbidden; *f; ++f) table[static_cast<unsigned char>(*f)] = false;
    return table;
  }();
  return kAllowed[c];
}

bool HasWildcards(std::string_view oem) {
  return oem.find_first_of("?*") != std::string_view::npos;
}

bool IsValidName(std::string_view oem) {
  // Splitting at the first dot leaves a second one in the extension, where the character check
  // refuses it: "A.B.C" fails.
  auto dot = oem.find('.');
  auto base = oem.substr(0, dot);
  auto ext = dot == std::string_view::npos ? std::string_view() : oem.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (std::string_view part : {base, ext})
    for (char c : part)
      if (!IsNameCharacter(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string FcbForm(std::string_view oem) {
  std::string out(11, ' ');
  // Split at the dot like other names, these two would lose their place at the front of the field.
  if (oem == "." || oem == "..") {
    out.replace(0, oem.size(), oem);
    return out;
  }
  auto fill = [&](std::string_view part, std::size_t at, std::size_t width) {
    for (std::size_t i = 0; i < part.size() && i < width; ++i) {
      if (part[i] == '*') {
        for (std::size_t j = i; j < width; ++j) out[at + j] = '?';
        return;
      }
      out[at + i] = part[i];
    }
  };
  auto dot = oem.find('.');
  fill(oem.substr(0, dot), 0, 8);
  if (dot != std::string_view::npos) fill(oem.substr(dot + 1), 8, 3);
  return out;
}

// Both arguments need at least 11 characters. A '?' also matches padding blanks, but only in the
// pattern.
bool MatchesFcb(std::string_view pattern11, std::string_view name11) {
  for (std::size_t i = 0; i < 11; ++i)
    if (pattern11[i] != '?' && pattern11[i] != name11[i]) return false;
  return true;
}

std::string DirectDosName(std::string_view hostName) {
  // Most host names are ASCII, which code page 850 holds as the same bytes.
  if (std::all_of(hostName.begin(), hostName.end(), [](unsigned char c) { return c < 0x80; }))
    return IsValidName(hostName) ? text::OemUpper(hostName) : "";
  bool lossless = false;
  auto oem = text::FromUtf8(text::CodePage::Oem, hostName, &lossless);
  // An empty result tells BuildListing that the name needs an alias.
  if (!lossless || !IsValidName(oem)) return "";
  return text::OemUpper(oem);
}

std::string AliasFor(std::string_view hostName, int attempt) {
  auto name = hostName;
  while (!name.empty() && name.front() == '.') name.remove_prefix(1);
  // With the leading dots gone, ".profile" is all base and has no extension.
  auto dot = name.rfind('.');
  auto base = NameCharacters(name.substr(0, dot));
  auto ext = dot == std::string_view::npos ? std::string() : NameCharacters(name.substr(dot + 1));
  if (ext.size() > 3) ext.resize(3);

  // Two hash digits first; every 8 attempts one more, at the cost of the base.
  int digits = std::min(2 + attempt / 8, 7);
  std::uint64_t hash = Fnv1a(hostName, static_cast<std::uint32_t>(attempt));
  // Seven digits, reached at attempt 40, span more values than 32 bits hold, so a second hash
  // widens the first.
  if (digits > 6) hash = hash << 10 ^ Fnv1a(hostName, ~static_cast<std::uint32_t>(attempt));
  std::size_t baseLength = static_cast<std::size_t>(7 - digits);
  if (base.size() > baseLength) base.resize(baseLength);
  // A name with no usable character still gets a base, except at seven digits, where "~" and the
  // digits fill all eight places.
  if (base.empty() && baseLength > 0) base = "_";
  auto alias = base + "~" + Base36(hash, digits);
  return ext.empty() ? alias : alias + "." + ext;
}

bool HasProgramExtension(std::string_view name) {
  // Only the last dot counts, in any case: "a.b.Exe" is a program.
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  auto ext = text::OemUpper(name.substr(dot + 1));
  return ext == "EXE" || ext == "COM" || ext == "BAT";
}

}  // namespace tandor::dos::detail
