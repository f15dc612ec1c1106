#include "ui/dialogs/front_box.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>

namespace tarvelo {

namespace {
bool ShownOnTop(const QWidget* window) {
  return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A box may belong to a window one works in; a frameless notice (whose turn
// it is) comes and goes by itself and would take the box with it.
bool MayOwnBox(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
         !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// A window opened over the table (by it, or by one of its windows): it goes
// no sooner than the table's part in it. Another table's windows are none of
// its business, as when two programs run in one process.
bool OpenedOver(const QWidget* window, const QWidget* table) {
  for (const QWidget* w = window; w; w = w->parentWidget())
    if (w == table) return true;
  return !table;
}

// The shown window on top that a box may belong to: the active one first.
QWidget* OwnerOnTop(const QWidget* table) {
  auto mayOwn = [table](QWidget* w) { return w && ShownOnTop(w) && MayOwnBox(w) && OpenedOver(w, table); };
  if (QWidget* active = QApplication::activeWindow(); mayOwn(active)) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (mayOwn(window)) return window;
  return nullptr;
}

bool AnyWindowOnTop() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), ShownOnTop);
}
}  // namespace

TBoxPlace FrontBoxPlace(QWidget* fallback) {
  const QWidget* table = fallback ? fallback->window() : nullptr;
  QWidget* owner = QApplication::activeModalWidget();
  if (owner && !OpenedOver(owner, table)) owner = nullptr;
  if (!owner) owner = OwnerOnTop(table);
  QWidget* active = QApplication::activeWindow();
  if (!owner && active && MayOwnBox(active) && OpenedOver(active, table)) owner = active;
  if (!owner && fallback) owner = fallback->window();
  return {owner, AnyWindowOnTop()};
}

QMessageBox::StandardButton ShowInFront(const TBox& box, QWidget* fallback) {
  const TBoxPlace place = FrontBoxPlace(fallback);
  // On the heap: the owner may be a window that goes when its game ends, and
  // takes its children with it.
  QPointer<QMessageBox> shown = new QMessageBox(box.Icon, box.Caption, QString(), box.Buttons, place.Owner);
  if (place.StayOnTop) shown->setWindowFlag(Qt::WindowStaysOnTopHint);
  shown->setTextFormat(box.Format);
  shown->setText(box.Text);
  if (!box.Name.isEmpty()) shown->setObjectName(box.Name);
  const auto pressed = static_cast<QMessageBox::StandardButton>(shown->exec());
  delete shown.data();
  return pressed;
}

}  // namespace tarvelo
