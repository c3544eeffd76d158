/*
 * Shows the keywords of a help file in one list and the topics of the selected keyword in another,
 * and keeps the number of the topic picked. RegisterSearchDialog supplies the template that the
 * constructor names. SetupWindow fills the keyword list once; each change of selection there
 * rebuilds topics_ and the topic list together, so a row of that list is an index into topics_,
 * which Ok turns into chosen_.
 */
#include "stand-ins/help/search_dialog.h"

#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog_template.h"

namespace tandor::help {
namespace {

using namespace text::literals;

constexpr int kKeywordList = 101, kTopicList = 102;

}  // namespace

void RegisterSearchDialog() {
  using namespace user;
  RegisterDialogTemplate({"SUCHEN", "Suchen", {60, 4, 220, 160}, kDialogCaption | kDialogSystemMenu, {
      Static(-1, std::string("&Stichwörter:"_ansi), {8, 6, 150, 10}),
      ListBox(kKeywordList, {8, 18, 146, 72}, kTabStop | kNotify),
      Static(-1, "&Themen zum Stichwort:", {8, 96, 150, 10}),
      ListBox(kTopicList, {8, 108, 146, 44}, kTabStop | kNotify),
      Button(1, "&Anzeigen", {160, 18, 54, 18}, kTabStop | kGroup | kDefault | kPlain),
      Button(2, "Abbrechen", {160, 42, 54, 18}, kTabStop | kPlain),
  }});
}

// `help` is held by reference and must outlive the dialog.
SearchDialog::SearchDialog(framework::Window* parent, const shell::HelpFile& help, int keyword)
    : Dialog(parent, "SUCHEN"), help_(help), keywords_(help.Keywords()), keyword_(keyword),
      keywordList_(this, kKeywordList), topicList_(this, kTopicList) {
  Commands(this, {
      {kKeywordList, &SearchDialog::KeywordsNotified},
      {kTopicList, &SearchDialog::TopicsNotified},
  });
}

void SearchDialog::SetupWindow() {
  // The list box has no kSorted style, so row i stands for keywords_[i]; keyword_ and
  // ShowTopicsOfKeyword count on it.
  for (const auto& keyword : keywords_) keywordList_.Add(keyword);
  keywordList_.Select(keyword_);
  ShowTopicsOfKeyword();
  keywordList_.Focus();
}

void SearchDialog::ShowTopicsOfKeyword() {
  topicList_.Clear();
  int index = keywordList_.Selection();
  topics_ = index < 0 ? std::vector<int>{} : help_.TopicsWithKeyword(keywords_[index]);
  for (int topic : topics_) topicList_.Add(help_.topics[topic].title);
  if (!topics_.empty()) topicList_.Select(0);
}

void SearchDialog::Ok() {
  int index = topicList_.Selection();
  // Without a selected topic the dialog stays open and chosen_ stays -1.
  if (index < 0 || index >= static_cast<int>(topics_.size())) return;
  chosen_ = topics_[index];
  EndDialog(1);
}

void SearchDialog::KeywordsNotified(const framework::CommandEvent& e) {
  if (e.notification == user::notify::kSelectionChange) ShowTopicsOfKeyword();
  if (e.notification == user::notify::kDoubleClick) Ok();
}

void SearchDialog::TopicsNotified(const framework::CommandEvent& e) {
  if (e.notification == user::notify::kDoubleClick) Ok();
}

}  // namespace tandor::help
