/*
 * Lets the player pick a card-back pattern from a grid of pictures and confirm it with OK or
 * Cancel. TPatternGrid holds the selected index and the pixmaps. Painting and mouse hits both go
 * through PatternRect, so what is drawn and what is clicked always agree. The arrow keys step the
 * index by one pattern or by a whole row. TfmPattern builds the grid, builds the images itself
 * when it is given none, and fixes its own size around the grid.
 */
#include "ui/dialogs/pattern_dialog.h"

#include "ui/art/back_patterns.h"
#include "ui/art/card_canvas.h"
#include "ui/art/card_images.h"
#include "ui/dialogs/title_room.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo {
namespace {

constexpr int Gap = 5;
constexpr int Columns = 5;
const QSize PatternSize(53, 81);                  // the 800x600 card size
// The height is 5 + 2 × (81 + 5) = 177, which holds two rows of cards. Five columns need 5 + 5 ×
// (53 + 5) = 295 of the 297 pixels of width.
const QSize GridSize(297, Gap + 2 * (81 + Gap));  // the dialog's width

}  // namespace

// An out-of-range starting pattern is clamped, so -3 becomes 0. StrongFocus lets the grid take
// focus by click or Tab, which the arrow keys need.
TPatternGrid::TPatternGrid(int pattern, std::vector<QPixmap> patterns, QWidget* parent)
    : QWidget(parent), pattern_(std::clamp(pattern, 0, PatternCount - 1)), patterns_(std::move(patterns)) {
  setFixedSize(GridSize);
  setFocusPolicy(Qt::StrongFocus);
}

void TPatternGrid::SetPattern(int pattern) {
  // Steps off either end are ignored rather than wrapped: Left on pattern 0, or Up in the top row,
  // keeps the current pattern. An unchanged index skips the repaint.
  if (pattern < 0 || pattern >= PatternCount || pattern == pattern_) return;
  pattern_ = pattern;
  update();
}

// Patterns are laid out row by row. Pattern 7 sits in column 2 of row 1, at x = 2 × 58 + 5 = 121
// and y = 1 × 86 + 5 = 91.
QRect TPatternGrid::PatternRect(int pattern) {
  return QRect(QPoint((pattern % Columns) * (PatternSize.width() + Gap) + Gap,
                      (pattern / Columns) * (PatternSize.height() + Gap) + Gap),
               PatternSize);
}

// Returns -1 for points in the gaps or margins between cards, and the caller then ignores the
// click.
int TPatternGrid::PatternAt(QPoint point) {
  for (int pattern = 0; pattern < PatternCount; ++pattern)
    if (PatternRect(pattern).contains(point)) return pattern;
  return -1;
}

void TPatternGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor highlight = palette().color(QPalette::Highlight);
  // The loop is bounded by both PatternCount and the number of pixmaps, so a short list leaves
  // empty slots instead of indexing past its end.
  for (int pattern = 0; pattern < PatternCount && pattern < int(patterns_.size()); ++pattern) {
    const QRect rect = PatternRect(pattern);
    if (pattern != pattern_) {
      painter.drawPixmap(rect.topLeft(), patterns_[pattern]);
      continue;
    }
    // The selected card is drawn in its highlighted style, with a 2-pixel rounded frame just
    // outside its edges.
    painter.drawPixmap(rect.topLeft(), SelectedStyle(patterns_[pattern], highlight));
    painter.setPen(QPen(highlight, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect).adjusted(-2, -2, 2, 2), 4, 4);
  }
  if (hasFocus()) {
    // The dotted focus mark is drawn around the selected card, a little outside the highlight
    // frame, so the two do not overlap.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(PatternRect(pattern_).adjusted(-4, -4, 3, 3));
  }
}

void TPatternGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int pattern = PatternAt(event->position().toPoint());
  if (pattern >= 0) SetPattern(pattern);
}

void TPatternGrid::keyPressEvent(QKeyEvent* event) {
  // Each entry pairs a key with an index step. Up and Down move a whole row of Columns, and Left
  // from the start of a row goes to the end of the row above.
  const int moves[][2] = {{Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -Columns}, {Qt::Key_Down, Columns}};
  for (const auto& move : moves)
    if (event->key() == move[0]) {
      SetPattern(pattern_ + move[1]);
      return;
    }
  // Other keys pass on, so that Tab and the dialog's own keys still work.
  QWidget::keyPressEvent(event);
}

TfmPattern::TfmPattern(int pattern, std::vector<QPixmap> patterns, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Card Back Pattern"));
  // When the caller passes no images, they are built here at this window's pixel ratio.
  if (patterns.empty()) patterns = BuildPatternImages(1, devicePixelRatioF());
  grid_ = new TPatternGrid(pattern, std::move(patterns), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  ok->setObjectName(QStringLiteral("btOK"));
  cancel->setObjectName(QStringLiteral("btCancel"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->setContentsMargins(0, 0, 8, 8);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addLayout(buttons);
  // The patterns keep their places; only a large desktop font can make the dialog grow.
  setFixedSize(sizeHint().expandedTo(QSize(297, 210)));
  // The grid gets the focus, so the arrow keys work as soon as the dialog opens.
  grid_->setFocus();
  KeepTitleWhole(*this);
}

}  // namespace tarvelo
