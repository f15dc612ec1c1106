#include "ui/dialogs/title_room.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

namespace tarvelo {

namespace {
QBoxLayout* VerticalBox(QLayout* layout) {
  auto* box = qobject_cast<QBoxLayout*>(layout);
  if (!box || box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)
    return nullptr;
  return box;
}
}  // namespace

int TitleRoomWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtonsRoom;
}

void KeepTitleWhole(QWidget& dialog) {
  const int width = TitleRoomWidth(dialog.windowTitle());
  if (dialog.maximumWidth() < width) dialog.setMaximumWidth(width);
  if (QBoxLayout* box = VerticalBox(dialog.layout())) {
    // The layout asks for the width itself, whether it only bounds the
    // dialog or sets its size from the contents each time it runs.
    const QMargins margins = box->contentsMargins();
    box->addStrut(width - margins.left() - margins.right());
    if (dialog.minimumWidth() > 0 && dialog.minimumWidth() < width) dialog.setMinimumWidth(width);
    return;
  }
  // A minimum set here takes the place of the layout's: it keeps the contents'.
  const int contents = dialog.layout() ? dialog.layout()->totalMinimumSize().width() : 0;
  if (dialog.minimumWidth() < width) dialog.setMinimumWidth(qMax(width, contents));
}

}  // namespace tarvelo
