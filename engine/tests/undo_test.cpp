/*
 * Tests that taking back melds restores the table: canastas reopen or stay closed by count and
 * naturals, cards restack, wildcards return to their own hand column, and UndoAll stops when undo
 * is held back. Also checks that an undo clears an earlier error.
 */
#include "engine/invariants.h"
#include "engine/tests/turn_fixture.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST_F(TurnTest, UndoingTheSeventhCardReopensTheCanasta) {
  host.Network = true;
  // Five nines are already in the column, so the two melded nines make the seventh card and close
  // a canasta.
  Drawn("hand: 9H 9S 4C 5C; melds: 9D 9C 9D 9C JK>9");
  Meld("9H");
  Meld("9S");
  ASSERT_EQ(t.PlayerCanastas.Count, 1);
  game.UndoMeld();
  EXPECT_EQ(t.PlayerCanastas.Count, 0);
  EXPECT_EQ(t.PlayerCanastas.Kind[RankNine], NoCanasta);
  EXPECT_EQ(MeldColumnSize(RankNine), 6);
  // An open column stacks one StackStep per card below the meld line, and its anchor sits on the
  // last card.
  int y = l.PlayerMeldY;
  for (const TCard& c : t.PlayerMelds.Live()) EXPECT_EQ(c.Y, y += StackStep);
  EXPECT_EQ(t.PlayerMelds.Columns[RankNine].Y, y);
  EXPECT_EQ(game.ScoreSeat(Seat::Player).Rows[RowCanastas].Value, 0);
  // The hand is kept in column order, so the returned nine lands after 4C and 5C.
  EXPECT_EQ(NamesOf(t.PlayerHand), "4C 5C 9S");
  EXPECT_TRUE(host.UndoEnabled);  // the first nine is still on the stack
  const TMoveReport takenBack = LastMove();
  EXPECT_EQ(takenBack.Kind, TMoveKind::TakeBack);
  EXPECT_EQ(NameOf(takenBack.Card), "9S");
  EXPECT_EQ(takenBack.Column, RankNine);
}

TEST_F(TurnTest, UndoingACardOfABiggerCanastaKeepsItClosed) {
  // Seven cards with six naturals are a canasta already; after the eighth card is undone seven
  // remain, so it stays closed.
  Drawn("hand: 9H 4C 5C; melds: 9D 9C 9D 9C JK>9 9S 9S");
  ASSERT_EQ(t.PlayerCanastas.Count, 1);
  Meld("9H");
  game.UndoMeld();
  EXPECT_EQ(t.PlayerCanastas.Count, 1);
  // A closed canasta lies as one pile, every card one step below the meld line.
  for (const TCard& c : t.PlayerMelds.Live()) EXPECT_EQ(c.Y, l.PlayerMeldY + StackStep);
  EXPECT_EQ(t.PlayerMelds.Columns[RankNine].Y, l.PlayerMeldY + StackStep);
}

TEST_F(TurnTest, AnUndoneWildcardGoesBackToItsOwnColumnOfTheHand) {
  Drawn("hand: JK 4C 5C; melds: 8H 8S 8D");
  AddWildcards(RankEight);
  ASSERT_EQ(MeldColumnSize(RankEight), 4);
  game.UndoMeld();
  EXPECT_EQ(MeldColumnSize(RankEight), 3);
  const int joker = FindFirst(t.PlayerHand, [](const TCard& c) { return c.Id == JokerId; });
  ASSERT_GE(joker, 0);
  // The joker goes to the joker's column of the hand, not to the eights where it was melded.
  EXPECT_EQ(t.PlayerHand.Cards[joker].X, l.ColumnX(RankJoker));
}

TEST_F(TurnTest, UndoAllTakesBackEveryMeldOfTheTurn) {
  Drawn("hand: QH QS QD JK 4C 5C");
  Meld("QH");
  Meld("QS");
  Meld("QD");
  AddWildcards(RankQueen);
  ASSERT_EQ(MeldColumnSize(RankQueen), 4);
  game.UndoAll();
  EXPECT_TRUE(t.PlayerMelds.Empty());
  EXPECT_EQ(t.PlayerHand.Count, 6);
  EXPECT_FALSE(host.UndoEnabled);
  // Each of the four taken-back cards enters the opponent's memory of the hand.
  EXPECT_EQ(t.pickupMemory.Count, 4);  // the opponent saw them all
  EXPECT_EQ(CheckCardConservation(t), "");
  // Nothing is left to undo.
  game.UndoMeld();
  EXPECT_EQ(t.PlayerHand.Count, 6);
}

TEST_F(TurnTest, UndoFindsTheColumnAfterTheWindowChangedSize) {
  Drawn("hand: QH QS QD 4C");
  Meld("QH", 3);
  ASSERT_EQ(MeldColumnSize(RankQueen), 3);
  // Three columns change every ColumnX, so undo must lay cards by the new layout, not by the
  // positions they left.
  game.ApplyLayout(ComputeLayout(3));
  game.UndoAll();
  EXPECT_TRUE(t.PlayerMelds.Empty());
  for (const TCard& c : t.PlayerHand.Live()) EXPECT_EQ(c.X, l.ColumnX(c.Rank));
}

TEST_F(TurnTest, AnUndoWaitsForARunningAnimation) {
  struct TBusyHost : TDeferredTurns<TRecordingHost> {
    bool AnimationBusy() const override { return true; }
  } busy;
  TGame g(busy);
  TTableBuilder(g).Build("hand: QH QS QD 4C").PlayerHasDrawn();
  TryMove(g, Seat::Player, {.Kind = TMoveKind::Meld, .Card = 0, .Count = 3});
  g.UndoAll();  // returns rather than waiting forever
  // One record per melded card: three queens give three entries, none popped.
  EXPECT_EQ(g.UndoStack.size(), 3u);
}

TEST_F(TurnTest, AColumnReachingFourNaturalsAtEightCardsIsCountedAndUndoneAgain) {
  // Seven cards with three naturals and four wildcards are no canasta; the 9H makes eight with
  // four naturals, a mixed one.
  Drawn("hand: 9H 4C 5C; melds: 9D 9C 9D JK>9 JK>9 2S>9 2H>9");
  ASSERT_EQ(t.PlayerCanastas.Count, 0);
  Meld("9H");
  EXPECT_EQ(t.PlayerCanastas.Count, 1);
  EXPECT_EQ(t.PlayerCanastas.Kind[RankNine], MixedCanasta);
  // Without the fourth natural the eight cards are no canasta.
  game.UndoMeld();
  EXPECT_EQ(t.PlayerCanastas.Count, 0);
  EXPECT_EQ(t.PlayerCanastas.Kind[RankNine], NoCanasta);
  // The seven cards lie open again, so the anchor is seven steps below the meld line.
  EXPECT_EQ(t.PlayerMelds.Columns[RankNine].Y, l.PlayerMeldY + 7 * StackStep);
}

// An error shown before an undo spoke of the melds as they were: once melds are
// taken back, the status line shows the phase the turn is in again.
TEST_F(TurnTest, AnUndoShowsThePhaseAgainInsteadOfAnEarlierError) {
  enum TRefused { Discarding, Drawing };
  struct Case {
    const char* name;
    int rightClicks;
    int phaseAfterMelds;  // the keyboard's discard phase, or -1 for the phase melding left
    TRefused refused;
    bool all;
    const char* status;
  };
  const char* meldPhase = "Meld a card by clicking it, discard a card by right-clicking it";
  const Case cases[] = {
      {"one meld taken back after a refused discard", 0, -1, Discarding, false, meldPhase},
      {"all melds taken back after a refused discard", 0, -1, Discarding, true, meldPhase},
      {"all melds taken back after a second draw", 0, -1, Drawing, true, meldPhase},
      {"discarding by two right clicks", 1, -1, Discarding, false,
       "Meld by clicking a card, discard by right-clicking it twice"},
      {"discarding by key", 0, PhaseKeyDiscard, Discarding, true,
       "Select a card to discard by typing one of the characters 2 thru 9, 0 (for 10), J, Q, K, A or W for a "
       "wildcard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the deal, so each case starts from its own discard mode.
    game.RightClicks = c.rightClicks;
    Drawn("hand: QH QS 9C 4D");
    Meld("QH");
    Meld("QS");
    // Only the key case forces its phase; the others keep the phase melding left.
    if (c.phaseAfterMelds >= 0) game.ShowPhase(c.phaseAfterMelds);
    c.refused == Discarding ? Discard("9C") : Draw();
    // A discard with two queens melded, or a second draw, must be refused for the undo to have an
    // error to clear.
    ASSERT_TRUE(ErrorShown()) << LastStatus();
    c.all ? game.UndoAll() : game.UndoMeld();
    EXPECT_EQ(LastStatus(), c.status);
    EXPECT_FALSE(ErrorShown());
    EXPECT_EQ(t.LastError, StatusPhase);
  }
}
