// Where the table draws its cards, and which places a change of them asks to repaint.
#include "ui/table_cards.h"

#include "engine/card_names.h"
#include "engine/seat_moves.h"
#include "engine/testing/recording_host.h"
#include "engine/testing/table_builder.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(TableCards, ChangedPlacesAreThoseOfCardsInOnlyOnePicture) {
  const QRect a(10, 10, 42, 65), b(20, 10, 42, 65), c(100, 200, 42, 65);
  struct Case {
    const char* name;
    TTableCards before, after;
    QRegion changed;
  };
  const Case cases[] = {
      {"nothing changed", {{a, 5}, {b, 53}}, {{a, 5}, {b, 53}}, {}},
      {"painted in another order", {{a, 5}, {c, 7}}, {{c, 7}, {a, 5}}, {}},
      {"a card moved", {{a, 5}}, {{c, 5}}, QRegion(a) + c},
      {"a card turned over in its place", {{a, 5}}, {{a, 53}}, QRegion(a)},
      {"a card gone", {{a, 5}, {b, 53}}, {{a, 5}}, QRegion(b)},
      {"the same card twice, one gone", {{a, 54}, {a, 54}}, {{a, 54}}, QRegion(a)},
  };
  for (const Case& k : cases) EXPECT_EQ(ChangedPlaces(k.before, k.after), k.changed) << k.name;
}

TEST(TableCards, ACardLeavingTheOpponentsRowFreesTheRowsEnd) {
  TRecordingHost host;
  TGame game(host);
  game.Layout = ComputeLayout(0);
  game.ResetAnchors();
  TTableBuilder(game).Build("opp: 9H 4S KS 4C 8D");
  const TTableState& t = game.Table;
  const TTableCards before = DrawnCards(game, false);
  TSeatMoves(game, Seat::Opponent).RemoveFromHand(FindFirst(t.OpponentHand, [](const TCard& c) {
    return CardName(c) == "KS";
  }));
  const TTableCards after = DrawnCards(game, false);
  // The row, sorted by rank and closed up, is one card's overlap shorter: that strip is table now.
  const TLayout& l = game.Layout;
  const QRect freed(l.LeftMargin + 3 * t.CardOverlap + l.CardWidth, 5, t.CardOverlap, l.CardHeight);
  EXPECT_TRUE(QRegion(freed).subtracted(ChangedPlaces(before, after)).isEmpty());
}
