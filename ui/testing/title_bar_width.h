#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

namespace tarvelo {

// The width a window needs for its whole title under a window manager: the
// title in the bold title font most window managers draw, and 120 pixels for
// the frame's buttons and icon.
inline int TitleBarWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + 120;
}

}  // namespace tarvelo
