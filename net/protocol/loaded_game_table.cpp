#include "net/protocol/loaded_game_table.h"

#include "engine/card_names.h"
#include "engine/silent_host.h"
#include "engine/table_mirror.h"

#include <array>
#include <map>
#include <span>

namespace tarvelo::protocol {

namespace {
// The sender's areas that hold cards of the game; the take-back areas only repeat them.
std::vector<TWireCard> CardsInPlay(const TLoadGameMessage& m) {
  std::vector<TWireCard> cards;
  for (const auto* area : {&m.Stock, &m.OpponentHand, &m.DiscardPile})
    cards.insert(cards.end(), area->begin(), area->end());
  for (const auto* area : {&m.OpponentMelds, &m.PlayerHand, &m.PlayerMelds})
    for (const TPlacedWireCard& placed : *area) cards.push_back(placed.Card);
  return cards;
}

// Each pack holds every suited card once and two jokers.
std::string CardFault(const TLoadGameMessage& m) {
  std::map<std::pair<int, int>, int> seen;
  for (const TWireCard& card : CardsInPlay(m)) {
    if (!IsValidCardId(card.Id)) return "the id " + std::to_string(card.Id) + " names no card";
    ++seen[{card.Id, card.Deck}];
  }
  for (int deck = 0; deck < 2; ++deck)
    for (int id = 1; id <= JokerId; ++id) {
      const int expected = id == JokerId ? 2 : 1;
      const int count = seen.contains({id, deck}) ? seen.at({id, deck}) : 0;
      if (count != expected)
        return CardName(MakeCard(static_cast<CardId>(id), static_cast<std::uint8_t>(deck))) + " of pack " +
               std::to_string(deck + 1) + " is there " + std::to_string(count) + " times";
    }
  return "";
}

// A natural lies in its rank's column; a wildcard anywhere but the threes'.
std::optional<int> MeldColumn(const TPlacedWireCard& placed) {
  const int rank = RankOf(placed.Card.Id);
  if (rank >= RankThree) return rank;
  if (!placed.Column || *placed.Column == RankThree || *placed.Column >= ColumnCount) return std::nullopt;
  return *placed.Column;
}

std::string MeldFaultOf(std::span<const TPlacedWireCard> melds, const TWireCanastas& canastas, const char* seat) {
  std::array<int, ColumnCount> cards{};
  for (const TPlacedWireCard& placed : melds) {
    const std::optional<int> column = MeldColumn(placed);
    if (!column) return std::string("a wildcard of ") + seat + " lies in no meld column";
    ++cards[*column];
  }
  int closed = 0;
  for (int column = 1; column < ColumnCount; ++column) {
    if (canastas.Kind[column - 1] == NoCanasta) continue;
    ++closed;
    if (cards[column] < 7) return std::string("a canasta of ") + seat + " holds fewer than seven cards";
  }
  if (closed != canastas.Count) return std::string("the canastas of ") + seat + " are not counted as they lie";
  return "";
}

// The seat on turn and whether it has drawn, from this side: sender's phase
// 8 means this side's turn, and its pending phase is then this side's step.
struct TLoadedTurn {
  bool HandOver = false;
  bool PlayerOnTurn = false;
  bool Drawn = false;
};
std::optional<bool> DrawnIn(int phase) {
  switch (phase) {
    case PhaseDraw:
    case PhaseOpponent:  // the other seat waits: the one on turn has not drawn yet
      return false;
    case PhaseMeld:
    case PhaseMeldDouble:
    case PhaseKeyMeld:
    case PhaseKeyDiscard:
    case PhaseKeyWildcard:
      return true;
    default:  // a pile take or a second draw under way is not a turn to go on from
      return std::nullopt;
  }
}
std::optional<TLoadedTurn> TurnOf(const TLoadGameMessage& m) {
  if (m.Phase == PhaseHandOver || m.PendingPhase == PhaseHandOver) {
    if (m.Phase != m.PendingPhase) return std::nullopt;
    return TLoadedTurn{.HandOver = true};
  }
  const bool playerOnTurn = m.Phase == PhaseOpponent;
  const std::optional<bool> drawn = DrawnIn(playerOnTurn ? m.PendingPhase : m.Phase);
  if (!drawn) return std::nullopt;
  return TLoadedTurn{.PlayerOnTurn = playerOnTurn, .Drawn = *drawn};
}
}  // namespace

namespace {
void Fill(TCardArea& area, std::span<const TWireCard> cards, int x, int y, bool faceUp) {
  area.Count = 0;
  for (const TWireCard& wire : cards) {
    TCard card = MakeCard(wire.Id, wire.Deck);
    card.X = x;
    card.Y = y;
    card.FaceUp = faceUp ? 1 : 0;
    AddCard(area, card);
  }
}

// Hands and melds are laid out again when the table is turned around: here
// they only need their cards, and the melds each card's column.
void FillPlaced(TCardArea& area, std::span<const TPlacedWireCard> cards, bool melds) {
  area.Count = 0;
  for (const TPlacedWireCard& placed : cards) {
    TCard card = MakeCard(placed.Card.Id, placed.Card.Deck);
    if (melds) card.Column = static_cast<std::uint8_t>(*MeldColumn(placed));
    AddCard(area, card);
  }
}

TCanastaInfo Canastas(const TWireCanastas& wire) {
  TCanastaInfo canastas;
  canastas.Count = wire.Count;
  for (int column = 1; column < ColumnCount; ++column) {
    canastas.Kind[column] = wire.Kind[column - 1];
    canastas.Naturals[column] = wire.Naturals[column - 1];
  }
  return canastas;
}

// The table as the sender holds it, on a game of this side's layout and rules.
void PutSendersTable(TGame& game, const TLoadGameMessage& m) {
  TTableState& t = game.Table;
  const TLayout& l = game.Layout;
  Fill(t.Stock, m.Stock, l.LeftMargin, l.StockY, false);
  Fill(t.DiscardPile, m.DiscardPile, l.LeftMargin, l.DiscardY, true);
  Fill(t.OpponentHand, m.OpponentHand, 0, 0, false);
  FillPlaced(t.PlayerHand, m.PlayerHand, false);
  FillPlaced(t.OpponentMelds, m.OpponentMelds, true);
  FillPlaced(t.PlayerMelds, m.PlayerMelds, true);
  for (TCardArea* area : {&t.UndoDiscardPile, &t.UndoPlayerHand, &t.UndoPlayerMelds, &t.pickupMemory}) area->Count = 0;
  t.PlayerCanastas = Canastas(m.PlayerCanastas);
  t.OpponentCanastas = Canastas(m.OpponentCanastas);
  t.PlayerScore = m.PlayerScore;
  t.OpponentScore = m.OpponentScore;
  t.PileFrozen = m.PileFrozen;
  // Who draws first in the next hand is the dealer's to say; turning around keeps this side's.
  t.PlayerDrawsFirst = !t.PlayerDrawsFirst;
}

void PutTurn(TTableState& t, const TLoadedTurn& turn) {
  t.WhoWentOut = NobodyWentOut;
  t.EndHandRequested = false;
  t.OpponentTakeConditional = false;
  t.LastError = 0;
  t.DiscardReason.clear();
  t.GameInProgress = true;
  t.NetworkHand = true;
  if (turn.HandOver) {
    t.Phase = t.PendingPhase = PhaseHandOver;
    t.OpponentToMove = false;
    t.HasDrawn = t.MayDraw = false;
    return;
  }
  t.OpponentToMove = !turn.PlayerOnTurn;
  t.HasDrawn = turn.PlayerOnTurn && turn.Drawn;
  t.MayDraw = turn.PlayerOnTurn && !turn.Drawn;
  t.Phase = !turn.PlayerOnTurn ? PhaseOpponent : turn.Drawn ? PhaseMeld : PhaseDraw;
  t.PendingPhase = turn.PlayerOnTurn ? PhaseOpponent : turn.Drawn ? PhaseMeld : PhaseDraw;
}
}  // namespace

TLoadedTable LoadedGameTable(const TGame& current, const TLoadGameMessage& message) {
  std::string fault = CardFault(message);
  if (fault.empty()) fault = MeldFaultOf(message.PlayerMelds, message.PlayerCanastas, "the sender");
  if (fault.empty()) fault = MeldFaultOf(message.OpponentMelds, message.OpponentCanastas, "the receiver");
  const std::optional<TLoadedTurn> turn = TurnOf(message);
  if (fault.empty() && !turn)
    fault = "the turn " + std::to_string(message.Phase) + "/" + std::to_string(message.PendingPhase) +
            " cannot be played on";
  if (!fault.empty()) return {std::nullopt, fault};

  TSilentHost host;
  TGame game(host);
  static_cast<TGameValues&>(game) = current;
  PutSendersTable(game, message);
  TurnTableAround(game);
  PutTurn(game.Table, *turn);
  game.CountColumns();
  return {game.Table, ""};
}

}  // namespace tarvelo::protocol
