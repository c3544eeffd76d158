/*
 * Converts text between UTF-8 and the two single-byte sets, and changes the case of letters within
 * a set. Every conversion goes through Unicode code points, using the header's lookups. Case
 * changes and set-to-set conversions read 256-entry tables that are filled on first use, so their
 * results keep the input's length. A character the target set lacks is replaced in a conversion,
 * but stays as it was in a case change.
 */
#include "platform/text/text.h"

namespace tandor::text {
namespace {

// Picks the shortest form that holds the code point. U+00E4 takes two bytes: 0xC0 | 3 = 0xC3, then
// 0x80 | 0x24 = 0xA4.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t UnicodeUpper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 0x20;
  // These letters lie 0x20 above their capitals (ä 0xE4, Ä 0xC4). 0xF7 is the division sign and
  // has no case; 0xFF has its capital elsewhere, so the switch handles it.
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  switch (cp) {
    case 0xFF: return 0x178;  // ÿ
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    case 0x131: return 'I';    // dotless i
    default: return cp;
  }
}

char32_t UnicodeLower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  // 0xD7 is the multiplication sign; the range stops before 0xDF, the sharp s, which is already
  // lower case.
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  switch (cp) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return cp;
  }
}

// Case tables are built once: 256 bytes per set and direction.
struct CaseTable {
  std::array<char, 256> map{};
  CaseTable(CodePage page, char32_t (*change)(char32_t)) {
    for (int b = 0; b < 256; ++b) {
      int to = ByteForCodePoint(page, change(CodePointForByte(page, static_cast<unsigned char>(b))));
      // A byte whose changed letter is not in the set maps to itself: ÿ is in code page 850, but
      // its capital is not.
      map[b] = static_cast<char>(to < 0 ? b : to);
    }
  }
  // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
  char operator()(char c) const { return map[static_cast<unsigned char>(c)]; }
};

const CaseTable& AnsiUpperTable() {
  static const CaseTable table(CodePage::Ansi, UnicodeUpper);
  return table;
}
const CaseTable& AnsiLowerTable() {
  static const CaseTable table(CodePage::Ansi, UnicodeLower);
  return table;
}
const CaseTable& OemUpperTable() {
  static const CaseTable table(CodePage::Oem, UnicodeUpper);
  return table;
}

// Byte-to-byte tables between the two sets, built once.
struct Translation {
  // Holds int rather than char so that -1 can mark a byte without a counterpart.
  std::array<int, 256> map{};
  Translation(CodePage from, CodePage to) {
    for (int b = 0; b < 256; ++b)
      map[b] = ByteForCodePoint(to, CodePointForByte(from, static_cast<unsigned char>(b)));
  }
};

std::string Translate(const Translation& t, std::string_view s, bool* lossless) {
  std::string out(s.size(), '\0');
  bool exact = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    int b = t.map[static_cast<unsigned char>(s[i])];
    if (b < 0) {
      exact = false;
      b = '?';
    }
    out[i] = static_cast<char>(b);
  }
  if (lossless) *lossless = exact;
  return out;
}

template <typename Table>
std::string MapEach(const Table& table, std::string_view s) {
  std::string out(s);
  for (char& c : out) c = table(c);
  return out;
}

}  // namespace

std::string FromUtf8(CodePage page, std::string_view utf8, bool* lossless, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  bool exact = true;
  // DecodeUtf8 moves `pos` on by at least one byte even on malformed input, so the loop ends and
  // the reserved size is enough.
  for (std::size_t pos = 0; pos < utf8.size();) {
    int b = ByteForCodePoint(page, DecodeUtf8(utf8, pos));
    if (b < 0) {
      exact = false;
      b = static_cast<unsigned char>(replacement);
    }
    out += static_cast<char>(b);
  }
  if (lossless) *lossless = exact;
  return out;
}

std::string ToUtf8(CodePage page, std::string_view bytes) {
  std::string out;
  // Only a lower bound, since bytes from 0x80 up become two or three bytes of UTF-8.
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, CodePointForByte(page, static_cast<unsigned char>(c)));
  return out;
}

std::string AnsiToOem(std::string_view ansi, bool* lossless) {
  static const Translation table(CodePage::Ansi, CodePage::Oem);
  return Translate(table, ansi, lossless);
}

std::string OemToAnsi(std::string_view oem, bool* lossless) {
  static const Translation table(CodePage::Oem, CodePage::Ansi);
  return Translate(table, oem, lossless);
}

char AnsiUpper(char c) { return AnsiUpperTable()(c); }
char OemUpper(char c) { return OemUpperTable()(c); }
char AnsiLower(char c) { return AnsiLowerTable()(c); }
std::string AnsiUpper(std::string_view s) { return MapEach(AnsiUpperTable(), s); }
std::string OemUpper(std::string_view s) { return MapEach(OemUpperTable(), s); }
std::string AnsiLower(std::string_view s) { return MapEach(AnsiLowerTable(), s); }

}  // namespace tandor::text
