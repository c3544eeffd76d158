// Character sets of the emulated machine: programs keep their texts in ANSI
// (Windows-1252), DOS keeps names in OEM (code page 850), the host speaks UTF-8.
// Each boundary converts exactly once.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tandor::text {

#include "platform/text/code_pages.inc"

enum class CodePage { Ansi, Oem };

// The byte of `page` that stands for Unicode code point `cp`, or -1 when there is none.
constexpr int ByteForCodePoint(CodePage page, char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  const auto& high = page == CodePage::Ansi ? kWindows1252High : kCodePage850High;
  for (std::size_t i = 0; i < high.size(); ++i)
    if (high[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

constexpr char32_t CodePointForByte(CodePage page, unsigned char byte) {
  if (byte < 0x80) return byte;
  const auto& high = page == CodePage::Ansi ? kWindows1252High : kCodePage850High;
  return high[byte - 0x80];
}

// Decodes one UTF-8 sequence at `pos`, advancing it; malformed input yields U+FFFD.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return 0xFFFD;
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  }
  return cp;
}

// Conversions. A character the target set cannot hold becomes `replacement`;
// `lossless`, when given, tells whether that happened.
std::string FromUtf8(CodePage page, std::string_view utf8, bool* lossless = nullptr,
                     char replacement = '?');
std::string ToUtf8(CodePage page, std::string_view bytes);
std::string AnsiToOem(std::string_view ansi, bool* lossless = nullptr);
std::string OemToAnsi(std::string_view oem, bool* lossless = nullptr);

inline std::string Utf8ToAnsi(std::string_view s, bool* lossless = nullptr) {
  return FromUtf8(CodePage::Ansi, s, lossless);
}
inline std::string AnsiToUtf8(std::string_view s) { return ToUtf8(CodePage::Ansi, s); }
inline std::string Utf8ToOem(std::string_view s, bool* lossless = nullptr) {
  return FromUtf8(CodePage::Oem, s, lossless);
}
inline std::string OemToUtf8(std::string_view s) { return ToUtf8(CodePage::Oem, s); }

// Windows' upper-casing: letters with an upper-case form in the same set are raised
// (ä -> Ä), everything else, the German sharp s included, stays.
char AnsiUpper(char c);
char OemUpper(char c);
std::string AnsiUpper(std::string_view s);
std::string OemUpper(std::string_view s);
char AnsiLower(char c);
std::string AnsiLower(std::string_view s);

// Compile-time ANSI literals: "Löschen"_ansi is the Windows-1252 form of the UTF-8
// source text, converted by the compiler; a character outside the set does not compile.
template <std::size_t N>
struct Utf8Literal {
  char utf8[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) utf8[i] = s[i];
  }
};

template <Utf8Literal L>
struct AnsiLiteral {
  static constexpr std::size_t Length() {
    std::string_view s(L.utf8, sizeof(L.utf8) - 1);
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) DecodeUtf8(s, pos);
    return n;
  }
  static constexpr auto Convert() {
    std::array<char, Length() + 1> out{};
    std::string_view s(L.utf8, sizeof(L.utf8) - 1);
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size();) {
      int b = ByteForCodePoint(CodePage::Ansi, DecodeUtf8(s, pos));
      if (b < 0) throw "character outside Windows-1252";
      out[n++] = static_cast<char>(b);
    }
    return out;
  }
  static constexpr auto bytes = Convert();
};

namespace literals {
template <Utf8Literal L>
constexpr std::string_view operator""_ansi() {
  return std::string_view(AnsiLiteral<L>::bytes.data(), AnsiLiteral<L>::bytes.size() - 1);
}
}  // namespace literals

}  // namespace tandor::text
