/*
 * Turns help sources into topics with keywords and text, writes and reads their compiled form, and
 * decides what a viewer shows for a request. ParseHelpSource() converts UTF-8 to ANSI;
 * CompiledHelpFile() writes the topics as lines marked by their first character, which
 * ParseHelpFile() reads back. Both parsers finish with Check(), so what they return has at least
 * one topic, unique titles and no reference leading nowhere. ViewFor() builds on that when it
 * shows topic 0.
 */
#include "platform/shell/help_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/text/text.h"

namespace tandor::shell {

namespace {

constexpr std::string_view kMagic = "TANDOR-HILFE 1";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The views point into `text`, which must outlive them. A final line feed adds no empty line:
// "a\nb\n" gives "a" and "b". A CR stays on its line for the caller to drop.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string Upper(std::string_view s) { return text::AnsiUpper(s); }

std::string LineError(std::size_t number, std::string_view what) {
  return "Zeile " + std::to_string(number) + ": " + std::string(what);
}

// Topics need unique titles, and every reference must name one of them.
bool Check(const HelpFile& help, std::string& error) {
  if (help.topics.empty()) {
    error = "keine Themen";
    return false;
  }
  for (std::size_t i = 0; i < help.topics.size(); ++i) {
    // TopicNamed() finds the first topic of a title, so a repeated one gets an index other than
    // its own. With "A", "B" and "a", topic 2 finds 0 and is reported.
    if (help.TopicNamed(help.topics[i].title) != static_cast<int>(i)) {
      error = "Thema doppelt: " + text::AnsiToUtf8(help.topics[i].title);
      return false;
    }
    for (const auto& line : help.topics[i].lines)
      for (const auto& target : References(line))
        if (help.TopicNamed(target) < 0) {
          error = "Verweis auf fehlendes Thema: " + text::AnsiToUtf8(target);
          return false;
        }
  }
  return true;
}

// A keyword in double quotes is taken as written, blanks and all.
std::string_view Unquoted(std::string_view keyword) {
  if (keyword.size() >= 2 && keyword.front() == '"' && keyword.back() == '"')
    return keyword.substr(1, keyword.size() - 2);
  return keyword;
}

bool Blank(std::string_view keyword) { return Trim(keyword).empty(); }

// Empty entries are dropped, but quoted blanks survive because the quotes come off after trimming:
// One; " "; ;Two gives "One", a single blank and "Two".
void AddKeywords(HelpTopic& topic, std::string_view list) {
  while (!list.empty()) {
    auto end = list.find(';');
    auto keyword = Unquoted(Trim(list.substr(0, end)));
    if (!keyword.empty()) topic.keywords.emplace_back(keyword);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
}

}  // namespace

// Lists each keyword once regardless of case, in the spelling met first. Blank keywords are left
// out, though TopicsWithKeyword() can still find them. ViewFor() depends on the upper-case sort
// order.
std::vector<std::string> HelpFile::Keywords() const {
  std::vector<std::string> all;
  for (const auto& topic : topics)
    for (const auto& keyword : topic.keywords)
      if (!Blank(keyword) &&
          std::none_of(all.begin(), all.end(), [&](auto& k) { return Upper(k) == Upper(keyword); }))
        all.push_back(keyword);
  std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return Upper(a) < Upper(b); });
  return all;
}

std::vector<int> HelpFile::TopicsWithKeyword(std::string_view keyword) const {
  std::vector<int> found;
  auto wanted = Upper(Trim(keyword));
  auto asWritten = Upper(keyword);  // a blank keyword is only ever asked for as written
  for (std::size_t i = 0; i < topics.size(); ++i)
    for (const auto& k : topics[i].keywords)
      if (Blank(k) ? Upper(k) == asWritten : Upper(k) == wanted) {
        found.push_back(static_cast<int>(i));
        // A topic counts once, even if several of its keywords match.
        break;
      }
  return found;
}

int HelpFile::TopicNamed(std::string_view title) const {
  for (std::size_t i = 0; i < topics.size(); ++i)
    if (Upper(topics[i].title) == Upper(title)) return static_cast<int>(i);
  return -1;
}

// Targets are taken as they stand, untrimmed. An opening without its "]]" ends the search: "see
// [[A]] and [[B" gives only "A".
std::vector<std::string> References(std::string_view line) {
  std::vector<std::string> targets;
  for (auto start = line.find("[["); start != std::string_view::npos; start = line.find("[[", start)) {
    auto end = line.find("]]", start);
    if (end == std::string_view::npos) break;
    targets.emplace_back(line.substr(start + 2, end - start - 2));
    start = end + 2;
  }
  return targets;
}

std::optional<HelpFile> ParseHelpSource(std::string_view utf8, std::string& error) {
  HelpFile help;
  std::size_t number = 0;
  for (auto raw : Lines(utf8)) {
    ++number;
    bool lossless = true;
    // Trimming takes off indentation and the CR of a CR LF before the line marks are looked for. A
    // character that ANSI cannot hold clears `lossless`, and the whole source is refused.
    auto line = text::Utf8ToAnsi(Trim(raw), &lossless);
    std::string_view view = line;
    if (!lossless) {
      error = LineError(number, "Zeichen außerhalb von Windows-1252");
      return std::nullopt;
    }
    // Skipped only after `number` was raised, so that error messages still count these lines.
    if (view.starts_with("#")) continue;
    if (view.starts_with("==")) {
      help.topics.push_back({std::string(Trim(view.substr(2))), {}, {}});
    } else if (help.topics.empty()) {
      // Before the first topic only a title, comments and blank lines are allowed; within a topic
      // "title:" is ordinary text.
      if (view.starts_with("title:")) {
        help.title = Trim(view.substr(6));
      } else if (!view.empty()) {
        error = LineError(number, "Text vor dem ersten Thema");
        return std::nullopt;
      }
    } else if (view.starts_with("keywords:")) {
      AddKeywords(help.topics.back(), view.substr(9));
    } else {
      help.topics.back().lines.emplace_back(Trim(raw).empty() ? "" : line);
    }
  }
  for (auto& topic : help.topics)  // blank lines at the end of a topic say nothing
    while (!topic.lines.empty() && topic.lines.back().empty()) topic.lines.pop_back();
  if (!Check(help, error)) return std::nullopt;
  return help;
}

std::optional<HelpFile> ParseHelpFile(std::string_view ansi, std::string& error) {
  auto lines = Lines(ansi);
  if (lines.empty() || Trim(lines[0]) != kMagic) {
    error = "keine Hilfedatei";
    return std::nullopt;
  }
  HelpFile help;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    auto line = lines[i];
    // Only the CR goes, not blanks, since blanks are part of a keyword or text line in this form.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // The value starts after the mark and one separator: "K Open" gives "Open". The size test
    // keeps substr() from throwing on a line of one character.
    auto value = std::string(line.size() > 2 ? line.substr(2) : "");
    char kind = line[0];
    if (kind == 'T') {
      help.title = value;
    } else if (kind == '@') {
      help.topics.push_back({value, {}, {}});
    } else if ((kind == 'K' || kind == '|') && !help.topics.empty()) {
      (kind == 'K' ? help.topics.back().keywords : help.topics.back().lines).push_back(value);
    } else {
      error = LineError(i + 1, "unbekannte Zeile");
      return std::nullopt;
    }
  }
  if (!Check(help, error)) return std::nullopt;
  return help;
}

// An empty text line is written as "| ", so ParseHelpFile() restores it instead of skipping it as
// an empty line.
std::string CompiledHelpFile(const HelpFile& help) {
  std::string out = std::string(kMagic) + "\r\n";
  out += "T " + help.title + "\r\n";
  for (const auto& topic : help.topics) {
    out += "@ " + topic.title + "\r\n";
    for (const auto& keyword : topic.keywords) out += "K " + keyword + "\r\n";
    for (const auto& line : topic.lines) out += "| " + line + "\r\n";
  }
  return out;
}

// The error text is dropped: callers get nullopt alike for a file that cannot be opened and for
// one that does not parse.
std::optional<HelpFile> LoadHelpFile(const std::filesystem::path& host) {
  std::ifstream in(host, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  std::string error;
  return ParseHelpFile(content.str(), error);
}

HelpView ViewFor(const HelpFile& help, unsigned command, std::string_view keyword) {
  HelpView view;
  // 0x101 is kHelpKey in help.h; any other command shows the first topic.
  if (command != 0x101) {
    view.topics = {0};
    return view;
  }
  // One match shows that topic directly, several offer a choice, and none leads on to the keyword
  // list.
  view.topics = help.TopicsWithKeyword(keyword);
  if (view.topics.size() == 1) return view;
  if (!view.topics.empty()) {
    view.kind = HelpView::Kind::TopicChoice;
    return view;
  }
  // As Windows' help does: the keyword list, at the first keyword from the one asked for.
  view.kind = HelpView::Kind::KeywordList;
  auto keywords = help.Keywords();
  auto wanted = Upper(Trim(keyword));
  // The list is sorted the same way, so the first keyword not below the wanted one is the nearest.
  // Among "Copy", "Open" and "Save", "Name" gives 1; "Zoom" lies past the end and gives the last,
  // 2. An empty list gives 0, which is then no valid index.
  auto at = std::find_if(keywords.begin(), keywords.end(), [&](auto& k) { return Upper(k) >= wanted; });
  view.nearestKeyword = at == keywords.end() ? std::max(0, static_cast<int>(keywords.size()) - 1)
                                             : static_cast<int>(at - keywords.begin());
  return view;
}

}  // namespace tandor::shell
