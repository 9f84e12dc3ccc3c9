#pragma once
// Dialogs for the window's tests: message boxes are recorded, questions
// answered from a script, and each modal dialog handed to a script while it
// is shown.
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <deque>
#include <functional>
#include <vector>

#include "dialogs.h"
#include "end_message.h"

namespace kvt::test {

class ScriptedDialogs : public gui::Dialogs {
 public:
  struct Message {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool default_yes = false;  // questions: Enter answers Yes
  };

  void MessageOk(QWidget*, const QString& text, const QString& title, QMessageBox::Icon icon) override {
    messages.push_back({text, title, icon});
  }
  bool AskYesNoCritical(QWidget*, const QString& text, const QString& title, bool default_yes) override {
    return Ask({text, title, QMessageBox::Critical, default_yes});
  }
  bool AskYesNo(QWidget*, const QString& text, const QString& title) override {
    return Ask({text, title, QMessageBox::Question, false});
  }
  bool Ask(const Message& question) {
    questions.push_back(question);
    if (while_asked) while_asked();
    if (answers.empty()) return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  int ShowModal(QDialog& dialog) override {
    shown.push_back(dialog.objectName());
    if (dialog.objectName() == "EndMessage") return RecordEnd(dialog);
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

  bool OpenFile(const QString& path) override {
    opened.push_back(path);
    return desktop_opens;
  }

  // The end message of a run as the user sees it.
  struct End {
    QString text;
    QString log;                // the run log line
    std::vector<QString> rows;  // the details list: "file | what happened"
    bool details = false;       // the Details... button can be pressed
    bool open_log = false;      // the run log button can be pressed
    QString default_button;
    desktop::EndIcon icon = desktop::EndIcon::Information;
  };
  int RecordEnd(QDialog& dialog) {
    End e;
    e.text = dialog.findChild<QLabel*>("lblEndText")->text();
    e.log = dialog.findChild<QLabel*>("lblRunLog")->text();
    auto* list = dialog.findChild<QTreeWidget*>("lstWarnings");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      e.rows.push_back(list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1));
    auto* details = dialog.findChild<QPushButton*>("cmdDetails");
    e.details = details->isEnabled() && !details->isHidden();
    e.open_log = dialog.findChild<QPushButton*>("cmdOpenLog")->isEnabled();
    for (auto* b : dialog.findChildren<QPushButton*>())
      if (b->isDefault()) e.default_button = b->objectName();
    e.icon = static_cast<desktop::EndIcon>(dialog.findChild<QLabel*>("lblIcon")->property("endIcon").toInt());
    ends.push_back(e);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (!end_scripts.empty()) {
      auto script = std::move(end_scripts.front());
      end_scripts.pop_front();
      script(dialog);
    }
    if (dialog.isVisible()) dialog.accept();
    return dialog.result();
  }

  std::vector<End> ends;
  std::deque<std::function<void(QDialog&)>> end_scripts;
  std::vector<QString> opened;  // files given to the desktop's viewer
  bool desktop_opens = true;    // false: the desktop has no viewer for them
  std::vector<Message> messages;
  std::vector<Message> questions;
  std::deque<bool> answers;  // none left: No
  // Runs while a question is open, before its answer (the user thinking).
  std::function<void()> while_asked;
  std::deque<std::function<void(QDialog&)>> scripts;
  std::vector<QString> shown;  // object names of the dialogs shown modally
};

}  // namespace kvt::test
