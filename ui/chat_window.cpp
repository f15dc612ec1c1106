/*
 * Implements TfmChat: a tool window with a read-only display over a one-line input, laid out by
 * hand in LayOut. The constructor reads the font and the place from the store, and the destructor
 * writes the place and size back. A received line shows the window and tints the display until the
 * single-shot tmMessage fires. Enter in the input emits lineEntered. Keys F6 to F10 typed in the
 * input are posted to the table, and TypeKey carries the table's keys the other way. The context
 * menus of both areas gain a font item whose choice is stored.
 */
#include "ui/chat_window.h"

#include "store/registry_tarvelo.h"
#include "ui/chat_place.h"
#include "ui/font_records.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>

namespace tarvelo {

namespace {
const QString ChatSection = "Chat";
const QColor FlashColor(255, 255, 128);

// The range test relies on Qt's codes for F6 to F10 being consecutive.
bool IsTableFunctionKey(int key) { return key >= Qt::Key_F6 && key <= Qt::Key_F10; }

// The lowest line of the table's title bar and menu bar on the screen.
int BarsBottom(const QWidget& table) {
  const auto* mainWindow = qobject_cast<const QMainWindow*>(&table);
  const QWidget* menu = mainWindow ? mainWindow->menuWidget() : nullptr;
  if (menu && menu->isVisible()) return menu->mapToGlobal(QPoint(0, menu->height() - 1)).y();
  return table.geometry().top() - 1;
}
}  // namespace

// Both bounds are inclusive. Example: a stored 2500 with screens spanning 0 to 1919 gives the
// fallback.
int ChatCoordinate(int stored, int first, int last, int fallback) {
  return stored < first || stored > last ? fallback : stored;
}

// The font is applied before the size and place are set, so the first layout already uses the
// stored font.
TfmChat::TfmChat(TRegistryTarvelo& store, QWidget* table, bool stayOnTop) : store_(store), table_(table) {
  setObjectName("fmChat");
  setWindowTitle("Tarvelo Chat");
  // A sizeable tool window without title-bar buttons, which does not take
  // the focus from the table when it appears.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()));
  setAttribute(Qt::WA_ShowWithoutActivating);

  meChat = new QPlainTextEdit(this);
  meChat->setObjectName("meChat");
  meChat->setReadOnly(true);
  meChat->setFocusPolicy(Qt::ClickFocus);  // not in the tab order
  meChat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  meChat->setMaximumBlockCount(MaxLines);
  meChat->setToolTip("This area shows the messages that your partner sent you.");
  edInput = new QLineEdit(this);
  edInput->setObjectName("edInput");
  // The filter passes the table's function keys on. As the focus proxy, the input line takes the
  // focus whenever the chat window itself is focused.
  edInput->installEventFilter(this);
  setFocusProxy(edInput);
  connect(edInput, &QLineEdit::returnPressed, this, &TfmChat::Send);
  AddFontItem(meChat, [this] { return meChat->createStandardContextMenu(); });
  AddFontItem(edInput, [this] { return edInput->createStandardContextMenu(); });

  // Each received line restarts the timer, so the tint ends FlashMilliseconds after the latest
  // line.
  tmMessage.setSingleShot(true);
  tmMessage.setInterval(FlashMilliseconds);
  connect(&tmMessage, &QTimer::timeout, this, [this] { Flash(false); });

  fontRecord_ = store_.ReadFont(ChatSection);
  ApplyFont(FontOfRecord(fontRecord_, QApplication::font()));
  PlaceBesideTable();
}

// The place is written even if the window was never shown; the return values of the writes are
// ignored.
TfmChat::~TfmChat() { StorePlace(); }

void TfmChat::AddChatLine(const QString& line) {
  // The display is plain text: a line with markup shows as it was typed. Its
  // block limit drops the oldest line once there are more.
  meChat->appendPlainText(line);
}

void TfmChat::ShowReceivedLine(const QString& line) {
  show();
  raise();
  Flash(true);
  tmMessage.start();
  AddChatLine(line);
}

// Only the text's background: the scroll bar keeps its colours.
void TfmChat::Flash(bool on) {
  QWidget* background = meChat->viewport();
  QPalette palette = background->palette();
  // Switching off restores the application's Base colour, not a colour saved earlier.
  palette.setColor(QPalette::Base, on ? FlashColor : QApplication::palette().color(QPalette::Base));
  background->setPalette(palette);
}

void TfmChat::SetStayOnTop(bool stayOnTop) {
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
  // Changing a window's kind hides it.
  if (shown) show();
}

// The key is copied field by field and sent at once. The copy passes through this window's event
// filter just like a typed key.
void TfmChat::TypeKey(const QKeyEvent& key) {
  show();
  raise();
  activateWindow();
  edInput->setFocus();
  QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
  QApplication::sendEvent(edInput, &copy);
}

void TfmChat::Send() {
  // Only an empty line is dropped; a line of spaces is sent.
  if (edInput->text().isEmpty()) return;
  emit lineEntered(edInput->text());
  edInput->clear();
}

void TfmChat::AddFontItem(QWidget* area, const std::function<QMenu*()>& standardMenu) {
  area->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(area, &QWidget::customContextMenuRequested, this, [this, area, standardMenu](const QPoint& at) {
    QMenu* menu = standardMenu();
    // The menu is built anew for each request and deleted when it closes; popup does not block.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction("Change &Font...", this, &TfmChat::ChangeFont);
    menu->popup(area->mapToGlobal(at));
  });
}

void TfmChat::ChangeFont() {
  bool ok = false;
  // The dialog opens on the display's font, and Cancel leaves the font and the record as they
  // were.
  const QFont font = QFontDialog::getFont(&ok, meChat->font(), this);
  if (ok) ApplyChosenFont(font);
}

void TfmChat::ApplyChosenFont(const QFont& font) {
  ApplyFont(font);
  // The previous record goes in with the new font, and the result is what gets stored.
  fontRecord_ = RecordOfFont(font, fontRecord_);
  store_.WriteFont(ChatSection, fontRecord_);
}

void TfmChat::ApplyFont(const QFont& font) {
  meChat->setFont(font);
  edInput->setFont(font);
  LayOut();
}

void TfmChat::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void TfmChat::LayOut() {
  // The input line is as high as a line of its font and 9 pixels; the display takes the rest.
  const int inputHeight = QFontInfo(edInput->font()).pixelSize() + 9;
  // In a window lower than the input line, the display gets height 0 rather than a negative
  // height.
  const int displayHeight = qMax(0, height() - inputHeight);
  meChat->setGeometry(0, 0, width(), displayHeight);
  edInput->setGeometry(0, displayHeight, width(), inputHeight);
}

void TfmChat::PlaceBesideTable() {
  // A zero or negative stored size becomes 1.
  resize(qMax(1, store_.ReadSetting("Chat\\Width").toInt()), qMax(1, store_.ReadSetting("Chat\\Height").toInt()));
  // One stored coordinate is enough to use the stored place. Without a table the stored place is
  // always used.
  const bool stored = store_.ValueExists("Chat\\Left") || store_.ValueExists("Chat\\Top");
  move(stored || !table_ ? StoredPlace() : FirstPlace());
}

QPoint TfmChat::StoredPlace() const {
  // With no table the fallback place is (0,0).
  const QPoint tablePlace = table_ ? table_->pos() : QPoint();
  const QScreen* screen = table_ && table_->screen() ? table_->screen() : QApplication::primaryScreen();
  // virtualGeometry spans all the screens, so a place on another screen is kept. With no screen at
  // all, only a coordinate equal to the table's own passes.
  const QRect screens = screen ? screen->virtualGeometry() : QRect(tablePlace, QSize(1, 1));
  // A coordinate that was never stored defaults to the table's, which ChatCoordinate then accepts.
  const int top = store_.ReadSetting("Chat\\Top", tablePlace.y()).toInt();
  const int left = store_.ReadSetting("Chat\\Left", tablePlace.x()).toInt();
  return {ChatCoordinate(left, screens.left(), screens.right(), tablePlace.x()),
          ChatCoordinate(top, screens.top(), screens.bottom(), tablePlace.y())};
}

QPoint TfmChat::FirstPlace() const {
  // Called only when table_ is set, as PlaceBesideTable ensures.
  const QScreen* screen = table_->screen() ? table_->screen() : QApplication::primaryScreen();
  const QRect table = table_->frameGeometry();
  // The chat's frame is not made before it is shown: the table's stands in for it.
  const QSize frame = table.size() - table_->size();
  const QRect available = screen ? screen->availableGeometry() : table;
  // size() is the client size; adding the frame gives the estimated outer size FirstChatPlace
  // expects.
  return FirstChatPlace({table, BarsBottom(*table_), size() + frame, available});
}

void TfmChat::StorePlace() {
  // x() and y() give the position of the frame, which PlaceBesideTable's move() takes back.
  store_.WriteValue("Chat\\Top", y());
  store_.WriteValue("Chat\\Left", x());
  store_.WriteValue("Chat\\Height", height());
  store_.WriteValue("Chat\\Width", width());
}

void TfmChat::closeEvent(QCloseEvent* event) {
  // The close is refused and the window only hidden, so the widget and its contents live on until
  // it is destroyed.
  event->ignore();
  hide();
}

// The game's function keys typed in the input line are the table's.
bool TfmChat::eventFilter(QObject* watched, QEvent* event) {
  // table_ is a QPointer, so once the table is gone these keys stay in the input line.
  if (watched == edInput && event->type() == QEvent::KeyPress && table_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsTableFunctionKey(key->key())) {
      // The posted copy is owned by the event loop. Returning true keeps the input line from
      // seeing the key.
      QApplication::postEvent(table_, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
      table_->raise();
      table_->activateWindow();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarvelo
