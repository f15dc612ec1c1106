#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvelo {

// What the chat's first place is chosen from, in screen coordinates.
struct TChatRoom {
  QRect Table;          // the table window with its frame
  int TableBarsBottom;  // the lowest line of the table's title bar and menu bar
  QSize Chat;           // the chat window with its frame
  QRect Screen;         // the available part of the table's screen
};

// The top-left of the chat's frame when no place is stored: beside the table
// on the right, else on the left, else below it, where the screen allows. When
// none of these fits, over the table's lower part, at its right, and never
// over its title bar or menu bar, which the player needs.
QPoint FirstChatPlace(const TChatRoom& room);

}  // namespace tarvelo
