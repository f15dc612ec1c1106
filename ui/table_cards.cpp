/*
 * Turns the game's state into the list of cards the table paints, each as a rectangle and an image
 * index. DrawnCards adds them in a fixed painting order, so later cards lie over earlier ones: the
 * stock and discard pile, the opponent's hand, the opponent's melds, the player's melds, then the
 * player's hand. ChangedPlaces compares two such lists as sets to find the areas that need
 * repainting.
 */
#include "ui/table_cards.h"

#include "engine/card_area.h"
#include "engine/column_fit.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

namespace tarvelo {

namespace {
TDrawnCard Drawn(const TCard& card, bool faceUp, const TLayout& l) {
  // The rectangle sits at the card's stored position and takes the layout's card size.
  return {QRect(card.X, card.Y, l.CardWidth, l.CardHeight), CardImageIndex(card, faceUp)};
}

void AddPiles(TTableCards& cards, const TGame& game) {
  const TTableState& t = game.Table;
  // Only the stock's top card is drawn, face down.
  if (!t.Stock.Empty()) cards.push_back(Drawn(t.Stock.Top(), false, game.Layout));
  if (t.DiscardPile.Empty()) return;
  if (!t.DiscardSpread) {
    cards.push_back(Drawn(t.DiscardPile.Top(), true, game.Layout));
    return;
  }
  // In a fanned pile each card moves StackStep further down per index, so card 2 lies 2*StackStep
  // below card 0.
  for (int i = 0; i < t.DiscardPile.Count; ++i) {
    TCard c = t.DiscardPile.Cards[i];
    c.Y += StackStep * i;
    cards.push_back(Drawn(c, true, game.Layout));
  }
}

void AddOpponentHand(TTableCards& cards, const TGame& game, bool opponentFaces) {
  const TTableState& t = game.Table;
  // The opponent's faces show only when the caller allows it and the hand is neither a loaded hand
  // nor a network hand.
  const bool facesAllowed = opponentFaces && !t.LoadedHand && !t.NetworkHand;
  // Sorted by rank, so that shown cards read like a hand.
  int x = game.Layout.LeftMargin;
  // Ranks are scanned in turn, so each card's x depends on how many cards come before it in rank
  // order, with CardOverlap between neighbours.
  for (int rank = 0; rank < ColumnCount; ++rank)
    for (const TCard& c : t.OpponentHand.Live()) {
      if (c.Rank != rank) continue;
      TCard placed = c;
      placed.X = x;
      cards.push_back(Drawn(placed, c.FaceUp && facesAllowed, game.Layout));
      x += t.CardOverlap;
    }
}

// The cards of a column area stacked downward from baseY, closed up where a
// column would run past the bottom of the table.
void AddColumns(TTableCards& cards, const TGame& game, const TCardArea& area, int baseY,
                const std::function<int(const TCard&)>& columnOf) {
  for (TCard c : area.Live()) {
    // columnOf chooses the column that is closed up: melds use Column, and the hand uses Rank.
    c.Y = FitColumn(area, columnOf(c), baseY, game.Layout).DrawnY(c.Y);
    cards.push_back(Drawn(c, c.FaceUp, game.Layout));
  }
}

auto Key(const TDrawnCard& c) {
  // The key covers every field, so sorting and set_symmetric_difference treat equal cards the same
  // way operator== does.
  return std::tuple(c.Place.x(), c.Place.y(), c.Place.width(), c.Place.height(), c.Image);
}
bool Before(const TDrawnCard& a, const TDrawnCard& b) { return Key(a) < Key(b); }
}  // namespace

int CardImageIndex(const TCard& card, bool faceUp) {
  // A face-up card uses Id - 1 (Id 1 gives image 0); a face-down card uses FirstBackImage, or the
  // next image when Deck is nonzero.
  return faceUp ? card.Id - 1 : FirstBackImage + (card.Deck ? 1 : 0);
}

TTableCards DrawnCards(const TGame& game, bool opponentFaces) {
  const TTableState& t = game.Table;
  const TLayout& l = game.Layout;
  TTableCards cards;
  AddPiles(cards, game);
  AddOpponentHand(cards, game, opponentFaces);
  for (const TCard& c : t.OpponentMelds.Live()) cards.push_back(Drawn(c, c.FaceUp, l));
  AddColumns(cards, game, t.PlayerMelds, l.PlayerMeldY, [](const TCard& c) { return int(c.Column); });
  AddColumns(cards, game, t.PlayerHand, l.PlayerHandY, [](const TCard& c) { return int(c.Rank); });
  return cards;
}

int FanLength(const TTableState& table) {
  // A fanned pile of 5 reaches 4*StackStep below its place; a pile that is empty or not fanned
  // gives 0.
  return table.DiscardSpread && !table.DiscardPile.Empty() ? StackStep * (table.DiscardPile.Count - 1) : 0;
}

QRegion ChangedPlaces(const TTableCards& before, const TTableCards& after) {
  // Both lists are copied and sorted, so painting order does not affect the result.
  TTableCards a = before, b = after;
  std::sort(a.begin(), a.end(), Before);
  std::sort(b.begin(), b.end(), Before);
  TTableCards changed;
  // A moved card appears in both lists with different keys, so both its old and its new rectangle
  // join the region.
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(changed), Before);
  QRegion region;
  for (const TDrawnCard& c : changed) region += c.Place;
  return region;
}

}  // namespace tarvelo
