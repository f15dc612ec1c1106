// A saved game loaded during a network game: the side that loaded it sends the
// whole table, and the other side puts it in place turned around, once its
// player agreed to give up the game on the table for it.
#include "engine/game.h"
#include "net/network_game.h"
#include "net/protocol/field_codecs.h"
#include "net/protocol/loaded_game_encoder.h"
#include "net/protocol/loaded_game_table.h"
#include "session/session.h"

#include <QtGlobal>

#include <algorithm>

namespace tarvelo {

using namespace protocol;

void TNetworkGame::SendLoadedGame() {
  if (!Active() || !handshakeDone_) return;
  // The peer judges this side's first meld by its totals, as it holds them
  // after a loaded game: so does this side, whatever the file held.
  TTableState& table = session_.MutableGame().Table;
  if (!table.PileTakeOpen) table.InitialMeldMinimum = TGame::InitialMeldFor(table.PlayerScore);
  Send("LOADGAME", JoinFields(LoadGameSections(session_.Game())));
  BeginLoadedGame();
}

void TNetworkGame::OnLoadGame(const TLoadGameMessage& message) {
  if (!handshakeDone_) {
    qWarning("A loaded game from %s before the introduction was refused.", remoteName_.c_str());
    return;
  }
  const TLoadedTable loaded = LoadedGameTable(session_.Game(), message);
  if (!loaded.Table) {
    qWarning("The game %s loaded was refused: %s", remoteName_.c_str(), loaded.Fault.c_str());
    return session_.Warning("The game " + remoteName_ + " loaded could not be read, so nothing was changed.");
  }
  // The loaded game may be one the peer is winning: it replaces ours only if the player agrees.
  if (!session_.Question(remoteName_ +
                         " has loaded a saved game. Do you want to play it? The game on your table will be given up."))
    return DeclineLoadedGame();
  if (GameUnderWay()) session_.RecordAbandonedNetworkGame();
  session_.PutTable(*loaded.Table);
  BeginLoadedGame();
}

// The peer plays the loaded game now, so the two tables cannot agree again:
// the match ends on both sides. The peer is told why before this side leaves,
// and the game given up counts as the peer's own side counts it.
void TNetworkGame::DeclineLoadedGame() {
  const std::string remote = remoteName_;
  Send("QUIT", QuitLoadedGameDeclined);
  std::string text = "You declined the game " + remote + " loaded. The network game has ended.";
  if (GameUnderWay()) {
    session_.RecordAbandonedNetworkGame();
    text += "\r" + SaveParkedGame();
  }
  End();
  session_.Information(text);
}

void TNetworkGame::OnQuit(const TQuitMessage& message) {
  if (message.Reason != QuitLoadedGameDeclined) return;
  const std::string remote = remoteName_;
  const std::string saved = SaveParkedGame();
  End();
  session_.Information(remote + " declined the game you loaded. The network game has ended.\r" + saved);
}

// Both tables hold the loaded game: its hand goes on, or the dealer deals the
// next. A game saved after the hand that ended it begins a new game on both
// sides, with nothing given up: it was over.
void TNetworkGame::BeginLoadedGame() {
  handsDealt_ = std::max(handsDealt_, 1);
  newGameAgreed_ = peerNewGameDue_ = false;
  TTableState& table = session_.MutableGame().Table;
  if (table.Phase == PhaseHandOver && table.GameTargetReached()) {
    table.PlayerScore = table.OpponentScore = 0;
    table.GameInProgress = false;
  }
  dealPending_ = netRole_ == NetRoleInviting && session_.Game().Table.Phase == PhaseHandOver;
  DealWhenRulesAgree();
}

bool TNetworkGame::GameUnderWay() const {
  const TTableState& table = session_.Game().Table;
  return table.GameInProgress || table.PlayerScore != 0 || table.OpponentScore != 0;
}

}  // namespace tarvelo
