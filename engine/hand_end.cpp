/*
 * Ends a hand once a side has gone out with enough canastas, or once the stock is exhausted and an
 * end was requested, then scores it and either deals the next hand or ends the game. The game-over
 * step reports the result, plays a sound and asks whether to play again.
 */
#include "engine/game.h"
#include "engine/scoring.h"

namespace tarvelo {

std::string TGame::OpponentCaption() const { return Host.NetworkGameActive() ? Host.PeerName() : "Computer"; }

std::string TGame::OpponentInSentence() const { return Host.NetworkGameActive() ? Host.PeerName() : "the computer"; }

// Posts the network dispatch whether or not the hand ended.
bool TGame::CheckHandEnd() {
  const bool ended = HandHasEnded();
  Host.PostNetworkDispatch();
  return ended;
}

bool TGame::HandHasEnded() {
  TTableState& t = Table;
  const int needed = Rules.NumberOfCanastas;
  const bool playerOut = t.PlayerHand.Count == 0 && t.PlayerCanastas.Count >= needed;
  const bool opponentOut = t.OpponentHand.Count == 0 && t.OpponentCanastas.Count >= needed;
  if (!playerOut && !opponentOut && !(t.StockExhausted && t.EndHandRequested)) return false;
  // Phase PhaseHandOver means ShowPhase below already ran for this hand, so a second call neither
  // scores nor deals again.
  if (t.Phase == PhaseHandOver) return false;  // already scored

  ShowPhase(PhaseHandOver);
  // An empty hand counts as going out here even without the needed canastas: the stock end with a
  // request can also lead here.
  t.WhoWentOut = t.PlayerHand.Count == 0 ? PlayerWentOut : t.OpponentHand.Count == 0 ? OpponentWentOut : NobodyWentOut;
  const auto [player, opponent] = ScoreHand();
  Host.RecordHandScore(player - opponent);
  // A declined new game quits inside GameOver, so no hand is dealt; an accepted one falls through
  // to the deal.
  if (t.GameTargetReached() && !GameOver()) return true;
  if (Host.LocalSideDeals()) DealHand(false);
  return true;
}

bool TGame::GameOver() {
  TTableState& t = Table;
  TGameOverInfo info;
  info.PlayerScore = t.PlayerScore;
  info.OpponentScore = t.OpponentScore;
  info.Difference = t.PlayerScore - t.OpponentScore;
  info.PlayerWon = info.Difference > 0;
  info.Draw = info.Difference == 0;
  info.OpponentName = OpponentCaption();
  info.Verdict = GameVerdict(info.Difference, Host.PlayerName(), OpponentInSentence());
  if (info.PlayerWon)
    Host.PlaySound("Win Match");
  else if (!info.Draw)
    Host.PlaySound("Lose Match");
  Host.RecordMatch(info);

  // Over whatever the answer: a program that quits now leaves no game to resume.
  t.GameInProgress = false;
  if (!Host.AskPlayAnotherGame(info)) {
    Host.DeleteAutoSave();
    Host.QuitApplication();
    return false;
  }
  Report(TGameOverReport{info.Difference});
  t.PlayerScore = 0;
  t.OpponentScore = 0;
  // A new game is reported only when the player won or drew.
  if (info.Difference >= 0) Report(TNewGameReport{});
  return true;
}

}  // namespace tarvelo
