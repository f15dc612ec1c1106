#pragma once

#include <QString>

class QWidget;

namespace tarvelo {

// Room a window manager takes in a title bar besides the title: the frame's
// buttons, the window's icon and the padding around them.
constexpr int TitleBarButtonsRoom = 120;

// The width a window needs for `title` to show whole in its title bar: the
// title in the desktop's title font, bold as most window managers draw it,
// and the room for the buttons.
int TitleRoomWidth(const QString& title);

// Makes a dialog at least as wide as its title needs: called by every dialog
// once its title and sizes are set. A fixed width grows with it, and a layout
// that sizes the dialog to its contents is asked for the width as well.
void KeepTitleWhole(QWidget& dialog);

}  // namespace tarvelo
