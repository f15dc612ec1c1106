#pragma once

#include "engine/scoring_types.h"

#include <QDialog>

#include <functional>

class QVBoxLayout;

namespace tarvelo {

// Against the computer the dialog asks for another game; in a network game it
// only tells the result, and the match goes on with the same peer.
enum class TGameOverForm { AgainstComputer, Network };

// What a network game's dialog does besides going on: "&OK" reports the match
// to the lobby's log, "Send &Result" to an e-mail address the player gives.
struct TGameOverReports {
  std::function<void()> MatchLog;
  std::function<void(const QString& address)> Mail;
};

// The end of a game: the verdict, both totals, and the question of another
// game ("&Yes" accepts) or, in a network game, "&OK" to go on.
class TfmGameover : public QDialog {
  Q_OBJECT
 public:
  explicit TfmGameover(const TGameOverInfo& info, TGameOverForm form = TGameOverForm::AgainstComputer,
                       QWidget* parent = nullptr, TGameOverReports reports = {});

  // Another game follows the dialog: always in a network game, however it was
  // closed, otherwise only after "&Yes".
  bool AnotherGame() const;

  // A network game's dialog closed any way goes on as "&OK" does.
  void reject() override;

 private:
  void AddQuestion(QVBoxLayout* layout);  // "&Yes" and "&No"
  void AddContinue(QVBoxLayout* layout);  // "&OK" and "Send &Result"

  void Continue();
  void SendResult();

  TGameOverForm form_;
  TGameOverReports reports_;
  bool continuing_ = false;  // "&OK" is being handled: a second click waits for nothing
};

}  // namespace tarvelo
