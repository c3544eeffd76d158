// The search dialog of the help viewer: the keywords of the file, and the topics of the
// chosen keyword. Enter or a double-click shows a topic.
#pragma once

#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/shell/help_file.h"

namespace tandor::help {

void RegisterSearchDialog();

class SearchDialog : public framework::Dialog {
 public:
  // Opens at keyword `keyword` (an index into help.Keywords()).
  SearchDialog(framework::Window* parent, const shell::HelpFile& help, int keyword);
  // The topic chosen; -1 when the dialog was cancelled.
  int Chosen() const { return chosen_; }

 protected:
  void SetupWindow() override;
  void Ok() override;

 private:
  void ShowTopicsOfKeyword();
  void KeywordsNotified(const framework::CommandEvent& e);
  void TopicsNotified(const framework::CommandEvent& e);

  const shell::HelpFile& help_;
  std::vector<std::string> keywords_;
  std::vector<int> topics_;
  int keyword_;
  int chosen_ = -1;
  framework::ListBox keywordList_, topicList_;
};

}  // namespace tandor::help
