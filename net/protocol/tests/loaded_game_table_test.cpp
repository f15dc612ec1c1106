// A loaded game sent whole and put in place on the other side: the receiver
// holds the sender's table turned around, at the same turn; a table that is
// not whole is refused with the reason and builds nothing.
#include "net/protocol/loaded_game_table.h"

#include "engine/peer_moves.h"
#include "engine/table_mirror.h"
#include "engine/testing/random_play.h"
#include "engine/testing/recording_host.h"
#include "engine/testing/table_builder.h"
#include "net/protocol/field_codecs.h"
#include "net/protocol/framing.h"
#include "net/protocol/loaded_game_encoder.h"
#include "net/protocol/message_decoder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::protocol;

namespace {
// Frames a LOADGAME token with the joined sections, the same bytes a peer would send.
std::string Message(const std::vector<std::string>& sections) { return Framed({"LOADGAME", JoinFields(sections)}); }

// The receiver's table from the sections, or the reason it was refused.
TLoadedTable Received(const TGame& receiver, const std::vector<std::string>& sections) {
  // Decoding first means that a decoder refusal, such as a missing section, comes back as a fault
  // just like one from LoadedGameTable.
  const TDecoded decoded = DecodeMessage(Message(sections));
  if (const auto* refusal = std::get_if<TMessageRefusal>(&decoded)) return {std::nullopt, refusal->Reason};
  return LoadedGameTable(receiver, std::get<TLoadGameMessage>(std::get<TReceivedMessage>(decoded)));
}

// Each case lays a table and puts one seat on turn at one step of it.
struct Case {
  const char* name;
  const char* table;
  // turn is called after Build, so it sets whose move and which step on top of the laid-out table.
  void (*turn)(TGame&, TTableBuilder&);
};

void PlayerToDraw(TGame&, TTableBuilder& b) { b.PlayerToDraw(); }
void PlayerHasDrawn(TGame&, TTableBuilder& b) { b.PlayerHasDrawn(); }
// Lays out the player's draw, then hands the move to the opponent. PendingPhase holds the
// opponent's own step while the shown phase is PhaseOpponent.
void OpponentToDraw(TGame& game, TTableBuilder& b) {
  b.PlayerToDraw();
  game.Table.OpponentToMove = true;
  game.Table.PendingPhase = PhaseDraw;
  game.ShowPhase(PhaseOpponent);
}
// The same as OpponentToDraw, except the opponent is past the draw and at the meld step.
void OpponentHasDrawn(TGame& game, TTableBuilder& b) {
  OpponentToDraw(game, b);
  game.Table.PendingPhase = PhaseMeld;
}
// Leaves the table as built and marks both the shown and the pending phase as hand over.
void HandOver(TGame& game, TTableBuilder&) {
  game.Table.OpponentToMove = false;
  game.ShowPhase(PhaseHandOver);
  game.Table.PendingPhase = PhaseHandOver;
}

// Wildcards in closed canastas and in an open meld, red threes, a frozen pile.
constexpr const char* MeldedTable =
    "hand: KH KS 7D 2C JK 4S; melds: 7C 7C 7S 7S 7H 2S>7 JK>7 QH QD QS 2D>Q 3D; "
    "opp: 9C 9D 5S; oppmelds: AC AC AS AS AD AH JK>A 8C 8D 8S 3H; pile: 5D 9H 2H";

// Five turns on the same melded table, plus a bare table whose stock the test empties.
const Case Cases[] = {
    {"the player to draw", MeldedTable, PlayerToDraw},
    {"the player having drawn", MeldedTable, PlayerHasDrawn},
    {"the opponent to draw", MeldedTable, OpponentToDraw},
    {"the opponent having drawn", MeldedTable, OpponentHasDrawn},
    {"the hand over", MeldedTable, HandOver},
    {"an empty stock, nothing melded", "hand: KH; opp: QS; pile: 4C", PlayerHasDrawn},
};
}  // namespace

TEST(LoadedGameTable, TheReceiverHoldsTheSendersTableTurnedAroundAtTheSameTurn) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    TRecordingHost senderHost, receiverHost;
    TGame sender(senderHost), receiver(receiverHost);
    TTableBuilder builder(sender);
    builder.Build(c.table);
    // This case, picked out by its name, empties the stock, so a table with nothing left to draw
    // is also sent across.
    if (std::string(c.name).starts_with("an empty stock")) builder.StockHolds(0);
    c.turn(sender, builder);
    // These are set after the turn, so every case sends a nonzero score pair, one of them
    // negative, and a frozen pile whatever the table text says.
    sender.Table.PlayerScore = 1270;
    sender.Table.OpponentScore = -35;
    sender.Table.PileFrozen = true;

    // LoadGameSections encodes the sender, and Received decodes it and rebuilds the table against
    // the receiver. The result then replaces the receiver's table.
    const TLoadedTable loaded = Received(receiver, LoadGameSections(sender));
    ASSERT_TRUE(loaded.Table) << loaded.Fault;
    receiver.Table = *loaded.Table;
    // An empty difference means the receiver holds the sender's table seen from the other seat.
    // Canastas are checked separately, crossed over, and the receiver's table must also pass its
    // own placement check.
    EXPECT_EQ(MirrorDifference(sender, receiver), "");
    EXPECT_EQ(receiver.Table.PlayerCanastas, sender.Table.OpponentCanastas);
    EXPECT_EQ(receiver.Table.OpponentCanastas, sender.Table.PlayerCanastas);
    EXPECT_EQ(CheckPlacement(receiver), "");
    const TTableState &s = sender.Table, &r = receiver.Table;
    // At a hand over there is no turn to swap, so only the phase is compared.
    if (s.Phase == PhaseHandOver) {
      EXPECT_EQ(r.Phase, PhaseHandOver);
      continue;
    }
    // Worked for "the opponent having drawn": the sender has OpponentToMove set and the opponent
    // has drawn. So the receiver has its own player on move, already drawn, and MayDraw false.
    EXPECT_EQ(r.OpponentToMove, !s.OpponentToMove);
    EXPECT_EQ(HasDrawn(r, Seat::Player), s.OpponentToMove && HasDrawn(s, Seat::Opponent));
    EXPECT_EQ(HasDrawn(r, Seat::Opponent), !s.OpponentToMove && HasDrawn(s, Seat::Player));
    EXPECT_EQ(r.MayDraw, s.OpponentToMove && !HasDrawn(s, Seat::Opponent));
    // The receiver's opponent meld value must equal the one the sender computes for its own
    // player.
    EXPECT_EQ(r.OpponentMeldValue, sender.MeldValueOf(Seat::Player, true));
  }
}

TEST(LoadedGameTable, ATableThatIsNotWholeIsRefused) {
  TRecordingHost host;
  TGame sender(host), receiver(host);
  TTableBuilder(sender).Build(MeldedTable).PlayerToDraw();
  const std::vector<std::string> whole = LoadGameSections(sender);
  // The untouched sections must load first, so each refusal below comes from its one change alone.
  ASSERT_TRUE(Received(receiver, whole).Table);

  struct Hostile {
    const char* name;
    void (*spoil)(std::vector<std::string>&);
  };
  // Section indices follow the order of LoadGameSections. Each lambda changes one spot, such as
  // doubling the first card byte, adding one, or dropping the last section.
  const Hostile cases[] = {
      {"a card twice", [](auto& s) { s[0][1] = s[0][0]; }},
      {"a card missing", [](auto& s) { s[0].erase(0, 1); }},
      {"a card more", [](auto& s) { s[0] += s[0][0]; }},
      {"an id that names no card", [](auto& s) { s[0][0] = static_cast<char>(32 + 55); }},
      {"a wildcard among the threes", [](auto& s) { s[6].replace(s[6].find(" ") - 1, 1, "2"); }},
      {"a wildcard's column out of range", [](auto& s) { s[6].replace(s[6].find(" ") - 1, 1, "14"); }},
      {"a negative count of canastas", [](auto& s) { s[9].replace(0, 1, "-1"); }},
      {"a canasta not counted", [](auto& s) { s[9].replace(0, 1, "0"); }},
      {"a canasta of too few cards", [](auto& s) { s[10].replace(0, 1, "2"), s[10].replace(2, 1, "1"); }},
      {"a pile take under way", [](auto& s) { s[12] = "1 3 8 0 0 0 "; }},
      {"a hand over on one side only", [](auto& s) { s[12] = "1 9 8 0 0 0 "; }},
      {"a section missing", [](auto& s) { s.pop_back(); }},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy, so the spoils never add up.
    std::vector<std::string> sections = whole;
    c.spoil(sections);
    const TLoadedTable loaded = Received(receiver, sections);
    // Only that something is refused and a reason is given is checked, not the wording.
    EXPECT_FALSE(loaded.Table);
    EXPECT_NE(loaded.Fault, "");
  }
}
