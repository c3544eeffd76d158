// Help files: German text topics with their keywords.
//
// Source (resources/help/*.hlt, UTF-8), compiled into the .HLP file (ANSI) at build time:
//   # a comment line
//   title: Hilfe zur Hilfe          the file's title, before the first topic
//   == Inhalt                       a topic; the first one is the contents
//   keywords: Hilfe; Inhalt         keywords of the topic, separated by ';'; one in double
//                                   quotes is taken as written: " " for a program that asks
//                                   with a lone blank (no keyword list shows a blank one)
//   Text of the topic. [[Suchen]]   a line of text; [[TITLE]] refers to another topic
//
// Compiled form: the line "TANDOR-HILFE 1", then lines "T title", "@ topic title",
// "K keyword" and "| text", each ending in CR LF.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::shell {

struct HelpTopic {
  std::string title;
  std::vector<std::string> keywords;
  std::vector<std::string> lines;
};

struct HelpFile {
  std::string title;
  std::vector<HelpTopic> topics;   // topics[0] is the contents

  // Every keyword once, in alphabetical order regardless of case; blank ones are left out.
  std::vector<std::string> Keywords() const;
  // The topics with that keyword (case does not matter), in file order.
  std::vector<int> TopicsWithKeyword(std::string_view keyword) const;
  int TopicNamed(std::string_view title) const;   // -1 when there is none
};

// The topics referred to by [[TITLE]] in a line.
std::vector<std::string> References(std::string_view line);

// Both fail with a message naming the line.
std::optional<HelpFile> ParseHelpSource(std::string_view utf8, std::string& error);
std::optional<HelpFile> ParseHelpFile(std::string_view ansi, std::string& error);
std::string CompiledHelpFile(const HelpFile& help);
std::optional<HelpFile> LoadHelpFile(const std::filesystem::path& host);

// What the viewer shows for a request.
struct HelpView {
  enum class Kind { Topic, TopicChoice, KeywordList } kind = Kind::Topic;
  std::vector<int> topics;   // Topic: one; TopicChoice: those sharing the keyword
  int nearestKeyword = 0;    // KeywordList: index into Keywords() to select
};
// Commands: 0x101 keyword, 3 contents (and index), 4 help on help (the caller opens the
// help-on-help file, shown at its contents).
HelpView ViewFor(const HelpFile& help, unsigned command, std::string_view keyword);

}  // namespace tandor::shell
