#include "dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

namespace kvt::gui {

void Dialogs::MessageOk(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

bool Dialogs::AskYesNoCritical(QWidget* parent, const QString& text, const QString& title, bool default_yes) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(default_yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool Dialogs::AskYesNo(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

int Dialogs::ShowModal(QDialog& dialog) { return dialog.exec(); }

bool Dialogs::OpenFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace kvt::gui
