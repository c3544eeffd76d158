// Control objects: the children of a window object. A control the window makes itself is
// created with the window; a control of a dialog's template is attached by its id when
// the dialog is made. Either way its operations reach the control's window, and do
// nothing while there is none.
//
//   class StartDialog : public framework::Dialog {
//    public:
//     StartDialog() : Dialog(nullptr, "STARTDIALOG1"), start_(this, 237), end_(this, 238) {}
//    private:
//     framework::Button start_, end_;
//   };
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/window.h"

namespace tandor::framework {

class Control {
 public:
  // Made by the window: the class, title, place (parent client pixels) and class style.
  Control(Window* parent, int id, std::string className, std::string title, gdi::Rect rect,
          std::uint32_t style);
  // Attached to the control `id` of the parent dialog's template.
  Control(Window* parent, int id);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  user::WindowHandle Handle() const;
  int Id() const { return id_; }
  std::string Text() const;
  void SetText(std::string_view ansi);
  void Enable(bool enable);
  void Focus();
  void Destroy();

 private:
  friend class Window;
  bool Create();  // or attach; false when the control could not be made or found

  Window* parent_;
  int id_;
  bool made_;  // by the window, not a template's
  std::string className_, title_;
  gdi::Rect rect_;
  std::uint32_t style_ = 0;
  user::WindowHandle handle_;
};

class Button : public Control {
 public:
  Button(Window* parent, int id, std::string title, gdi::Rect rect, bool isDefault = false);
  Button(Window* parent, int id) : Control(parent, id) {}
  void Click();
};

// Check boxes and radio buttons: the state is the number that was set (0, 1 or 2).
class CheckBox : public Control {
 public:
  using Control::Control;
  int GetCheck() const;
  void SetCheck(int state);
};
using RadioButton = CheckBox;

class Edit : public Control {
 public:
  using Control::Control;
  void LimitText(int maxCharacters);
};

class Static : public Control {
 public:
  using Control::Control;
};

// List boxes and drop-down list combo boxes; indexes from 0, -1 for none.
class ListBox : public Control {
 public:
  using Control::Control;
  int Add(std::string_view ansi);
  int Insert(int index, std::string_view ansi);
  bool Delete(int index);
  void Clear();
  int Count() const;
  std::string ItemText(int index) const;
  int Selection() const;
  bool Select(int index);
};
using ComboBox = ListBox;

class ScrollBar : public Control {
 public:
  ScrollBar(Window* parent, int id, gdi::Rect rect);
  ScrollBar(Window* parent, int id) : Control(parent, id) {}
  void SetRange(int min, int max);
  int SetPosition(int position);  // the old one
  int Position() const;
};

}  // namespace tandor::framework
