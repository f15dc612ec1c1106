#pragma once

#include "store/font_record.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace tarvelo {

class TRegistryTarvelo;

// "Tarvelo Chat": the lines the two players type to each other during a
// network game, and the program's own notices of it. It lives from the start
// of the network game to its end; closing it only hides it. Its place, size
// and font are stored under "Chat".
class TfmChat : public QWidget {
  Q_OBJECT
 public:
  // `table`: the table window, beside which the chat opens and to which the
  // game's function keys typed here go. The chat has no parent of its own, so
  // that it is a normal window when it is not kept on top.
  TfmChat(TRegistryTarvelo& store, QWidget* table, bool stayOnTop);
  // The place and size are stored.
  ~TfmChat() override;

  // The display keeps this many lines: the oldest go first.
  static constexpr int MaxLines = 101;
  // How long a line from the peer lights the display up.
  static constexpr int FlashMilliseconds = 200;
  void AddChatLine(const QString& line);
  // A line from the peer: the window comes to the front and the display flashes pale yellow.
  void ShowReceivedLine(const QString& line);
  void SetStayOnTop(bool stayOnTop);
  // A key typed on the table goes to the input line; the chat comes to the front.
  void TypeKey(const QKeyEvent& key);
  // "Change &Font..." took `font`: both areas show it, and it is stored.
  void ApplyChosenFont(const QFont& font);

  QPlainTextEdit* meChat = nullptr;  // the display
  QLineEdit* edInput = nullptr;
  QTimer tmMessage;

 signals:
  // Enter in the input line: the text typed.
  void lineEntered(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddFontItem(QWidget* area, const std::function<QMenu*()>& standardMenu);
  void ChangeFont();
  void ApplyFont(const QFont& font);
  void LayOut();
  // A stored place, else the first place beside the table (chat_place.h).
  void PlaceBesideTable();
  QPoint StoredPlace() const;
  QPoint FirstPlace() const;
  void StorePlace();
  void Send();
  void Flash(bool on);

  TRegistryTarvelo& store_;
  QPointer<QWidget> table_;
  TFontRecord fontRecord_;
};

// A stored coordinate of the chat within [first, last] of the screens, or
// `fallback` (the table window's) when it lies outside: a place stored on a
// larger screen.
int ChatCoordinate(int stored, int first, int last, int fallback);

}  // namespace tarvelo
