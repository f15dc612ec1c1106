/*
 * Paints a canasta table from a borrowed TGame and turns mouse releases into tableClicked signals.
 * CardsToShow asks DrawnCards for the card list, which is empty while painting is not allowed.
 * paintEvent fills the table colour, then draws the cards, the bevelled frame, the pile counters,
 * the canasta labels and, last of all, any floating card. cardsShown_ holds what the screen shows;
 * a paint of the whole widget resets it, and so does RepaintChanges, which repaints only the
 * places of changed cards plus a given area. AnimateCard moves floating_ through synchronous
 * repaints and nested event loops, and animationBusy_ keeps clicks and further animations out
 * until it ends.
 */
#include "ui/table_view.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace tarvelo {

TTableView::TTableView(const TGame& game, QWidget* parent) : QWidget(parent), game_(game) {
  // paintEvent first fills the whole rectangle with tableColor_, so Qt need not clear the
  // background before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetTableColor(tableColor_);
}

void TTableView::SetCardImages(std::vector<QPixmap> images) {
  images_ = std::move(images);
  update();
}

void TTableView::SetPaintingAllowed(bool allowed) {
  paintingAllowed_ = allowed;
  update();
}

void TTableView::SetTableColor(const QColor& color) {
  tableColor_ = color;
  update();
}

const QPixmap& TTableView::ImageAt(int index) const {
  // An index that is negative or past the loaded images yields blank_, a null pixmap, which
  // DrawCard replaces with a plain rectangle.
  if (index < 0 || index >= static_cast<int>(images_.size())) return blank_;
  return images_[index];
}

void TTableView::DrawCard(QPainter& p, const TDrawnCard& card) const {
  const QPixmap& image = ImageAt(card.Image);
  // Without an image the card is a rounded rectangle, white face up and dark blue face down; the
  // rectangle shrinks by one pixel so its outline stays inside Place.
  if (image.isNull()) {
    p.setPen(Qt::black);
    p.setBrush(card.FaceUp() ? Qt::white : Qt::darkBlue);
    p.drawRoundedRect(card.Place.adjusted(0, 0, -1, -1), 3, 3);
    return;
  }
  p.drawPixmap(card.Place, image);
}

TTableCards TTableView::CardsToShow() const {
  // The flag given to DrawnCards is true only while there is no network connection.
  if (!paintingAllowed_) return {};
  return DrawnCards(game_, !networkConnected_);
}

void TTableView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  const TTableCards cards = CardsToShow();
  // Only a paint of the whole table tells what the screen shows of every card.
  if (QRegion(rect()).subtracted(event->region()).isEmpty()) cardsShown_ = cards;
  // The colour fill comes before the painting check, so a table that may not be painted still
  // shows its plain colour.
  p.fillRect(rect(), tableColor_);
  if (!paintingAllowed_) return;
  // PaintFrame and PaintCounters read spreadExtent_, so it is refreshed from the table before they
  // run.
  spreadExtent_ = FanLength(game_.Table);
  for (const TDrawnCard& c : cards) DrawCard(p, c);
  PaintFrame(p);
  PaintCounters(p);
  PaintCanastaLabels(p);
  // Drawn last so the moving card lies over everything; a highlight darkens it with dark blue at
  // 45% opacity, one pixel inside its edges.
  if (floating_.Shown) {
    const QRect r(floating_.At, QSize(game_.Layout.CardWidth, game_.Layout.CardHeight));
    p.drawPixmap(r, floating_.Image);
    if (floating_.Highlight) {
      p.setOpacity(0.45);
      p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0, 0, 64));
      p.setOpacity(1);
    }
  }
}

void TTableView::RepaintChanges(const QRect& area) {
  const TTableCards cards = CardsToShow();
  // The screen record is updated before the synchronous repaint, because a partial paintEvent
  // leaves it alone.
  const QRegion changed = ChangedPlaces(cardsShown_, cards) + area;
  cardsShown_ = cards;
  repaint(changed);
}

// A bevel of black lines paired with white lines one pixel off: across the stock area above
// MidLine, down the left column below MidLine to the end of the discard spread, and along MidLine
// to the right edge. With CardWidth 71, CardHeight 96 and a 13-pixel font, r is 78 and h is 114.
void TTableView::PaintFrame(QPainter& p) const {
  const TLayout& l = game_.Layout;
  QFont font("DejaVu Sans", 8);
  font.setBold(true);
  const int h = QFontMetrics(font).height() + l.CardHeight + 5;
  const int r = l.CardWidth + 7, m = l.MidLine, e = spreadExtent_, w = width();
  p.setPen(Qt::black);
  p.drawLine(0, m - h, r - 1, m - h);
  p.drawLine(r, m - h - 1, r, m);
  p.drawPolyline(QPolygon({QPoint(w, m + 1), QPoint(r, m + 1), QPoint(r, m + h + 1 + e), QPoint(0, m + h + 1 + e)}));
  p.setPen(Qt::white);
  p.drawLine(0, m - h - 1, r, m - h - 1);
  p.drawPolyline(QPolygon({QPoint(r - 1, m - h), QPoint(r - 1, m + h + e), QPoint(0, m + h + e)}));
  p.drawLine(r, m, w, m);
}

void TTableView::PaintCounters(QPainter& p) const {
  const TLayout& l = game_.Layout;
  const TTableState& t = game_.Table;
  QFont font("DejaVu Sans", 8);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  const QFontMetrics fm(font);
  const int centre = l.LeftMargin + l.CardWidth / 2;
  auto draw = [&](const QString& text, int top) {
    const int width = fm.horizontalAdvance(text);
    p.drawText(centre - width / 2, top + fm.ascent(), text);
  };
  const QString pile = QString::number(t.DiscardPile.Count);
  // The discard count sits below the pile and its spread, bracketed when the pile is frozen, so 12
  // reads "[12]"; the stock count sits above the stock card.
  draw(t.PileFrozen ? "[" + pile + "]" : pile, l.MidLine + l.CardHeight + spreadExtent_ + 3);
  draw(QString::number(t.Stock.Count), l.MidLine - l.CardHeight - fm.height() - 3);
}

// Starts at 10 points, bold only when SizeIndex is above 0; 4 points is the floor even if the
// label still does not fit.
QFont TTableView::LabelFont() const {
  QFont font("DejaVu Sans", 10);
  font.setBold(game_.Layout.SizeIndex > 0);
  // Shrink until the widest label fits on the card with a little room.
  while (font.pointSize() > 4 && QFontMetrics(font).horizontalAdvance("Natural") > game_.Layout.CardWidth - 4)
    font.setPointSize(font.pointSize() - 1);
  return font;
}

void TTableView::PaintCanastaLabels(QPainter& p) {
  const QFont font = LabelFont();
  const TTableState& t = game_.Table;
  // Counted here from the cards as they lie: painting changes nothing of the game.
  const TColumnCounts counts = CountedColumns(t);
  // Column 0 gets no label; every other column labels the player's and the opponent's canasta
  // separately.
  for (int c = 1; c < ColumnCount; ++c) {
    if (t.PlayerCanastas.Kind[c] != NoCanasta)
      PaintLabel(p, font, c, t.PlayerCanastas.Kind[c], counts[CountPlayerMelds + c], t.PlayerCanastas.Naturals[c],
                 true);
    if (t.OpponentCanastas.Kind[c] != NoCanasta)
      PaintLabel(p, font, c, t.OpponentCanastas.Kind[c], counts[CountOpponentMelds + c], t.OpponentCanastas.Naturals[c],
                 false);
  }
}

// Draws a yellow box with two centred lines. The first names the kind. The second is "card" for a
// wildcard canasta, naturals and the rest for a mixed one (8 cards with 5 naturals give "5/3"), or
// the natural count otherwise. Player labels lie below the player's melds, opponent labels above
// the opponent's.
void TTableView::PaintLabel(QPainter& p, const QFont& font, int c, int kind, int cards, int naturals,
                            bool player) const {
  const TLayout& l = game_.Layout;
  const QFontMetrics fm(font);
  const int th = fm.height();
  const int x0 = l.LeftMargin + c * l.ColumnStep;
  const QString first = kind == MixedCanasta ? "Mixed" : kind == NaturalCanasta ? "Natural" : "Wild";
  const QString second = kind == WildcardCanasta ? "card"
                         : kind == MixedCanasta  ? QString("%1/%2").arg(naturals).arg(cards - naturals)
                                                 : QString::number(naturals);
  const int top = player ? l.PlayerMeldY + l.CardHeight + 15 : l.OpponentMeldY - 2 * th - 20;
  const int bottom = player ? l.PlayerMeldY + l.CardHeight + 20 + 2 * th : l.OpponentMeldY - 15;
  const int firstY = player ? l.PlayerMeldY + l.CardHeight + 17 : l.OpponentMeldY - 2 * th - 18;
  int secondY = player ? l.PlayerMeldY + l.CardHeight + 19 + th : l.OpponentMeldY - th - 18;
  // The opponent's wildcard label has its second line two pixels lower than the other opponent
  // labels.
  if (!player && kind == WildcardCanasta) secondY = l.OpponentMeldY - th - 16;
  p.setPen(Qt::black);
  p.setBrush(Qt::yellow);
  // Within the column's width: a repaint of the column's cards covers its border too.
  p.drawRect(QRect(QPoint(x0, top), QPoint(x0 + l.CardWidth - 1, bottom)));
  p.setFont(font);
  auto centred = [&](const QString& text, int y, int shift) {
    const int xc = c * l.ColumnStep + (l.CardWidth - fm.horizontalAdvance(text)) / 2 + l.LeftMargin + shift;
    p.drawText(xc, y + fm.ascent(), text);
  };
  centred(first, firstY, 0);
  // Number lines sit one pixel right of centre; the word "card" does not.
  centred(second, secondY, kind == WildcardCanasta ? 0 : 1);
}

void TTableView::mouseReleaseEvent(QMouseEvent* event) {
  // Clicks during an animation or while painting is off are dropped, not queued.
  if (!paintingAllowed_ || animationBusy_) return;
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  ShiftState shift;
  shift.Shift = event->modifiers() & Qt::ShiftModifier;
  shift.Ctrl = event->modifiers() & Qt::ControlModifier;
  shift.Alt = event->modifiers() & Qt::AltModifier;
  const MouseButton button = event->button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Right;
  emit tableClicked(button, event->position().toPoint(), shift);
  // Schedules a repaint after the signal, so whatever its handlers changed is shown.
  update();
}

void TTableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Passes on the new height only after the base class has handled the resize.
  emit tableResized(height());
}

void TTableView::AnimateCard(const TCard& card, QPoint from, QPoint to, int steps, bool highlight) {
  // A second call, possible because wait runs an event loop, returns at once.
  if (animationBusy_) return;
  animationBusy_ = true;
  auto wait = [](int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // Timers and paints keep running while user input waits, so a click cannot start play during
    // the move.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  };
  const QSize cardSize(game_.Layout.CardWidth, game_.Layout.CardHeight);
  floating_ = {true, ImageAt(CardImageIndex(card, true)), from, false};
  // Frame k lies k/steps of the way along, so the last frame stops one step short of to: going
  // from x 0 to x 100 in 4 steps gives 0, 25, 50, 75. With steps 0 no frame shows and At stays at
  // from.
  for (int k = 0; k < steps; ++k) {
    const QPoint previous = floating_.At;
    floating_.At = QPoint(from.x() + qRound(double(k) * (to.x() - from.x()) / steps),
                          from.y() + qRound(double(k) * (to.y() - from.y()) / steps));
    // Each frame repaints the old and the new card place together, which erases the previous
    // picture.
    repaint(QRect(previous, cardSize).united(QRect(floating_.At, cardSize)));
    ++moveFramesShown_;
    wait(12);
  }
  floating_.Shown = false;
  // The final repaint covers the last frame's place and the end point, together with every changed
  // card.
  RepaintChanges(QRect(floating_.At, cardSize).united(QRect(to, cardSize)));
  if (highlight) {
    // The highlight shows the card face at to, darkened, for 400 ms, then repaints that place
    // without it.
    floating_ = {true, ImageAt(CardImageIndex(card, true)), to, true};
    repaint(QRect(to, cardSize));
    wait(400);
    floating_.Shown = false;
    repaint(QRect(to, cardSize));
  }
  animationBusy_ = false;
}

TPanelTexts PanelTexts(const TGame& game) {
  const TTableState& t = game.Table;
  TPanelTexts texts;
  // When MeldValue(false) is below the minimum, the minimum is appended: a MeldValue(true) of 40,
  // a MeldValue(false) of 30 and a minimum of 50 give "40 (50)".
  texts.PlayerMeld = QString::number(game.MeldValue(true));
  if (game.MeldValue(false) < t.InitialMeldMinimum) texts.PlayerMeld += QString(" (%1)").arg(t.InitialMeldMinimum);
  texts.OpponentMeld = QString::number(t.OpponentMeldValue);
  texts.PlayerScore = QString::number(t.PlayerScore);
  texts.OpponentScore = QString::number(t.OpponentScore);
  return texts;
}

}  // namespace tarvelo
