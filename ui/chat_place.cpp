/*
 * Chooses the chat window's first top-left from the table, the available screen and the chat size.
 * It tries right of the table, then left, then below. Otherwise it puts the chat over the table's
 * lower right, no higher than the table's bars. Within clamps a coordinate into an inclusive
 * range.
 */
#include "ui/chat_place.h"

#include <QtGlobal>

namespace tarvelo {

namespace {
// `wanted` moved into [first, last]; `first` when the range is empty.
int Within(int wanted, int first, int last) { return qMax(first, qMin(wanted, last)); }
}  // namespace

QPoint FirstChatPlace(const TChatRoom& room) {
  const QRect& table = room.Table;
  const QRect& screen = room.Screen;
  const int width = room.Chat.width(), height = room.Chat.height();
  const int besideTop = Within(table.top(), screen.top(), screen.bottom() + 1 - height);
  if (table.right() + width <= screen.right()) return {table.right() + 1, besideTop};
  if (table.left() - width >= screen.left()) return {table.left() - width, besideTop};
  const int lastLeft = screen.right() + 1 - width;
  if (table.bottom() + height <= screen.bottom())
    return {Within(table.left(), screen.left(), lastLeft), table.bottom() + 1};
  const int bottom = qMin(table.bottom(), screen.bottom()) + 1;
  // Example: table bottom 700, screen bottom 1079, chat height 300 gives bottom 701 and y 401,
  // unless the bars end lower than 400.
  return {Within(table.right() + 1 - width, screen.left(), lastLeft), qMax(bottom - height, room.TableBarsBottom + 1)};
}

}  // namespace tarvelo
