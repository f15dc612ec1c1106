// What the screen shows while and after cards move: the window's picture on
// the screen must be what a full paint of the table gives, so that no card,
// strip or counter is left behind by a partial repaint; and a move of many
// cards at once animates in a bounded number of frames.
#include "engine/card_area.h"
#include "engine/card_names.h"
#include "engine/memory_settings.h"
#include "engine/moves.h"
#include "engine/testing/table_builder.h"
#include "ui/table_view.h"
#include "ui/testing/artifact_shot.h"
#include "ui/testing/qt_test_app.h"
#include "ui/testing/table_window.h"
#include "ui/tvlmain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {
struct TableRepaint : ::testing::Test {
  TableRepaint() { TestApp(); }

  // A window with the computer seated, a dealt hand and nothing left to run, then `table` on it.
  void Start(const std::string& table, bool cardMovement) {
    settings.WriteString("Settings\\Resolution", "0,0,640x480");
    settings.WriteBool("Settings\\Card Movement", cardMovement);
    settings.WriteInt("Settings\\Delay", 0);
    window = tables.Open(settings);
    window->Session().SeatComputer();
    window->show();
    window->EndStartUp();
    Settle();
    TTableBuilder(Game()).Build(table).PlayerHasDrawn();
    Game().Table.DiscardSpread = false;
    Game().Table.PileFrozen = false;
    Game().Rules.NumberOfCanastas = 2;
    Game().Rules.NaturalPair = false;
    window->View()->repaint();
  }
  TGame& Game() { return window->Session().MutableGame(); }
  const TLayout& Layout() { return Game().Layout; }
  // Runs what waits in the event loop until the computer has finished its turn.
  void Settle() {
    for (int i = 0; i < 1000 && (i < 10 || Game().Table.OpponentToMove); ++i) QCoreApplication::processEvents();
  }
  // The table as the screen shows it now, and as a full paint draws it.
  QImage OnScreen() const {
    const QPoint origin = window->View()->mapTo(window.get(), QPoint(0, 0));
    const QSize size = window->View()->size();
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage Painted() const { return window->View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  void ClickCard(MouseButton button, const TCard& card, ShiftState shift = {}) {
    window->Session().PlayerClick(button, card.X + 5, card.Y + 5, shift);
  }
  // The opponent on turn before its draw, as the computer or a peer finds the table.
  void OpponentToDraw() {
    TTableState& t = Game().Table;
    t.OpponentToMove = true;
    Game().ShowPhase(PhaseOpponent);
    t.PendingPhase = PhaseDraw;
    t.OpponentMeldValue = Game().MeldValueOf(Seat::Opponent, true);
    Game().SaveTurnSnapshot(Seat::Opponent);
  }
  // Whether the screen shows what a full paint does; when not, both pictures
  // are kept among the artifacts under `name`.
  bool ScreenIsFullPaint(const QString& name) {
    const QImage screen = OnScreen(), painted = Painted();
    if (screen == painted) return true;
    SaveArtifactShot(screen, "repaint", name + "-screen");
    SaveArtifactShot(painted, "repaint", name + "-painted");
    return false;
  }

  TMemorySettings settings;
  TTableWindows tables;
  std::unique_ptr<TfmTvlMain> window;
};
}  // namespace

TEST_F(TableRepaint, TheComputersDiscardShowsTheWholePileAndItsCounter) {
  for (const bool spread : {false, true}) {
    SCOPED_TRACE(spread ? "fanned" : "closed");
    Start("hand: 5H 5S TD; opp: 4S 6C 9H JD KS; pile: 5D 7C 8H 9S; stock: 6H", false);
    Game().Table.DiscardSpread = spread;
    Game().Table.PileFrozen = true;  // the counter in brackets: "[4]"
    Game().Table.OpponentToMove = true;
    window->View()->repaint();  // the pile fanned out
    window->Session().PlayComputerTurn();
    Settle();
    ASSERT_EQ(Game().Table.DiscardPile.Count, 5);
    EXPECT_TRUE(OnScreen() == Painted());
  }
}

TEST_F(TableRepaint, TheTableIsRepaintedBeforeABoxOpens) {
  // Shift lays both kings; one card is left without the canastas to go out.
  Start("hand: KC KC 4D; melds: AH AS AD KH KS KD; pile: 8C", false);
  bool boxSeen = false, sameAsPainted = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    boxSeen = true;
    sameAsPainted = OnScreen() == Painted();
    box->accept();
  });
  const TCardArea& hand = Game().Table.PlayerHand;
  ClickCard(MouseButton::Left, hand.At(FindFirst(hand, [](const TCard& c) { return c.Rank == RankKing; })),
            ShiftState{true, false, false});
  ASSERT_TRUE(boxSeen);
  EXPECT_TRUE(sameAsPainted);
}

TEST_F(TableRepaint, TakingAHugePileAnimatesInABoundedNumberOfFrames) {
  // The rest of the pile: every card of fours to kings but nines, twice.
  std::string rest;
  for (const char* rank : {"4", "5", "6", "7", "8", "T", "J", "Q", "K"})
    for (const char* suit : {"S", "C", "D"}) rest += std::string(rank) + suit + " ";
  rest += "4H 5H 6H 7H 8H TH JH QH KH ";
  rest += rest;  // the second pack
  struct Case {
    std::string pile;
    int cards, minFrames, maxFrames;
  };
  const int single = AnimationSteps(10);
  const Case cases[] = {
      {"9D", 1, single, single},   // one card moves as it always has
      {rest + "9D", 73, 73, 125},  // every card moves, in about a second and a half of frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    Start("hand: 9C 9C AS; melds: 9H 9S 9D; pile: " + c.pile, true);
    TTableBuilder(Game()).PlayerToDraw();
    window->View()->repaint();
    const int handBefore = Game().Table.PlayerHand.Count;
    const int framesBefore = window->View()->MoveFramesShown();
    window->Session().PlayerClick(MouseButton::Left, Layout().LeftMargin + 5, Layout().DiscardY + 5, {});
    ASSERT_EQ(Game().Table.PlayerHand.Count, handBefore + c.cards - 1);
    const int frames = window->View()->MoveFramesShown() - framesBefore;
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
  }
}

// The moves the computer makes, and a peer's step by step, one at a time with
// card movement on: after each the screen shows what a full paint does.
TEST_F(TableRepaint, TheOpponentsAnimatedMovesLeaveWhatAFullPaintShows) {
  // One move of the opponent's seat; cards are named, and found where they lie when the move is made.
  struct Step {
    TMoveKind kind;
    const char* card = "";  // in the hand, or in the melds for TakeBack
    int column = -1;
    int count = 1;
  };
  struct Case {
    const char* name;
    std::string table;
    bool facesShown;  // the opponent's cards turned face up
    bool peer;        // one step at a time, as a peer's moves come
    std::vector<Step> steps;
  };
  // The row is sorted by rank and closed up, so cards leave it from the middle
  // and its end moves, wherever the cards' own places are.
  const std::string row = "opp: 4S 6C 9H JD KS 4C 8D QS 4D 7C 9S 2C JK KH KD; oppmelds: AH AS AD; ";
  const Case cases[] = {
      {"draw-meld-discard",
       row + "pile: 5D; stock: 6H 7H",
       false,
       false,
       {{TMoveKind::Draw}, {TMoveKind::Meld, "4S", -1, 3}, {TMoveKind::Discard, "9H"}}},
      {"faces-draw-meld-discard",
       row + "pile: 5D; stock: 6H 7H",
       true,
       false,
       {{TMoveKind::Draw}, {TMoveKind::Meld, "4S", -1, 3}, {TMoveKind::Discard, "9H"}}},
      {"faces-take-fanned-pile",
       row + "pile: 5D 6D 8H 7D 8S 9D",
       true,
       false,
       {{TMoveKind::TakePile},
        {TMoveKind::Meld, "9S", -1, 3},
        {TMoveKind::TakePileRest},
        {TMoveKind::MeldWildcard, "JK", RankAce},
        {TMoveKind::Discard, "QS"}}},
      {"peer-steps",
       row + "pile: 5D; stock: 6H 7H",
       false,
       true,
       {{TMoveKind::Draw},
        {TMoveKind::Meld, "KH"},
        {TMoveKind::Meld, "KD"},
        {TMoveKind::Meld, "KS"},
        {TMoveKind::TakeBack, "KS", RankKing},
        {TMoveKind::Meld, "KS"},
        {TMoveKind::Discard, "QS"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("hand: 5H 5S TD; " + c.table, true);
    Game().Table.DiscardSpread = true;
    if (c.facesShown) Game().ToggleOpponentCards();
    OpponentToDraw();
    window->View()->repaint();
    for (const Step& s : c.steps) {
      const TTableState& t = Game().Table;
      const TCardArea& area = s.kind == TMoveKind::TakeBack ? t.OpponentMelds : t.OpponentHand;
      const int card = FindLast(area, [&](const TCard& held) { return CardName(held) == s.card; });
      const TMove move{.Kind = s.kind, .Card = card, .Column = s.column, .Count = s.count, .Stepwise = c.peer};
      const int moved = static_cast<int>(&s - c.steps.data());
      SCOPED_TRACE(moved);
      const TRefusal refusal = Refusal(Game(), Seat::Opponent, move);
      ASSERT_FALSE(refusal) << refusal.Reason;
      Apply(Game(), Seat::Opponent, move);
      EXPECT_TRUE(ScreenIsFullPaint(QString("%1-%2").arg(c.name).arg(moved)));
    }
  }
}
