/*
 * Turns the local table into the thirteen text sections of a "LOADGAME" message, in the order of
 * the returned list. Card areas become one character per live card. Hands and melds add the column
 * and a space after each wildcard. The canasta records and the turn state are written as numbers,
 * each followed by a space.
 */
#include "net/protocol/loaded_game_encoder.h"

#include "engine/peer_moves.h"

namespace tarvelo::protocol {

namespace {
std::string Cards(const TCardArea& area) {
  std::string text;
  for (const TCard& card : area.Live()) text += static_cast<char>(CardChar(card));
  return text;
}

// A wildcard is followed by the column it lies in: a meld's column, or the
// hand's column it was sorted into.
std::string PlacedCards(const TGame& game, const TCardArea& area, bool melds) {
  std::string text;
  for (const TCard& card : area.Live()) {
    text += static_cast<char>(CardChar(card));
    // A hand card's column comes from its X position through the game, not from its Column field.
    if (IsWildcard(card)) text += std::to_string(melds ? card.Column : game.ColumnOf(card.X)) + " ";
  }
  return text;
}

// The count comes first, then each column's kind from column 1 up, then each column's naturals.
// Column 0 is never written, and the last number also ends with a space.
std::string Canastas(const TCanastaInfo& canastas) {
  std::string text = std::to_string(canastas.Count) + " ";
  for (int column = 1; column < ColumnCount; ++column) text += std::to_string(canastas.Kind[column]) + " ";
  for (int column = 1; column < ColumnCount; ++column) text += std::to_string(canastas.Naturals[column]) + " ";
  return text;
}

// A seat that has drawn is in its meld step; otherwise it is still before its draw.
int StepOf(const TTableState& t, Seat seat) { return HasDrawn(t, seat) ? PhaseMeld : PhaseDraw; }

std::string State(const TGame& game) {
  const TTableState& t = game.Table;
  int phase = PhaseHandOver, pending = PhaseHandOver;
  if (t.Phase != PhaseHandOver) {
    // Example: the player on turn after drawing gives PhaseMeld then PhaseOpponent, and the
    // opponent on turn before drawing gives PhaseOpponent then PhaseDraw.
    phase = t.OpponentToMove ? PhaseOpponent : StepOf(t, Seat::Player);
    pending = t.OpponentToMove ? StepOf(t, Seat::Opponent) : PhaseOpponent;
  }
  const int numbers[] = {t.PileFrozen ? 1 : 0, phase,          pending, game.MeldValueOf(Seat::Player, true),
                         t.PlayerScore,        t.OpponentScore};
  std::string text;
  for (const int number : numbers) text += std::to_string(number) + " ";
  return text;
}
}  // namespace

std::vector<std::string> LoadGameSections(const TGame& game) {
  const TTableState& t = game.Table;
  return {Cards(t.Stock),
          Cards(t.OpponentHand),
          Cards(t.DiscardPile),
          Cards(t.UndoDiscardPile),
          PlacedCards(game, t.OpponentMelds, true),
          PlacedCards(game, t.PlayerHand, false),
          PlacedCards(game, t.PlayerMelds, true),
          PlacedCards(game, t.UndoPlayerHand, false),
          PlacedCards(game, t.UndoPlayerMelds, true),
          Canastas(t.PlayerCanastas),
          Canastas(t.OpponentCanastas),
          Canastas(t.UndoPlayerCanastas),
          State(game)};
}

}  // namespace tarvelo::protocol
