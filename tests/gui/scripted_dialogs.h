#pragma once
// Dialogs for the window's tests: message boxes are recorded, questions
// answered from a script, and each modal dialog handed to a script while it
// is shown.
#include <QDialog>

#include <deque>
#include <functional>
#include <vector>

#include "dialogs.h"

namespace kvt::test {

class ScriptedDialogs : public gui::Dialogs {
 public:
  struct Message {
    QString text;
    QString title;
  };

  void MessageOk(QWidget*, const QString& text, const QString& title) override { messages.push_back({text, title}); }
  bool AskYesNoCritical(QWidget*, const QString& text, const QString& title) override {
    questions.push_back({text, title});
    if (answers.empty()) return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  int ShowModal(QDialog& dialog) override {
    shown.push_back(dialog.objectName());
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (!scripts.empty()) {
      auto script = std::move(scripts.front());
      scripts.pop_front();
      script(dialog);
    }
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
  }

  std::vector<Message> messages;
  std::vector<Message> questions;
  std::deque<bool> answers;  // none left: No
  std::deque<std::function<void(QDialog&)>> scripts;
  std::vector<QString> shown;  // object names of the dialogs shown modally
};

}  // namespace kvt::test
