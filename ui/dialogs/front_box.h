#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tarvelo {

// A message box of the program: what it says and the buttons it offers.
struct TBox {
  QMessageBox::Icon Icon = QMessageBox::Information;
  QString Text = {};
  QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
  QString Caption = QStringLiteral("Tarvelo");
  Qt::TextFormat Format = Qt::AutoText;
  QString Name = {};  // the box's object name
};

// Where a box opens so that no window of the program hides it. Its owner is
// the modal dialog that runs (the lobby, a dialog asking), else a framed
// window of the program that stays on top (the rule differences, the chat
// kept on top), else the active framed window, else `fallback`'s window; a
// window manager stacks a box above its owner. While a window of the program
// stays on top, the box stays on top as well, so that it is stacked among them.
struct TBoxPlace {
  QWidget* Owner = nullptr;
  bool StayOnTop = false;
};
TBoxPlace FrontBoxPlace(QWidget* fallback);

// Every box of the program opens here: modal, in front of every window of the
// program. The button pressed; none when its owner went away meanwhile.
QMessageBox::StandardButton ShowInFront(const TBox& box, QWidget* fallback);

}  // namespace tarvelo
