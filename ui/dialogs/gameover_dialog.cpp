/*
 * Shows a game's verdict and both totals. Against the computer it asks for another game; in a
 * network game it offers OK and Send Result. In the network form every way of closing goes through
 * Continue, which runs the match-log report once and accepts. AnotherGame reads the form and the
 * dialog result, so it is read after exec returns.
 */
#include "ui/dialogs/gameover_dialog.h"

#include "ui/dialogs/name_input.h"
#include "ui/dialogs/plain_text.h"
#include "ui/dialogs/title_room.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvelo {

namespace {
QPushButton* AddButton(QDialog* dialog, QHBoxLayout* row, const char* caption, const char* name) {
  auto* button = new QPushButton(caption, dialog);
  button->setObjectName(name);
  row->addWidget(button);
  return button;
}
}  // namespace

TfmGameover::TfmGameover(const TGameOverInfo& info, TGameOverForm form, QWidget* parent, TGameOverReports reports)
    : QDialog(parent), form_(form), reports_(std::move(reports)) {
  setWindowTitle("Game Over");
  auto* layout = new QVBoxLayout(this);
  // The verdict holds the player's name: shown as typed.
  QLabel* verdict = PlainLabel(QString::fromStdString(info.Verdict), this);
  verdict->setObjectName("lbVerdict");
  QFont font = verdict->font();
  font.setBold(true);
  // The verdict is drawn bold at 1.2 times the label's font size: 10 points become 12.
  font.setPointSizeF(font.pointSizeF() * 1.2);
  verdict->setFont(font);
  verdict->setWordWrap(true);
  layout->addWidget(verdict);

  auto* grid = new QGridLayout;
  // The three numbers are right-aligned in the second column.
  auto number = [this](int value) {
    auto* label = new QLabel(QString::number(value), this);
    label->setAlignment(Qt::AlignRight);
    return label;
  };
  grid->addWidget(new QLabel("Your score:", this), 0, 0);
  grid->addWidget(number(info.PlayerScore), 0, 1);
  grid->addWidget(PlainLabel(QString::fromStdString(info.OpponentName) + "'s score:", this), 1, 0);
  grid->addWidget(number(info.OpponentScore), 1, 1);
  grid->addWidget(new QLabel("Difference:", this), 2, 0);
  grid->addWidget(number(info.Difference), 2, 1);
  layout->addLayout(grid);

  if (form == TGameOverForm::Network)
    AddContinue(layout);
  else
    AddQuestion(layout);
  KeepTitleWhole(*this);
}

void TfmGameover::AddQuestion(QVBoxLayout* layout) {
  layout->addWidget(new QLabel("Do you want to play another game?", this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* yes = AddButton(this, buttons, "&Yes", "bnYes");
  QPushButton* no = AddButton(this, buttons, "&No", "bnNo");
  yes->setDefault(true);
  layout->addLayout(buttons);
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmGameover::AddContinue(QVBoxLayout* layout) {
  layout->addWidget(new QLabel("Press OK to continue.", this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = AddButton(this, buttons, "&OK", "bnOK");
  ok->setDefault(true);
  QPushButton* send = AddButton(this, buttons, "Send &Result", "bnSendResult");
  // SendResult calls Mail without checking it, so the button is disabled when no Mail report was
  // given.
  send->setEnabled(static_cast<bool>(reports_.Mail));
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TfmGameover::Continue);
  connect(send, &QPushButton::clicked, this, &TfmGameover::SendResult);
}

// continuing_ stops a second OK click, or Escape after OK, from running the match-log report
// twice.
void TfmGameover::Continue() {
  if (continuing_) return;
  continuing_ = true;
  if (reports_.MatchLog) reports_.MatchLog();
  accept();
}

// Escape or the close box in the network form goes through Continue, so that form always ends
// accepted.
void TfmGameover::reject() {
  if (form_ == TGameOverForm::Network) return Continue();
  QDialog::reject();
}

// A cancelled or blank address sends nothing, and the dialog stays open for OK.
void TfmGameover::SendResult() {
  const auto address = AskName(this, "Tarvelo", "Email address to report this match to:", QString());
  if (address && !address->trimmed().isEmpty()) reports_.Mail(*address);
}

// Against the computer, only an accept, which comes from Yes, means another game.
bool TfmGameover::AnotherGame() const { return form_ == TGameOverForm::Network || result() == QDialog::Accepted; }

}  // namespace tarvelo
