/*
 * Builds labels and message boxes that show their text as plain text, so a player's name cannot
 * turn into markup or a shortcut.
 */
#include "ui/dialogs/plain_text.h"

#include "ui/dialogs/front_box.h"

#include <QLabel>

namespace tarvelo {

QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QMessageBox::StandardButton PlainBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                     QMessageBox::StandardButtons buttons) {
  // The box goes through ShowInFront with plain-text format and its own object name. The return
  // value is the button that was pressed.
  return ShowInFront({.Icon = icon, .Text = text, .Buttons = buttons, .Format = Qt::PlainText, .Name = "PlainBox"},
                     parent);
}

}  // namespace tarvelo
