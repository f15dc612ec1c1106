// Two whole programs play each other through a real lobby: the invitation,
// the handshake, the rules, the deal, and the game parked when one side goes.
#include "ai/selfplay/player_seat_computer.h"
#include "app/program.h"
#include "app/tests/program_fixture.h"
#include "engine/table_mirror.h"
#include "lobby/testing/irc_network.h"
#include "lobby/testing/lobby_fixture.h"
#include "lobby/testing/wait_until.h"
#include "lobby/testing/web_server.h"
#include "lobby/window/lobby_window.h"
#include "net/testing/mirrored_tables.h"
#include "store/saved_game_file.h"
#include "ui/dialogs/gameover_dialog.h"
#include "ui/player_records.h"
#include "ui/status_bar.h"
#include "ui/testing/artifact_shot.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <map>

using namespace tarvelo;

namespace {

struct NetworkPrograms : Programs {
  TIrcNetwork network;
  QTemporaryDir homeAnn, homeBob;
  std::unique_ptr<TProgram> ann, bob;
  std::vector<QString> boxes;  // the texts of the message boxes, as shown

  void SetUp() override {
    TARVELO_START_LOBBY(network);
    // The invited user says Yes; every other box is noted and closed.
    OnModal = [this](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      boxes.push_back(box->text());
      if (box->text().contains("invites you") || box->text().contains("has loaded a saved game"))
        box->button(QMessageBox::Yes)->click();
    };
    ann = Make(homeAnn);
    bob = Make(homeBob);
    for (TProgram* program : {ann.get(), bob.get()}) {
      Start(*program);
      FirstGame(*program);
    }
  }
  void LogIn(TProgram& program, const std::string& nick) {
    TLobbyClient& client = program.LobbyClient();
    client.SetServer("127.0.0.1", network.Port());
    client.ChooseRoomType(JustForFun, "");
    client.LogIn(nick, "secret-of-" + nick);
  }
  // Ann invites Bob, Bob says Yes, and both tables are dealt.
  void AgreeAndDeal() {
    LogIn(*ann, "Ann");
    LogIn(*bob, "Bob");
    ASSERT_TRUE(WaitUntil(
        [&] { return ann->LobbyClient().Players().size() == 2 && bob->LobbyClient().Players().size() == 2; }));
    ann->Invitations().Invite("Bob");
    ASSERT_TRUE(WaitUntil([&] { return ann->Network().HandshakeDone() && bob->Network().HandshakeDone(); }));
  }
  bool Dealt() const {
    const std::string& deal = ann->Session().Game().LastDealString;
    return !deal.empty() && bob->Session().Game().LastDealString == deal;
  }
};

TEST_F(NetworkPrograms, AnAgreedMatchDealsTheSameHandOnBothTables) {
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  ExpectMirrored(ann->Session().Game(), bob->Session().Game());
  for (auto [program, peer] : {std::pair{ann.get(), "Bob"}, std::pair{bob.get(), "Ann"}}) {
    TfmTvlMain& window = program->Window();
    EXPECT_EQ(window.NetStatus(), NetConnected);  // its text gave way to the deal's phase
    EXPECT_TRUE(window.Action("Disconnect1")->isEnabled());
    EXPECT_TRUE(window.Action("RuleDifferences1")->isEnabled());
    EXPECT_FALSE(window.Action("Lobby1")->isEnabled());
    EXPECT_EQ(program->Session().Game().OpponentCaption(), peer);
    ASSERT_NE(program->RuleDifferences(), nullptr);
    EXPECT_FALSE(program->RuleDifferences()->isVisible()) << "the rules agree";
  }
  EXPECT_EQ(boxes.size(), 1u) << "only the invitation was asked";
}

// A line typed into Ann's chat reaches Bob's, cut and cleaned as Ann's shows
// it, and both chats go with the game, leaving their place stored.
TEST_F(NetworkPrograms, AChatLineTypedOnOneSideShowsOnBothWithItsSendersName) {
  AgreeAndDeal();
  for (auto [program, peer] : {std::pair{ann.get(), "Bob"}, std::pair{bob.get(), "Ann"}}) {
    ASSERT_NE(program->Chat(), nullptr);
    EXPECT_TRUE(program->Chat()->isVisible());
    EXPECT_EQ(program->Chat()->windowTitle(), "Tarvelo Chat");
    ASSERT_TRUE(WaitUntil([&] { return !program->Chat()->meChat->toPlainText().isEmpty(); }));
    EXPECT_EQ(program->Chat()->meChat->toPlainText(), QString("Connection established with %1. Resize window to see "
                                                              "more text, right-click to change font.")
                                                          .arg(peer));
  }
  // 300 characters, one of them a byte the protocol keeps for itself.
  const QString typed = QString(299, 'x') + QChar(0xFC);
  ann->Chat()->edInput->setText(typed);
  QTest::keyClick(ann->Chat()->edInput, Qt::Key_Return);
  const QString line = "Ann: " + QString(250, 'x');
  auto lastLine = [](TProgram& program) { return program.Chat()->meChat->toPlainText().section('\n', -1); };
  EXPECT_EQ(lastLine(*ann), line);
  ASSERT_TRUE(WaitUntil([&] { return lastLine(*bob) == line; })) << lastLine(*bob).toStdString();

  bob->Chat()->edInput->setText("w\u00E4rfeln <i>\u00FF</i>");
  QTest::keyClick(bob->Chat()->edInput, Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return lastLine(*ann) == "Bob: w\u00E4rfeln <i>y</i>"; }))
      << lastLine(*ann).toStdString();
  EXPECT_FALSE(bob->Store().ValueExists("Chat\\Width"));
  for (auto [program, name] : {std::pair{ann.get(), "ann"}, std::pair{bob.get(), "bob"}}) {
    SaveArtifactShot(*program->Chat(), "network", QString("chat_%1").arg(name));
    SaveArtifactShot(program->Window(), "network", QString("chat_table_%1").arg(name));
  }

  ann->Network().End();
  bob->Network().End();
  EXPECT_EQ(ann->Chat(), nullptr);
  EXPECT_EQ(bob->Chat(), nullptr);
  EXPECT_EQ(bob->Store().ReadSetting("Chat\\Width").toInt(), 429);
}

// A game against the computer in progress is kept before the match replaces it.
TEST_F(NetworkPrograms, AGameAgainstTheComputerIsKeptBeforeTheMatch) {
  bob->Session().MutableGame().Table.GameInProgress = true;
  const auto hand = CardsOf(bob->Session().Game().Table.PlayerHand);
  AgreeAndDeal();
  const QString kept = QDir(bob->LifeCycle().DataFolder()).filePath("Player_Computer.tvl");
  const TLoadOutcome read = ReadSavedGameFile(kept, TTableState{});
  ASSERT_TRUE(read.Loaded) << read.Message.toStdString();
  EXPECT_EQ(CardsOf(read.Game.Table.PlayerHand), hand);
  EXPECT_FALSE(QFileInfo::exists(QDir(ann->LifeCycle().DataFolder()).filePath("Player_Computer.tvl")))
      << "Ann had no game under way";
}

// Bob's lobby window is open when the match is agreed: the question comes
// over it, and Ann's introduction, which may arrive before the window has
// closed, still reaches the network game.
TEST_F(NetworkPrograms, TheMatchStartsWhileTheInvitedSidesLobbyWindowIsOpen) {
  KeepOpen = [this](QWidget* modal) { return modal == bob->Lobby().Window(); };
  LogIn(*ann, "Ann");
  LogIn(*bob, "Bob");
  ASSERT_TRUE(
      WaitUntil([&] { return ann->LobbyClient().Players().size() == 2 && bob->LobbyClient().Players().size() == 2; }));
  // The lobby window runs its own loop until it closes: the invitation comes from within it.
  bool invitedWhileOpen = false;
  QTimer::singleShot(0, [&] { bob->Lobby().OpenLobby(&bob->Window(), false); });
  QTimer::singleShot(100, [&] {
    invitedWhileOpen = bob->Lobby().Window() != nullptr;
    ann->Invitations().Invite("Bob");
  });
  ASSERT_TRUE(WaitUntil([&] { return Dealt() && !bob->Lobby().Window(); }));
  EXPECT_TRUE(invitedWhileOpen);
  ExpectMirrored(ann->Session().Game(), bob->Session().Game());
}

// One rule differs: both windows show it, Bob takes Ann's rules, and the hand is dealt.
TEST_F(NetworkPrograms, ARuleDifferenceIsShownOnBothSidesUntilOneTakesTheOthers) {
  bob->Settings().WriteInt("Settings\\Number of Canastas", 2);
  bob->Session().ReadSettings();
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] {
    return ann->RuleDifferences() && ann->RuleDifferences()->isVisible() && bob->RuleDifferences() &&
           bob->RuleDifferences()->isVisible();
  }));
  auto rowOf = [](TProgram& program) {
    auto* list = program.RuleDifferences()->findChild<QTreeWidget*>();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = list->topLevelItem(0);
    return (row->text(0) + "|" + row->text(1) + "|" + row->text(2)).toStdString();
  };
  EXPECT_EQ(rowOf(*ann), "Number of Canastas required to go out|One|Two");
  EXPECT_EQ(rowOf(*bob), "Number of Canastas required to go out|Two|One");
  EXPECT_FALSE(Dealt());

  for (QPushButton* button : bob->RuleDifferences()->findChildren<QPushButton*>())
    if (button->text() == "Use Opponent's Rules") button->click();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  ASSERT_TRUE(WaitUntil([&] { return !ann->RuleDifferences()->isVisible(); }));
  EXPECT_FALSE(bob->RuleDifferences()->isVisible());
  ExpectMirrored(ann->Session().Game(), bob->Session().Game());
}

// As a player meets it: a game against the computer on the table, the lobby
// opened from its menu item (F5) and its window left open. Ann's invitation is
// asked at once, in front of the lobby window, and the match starts.
TEST_F(NetworkPrograms, AnInvitationIsAskedAtOnceOverTheOpenLobbyWindow) {
  KeepOpen = [](QWidget* modal) { return qobject_cast<TfmLobbyGS*>(modal) != nullptr; };
  const QString question = "Ann invites you to play a game. Do you want to play?";
  auto asked = [&] { return std::find(boxes.begin(), boxes.end(), question) != boxes.end(); };
  bool askedWhileOpen = false;
  QTimer::singleShot(0, [&] {
    TfmLobbyGS* lobbyWindow = bob->Lobby().Window();
    ASSERT_NE(lobbyWindow, nullptr);
    LogIn(*bob, "Bob");
    LogIn(*ann, "Ann");
    ASSERT_TRUE(WaitUntil(
        [&] { return ann->LobbyClient().Players().size() == 2 && bob->LobbyClient().Players().size() == 2; }));
    ann->Invitations().Invite("Bob");
    askedWhileOpen = WaitUntil(asked, 10000) && lobbyWindow->isVisible();
    // Without the question the window would wait for ever: it is closed, the player staying available.
    if (!askedWhileOpen && bob->Lobby().Window()) bob->Lobby().Window()->done(QDialog::Rejected);
  });
  bob->Window().Action("Lobby1")->trigger();  // returns once the lobby window has closed
  EXPECT_TRUE(askedWhileOpen) << "the question waited for the lobby window to close";
  ASSERT_TRUE(WaitUntil([&] { return ann->Network().HandshakeDone() && bob->Network().HandshakeDone(); }));
  EXPECT_EQ(bob->Lobby().Window(), nullptr) << "the lobby window went with the match's start";
}

// Ann loads a saved game during the match and Bob declines it: the match ends
// on both sides, each player reads why, each table is saved, both programs
// leave the lobby, and both records count the game given up alike.
TEST_F(NetworkPrograms, ALoadedGameDeclinedEndsTheMatchOnBothSidesAndEachIsToldWhy) {
  OnModal = [this](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    boxes.push_back(box->text());
    const bool invited = box->text().contains("invites you");
    box->button(invited                                           ? QMessageBox::Yes
                : box->text().contains("has loaded a saved game") ? QMessageBox::No
                                                                  : QMessageBox::Ok)
        ->click();
  };
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  TTableState& a = ann->Session().MutableGame().Table;
  TTableState& b = bob->Session().MutableGame().Table;
  a.PlayerScore = b.OpponentScore = 120;
  a.OpponentScore = b.PlayerScore = 80;
  const QString file = QDir(ann->LifeCycle().DataFolder()).filePath("earlier.tvl");
  ann->LifeCycle().Save(true, file);
  ASSERT_TRUE(ann->LifeCycle().Load(file));

  ASSERT_TRUE(WaitUntil([&] { return !ann->Network().Active() && !bob->Network().Active(); }));
  auto told = [&](const QString& start) {
    return std::find_if(boxes.begin(), boxes.end(), [&](const QString& box) { return box.startsWith(start); });
  };
  ASSERT_TRUE(WaitUntil([&] { return told("Bob declined") != boxes.end(); }));
  const QString annSaved = QDir(ann->LifeCycle().DataFolder()).filePath("Ann_Bob.tvl");
  const QString bobSaved = QDir(bob->LifeCycle().DataFolder()).filePath("Bob_Ann.tvl");
  EXPECT_EQ(*told("Bob declined"),
            "Bob declined the game you loaded. The network game has ended.\n"
            "The game has been saved as\n" +
                annSaved);
  ASSERT_NE(told("You declined"), boxes.end());
  EXPECT_EQ(*told("You declined"),
            "You declined the game Ann loaded. The network game has ended.\n"
            "The game has been saved as\n" +
                bobSaved);
  EXPECT_EQ(told("Connection with"), boxes.end()) << "nobody's connection failed";
  for (TProgram* program : {ann.get(), bob.get()}) {
    EXPECT_TRUE(QFileInfo::exists(program == ann.get() ? annSaved : bobSaved));
    EXPECT_EQ(program->Chat(), nullptr);
    EXPECT_FALSE(program->Window().Action("Disconnect1")->isEnabled());
    EXPECT_TRUE(program->Window().Action("Lobby1")->isEnabled());
    EXPECT_NE(program->Window().StatusBar()->Text(), "Not connected") << "the bar says whose turn it is";
    EXPECT_TRUE(WaitUntil([&] { return program->LobbyClient().Lobby().LobbyState == NotConnected; }));
    EXPECT_FALSE(program->LobbyClient().Server().Connected()) << "no link held behind \"Not connected\"";
  }
  auto historyOf = [](TProgram& program) {
    QStringList lines = program.Records()->Statistics.MatchHistory();
    lines.removeAll(QString());
    return lines;
  };
  const QStringList annHistory = historyOf(*ann), bobHistory = historyOf(*bob);
  ASSERT_EQ(annHistory.size(), 1);
  ASSERT_EQ(bobHistory.size(), 1);
  EXPECT_TRUE(annHistory.front().endsWith(": 120 - 80, abandoned")) << annHistory.front().toStdString();
  EXPECT_TRUE(bobHistory.front().endsWith(": 80 - 120, abandoned")) << bobHistory.front().toStdString();
}

// The lobby itself goes down during a match: each player reads that the link
// to the lobby was lost, not that the other player went.
TEST_F(NetworkPrograms, TheLobbyGoneIsToldAsTheLobbysLinkLost) {
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  network.Stop();
  ASSERT_TRUE(WaitUntil([&] { return !ann->Network().Active() && !bob->Network().Active(); }));
  for (const char* peer : {"Bob", "Ann"}) {
    const QString start = QString(
                              "The connection to the lobby was lost.\nConnection with %1 has been terminated.\n"
                              "The game has been saved as\n")
                              .arg(peer);
    EXPECT_TRUE(WaitUntil([&] {
      return std::any_of(boxes.begin(), boxes.end(), [&](const QString& box) { return box.startsWith(start); });
    })) << peer
        << ": " << QStringList(boxes.begin(), boxes.end()).join(" | ").toStdString();
  }
}

// Bob's program goes away in the middle of the hand: Ann's parks the game,
// says where, and plays on against the computer; the parked file holds the table.
TEST_F(NetworkPrograms, ThePeerGoneParksTheGameAndTheComputerTakesTheSeat) {
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  const TTableState before = ann->Session().Game().Table;
  bob.reset();
  ASSERT_TRUE(WaitUntil([&] { return !ann->Network().Active(); }));
  const QString parked = QDir(ann->LifeCycle().DataFolder()).filePath("Ann_Bob.tvl");
  ASSERT_TRUE(WaitUntil([&] { return !boxes.empty() && boxes.back().startsWith("Connection with Bob"); }));
  EXPECT_EQ(boxes.back(), "Connection with Bob has been terminated.\nThe game has been saved as\n" + parked);
  EXPECT_NE(ann->Session().Computer(), nullptr);
  EXPECT_EQ(ann->Window().StatusBar()->Text(),
            QString::fromStdString(ann->Session().Game().PhaseText(ann->Session().Game().Table.Phase)))
      << "the bar says whose turn it is once the computer has the seat";
  EXPECT_TRUE(ann->Window().Action("Lobby1")->isEnabled());
  EXPECT_FALSE(ann->Window().Action("Disconnect1")->isEnabled());

  const TLoadOutcome read = ReadSavedGameFile(parked, TTableState{});
  ASSERT_TRUE(read.Loaded) << read.Message.toStdString();
  const TSavedGame& saved = read.Game;
  EXPECT_EQ(CardsOf(saved.Table.PlayerHand), CardsOf(before.PlayerHand));
  EXPECT_EQ(CardsOf(saved.Table.OpponentHand), CardsOf(before.OpponentHand));
  EXPECT_EQ(CardsOf(saved.Table.Stock), CardsOf(before.Stock));
}

// The side on turn draws and its program is killed: the other side parks the
// game as the peer left it, and the computer goes on from the peer's draw.
TEST_F(NetworkPrograms, ThePeerKilledAfterItDrewLeavesTheComputerToPlayOnWithoutDrawingAgain) {
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  const bool annDraws = !ann->Session().Game().Table.OpponentToMove;
  std::unique_ptr<TProgram>& drawer = annDraws ? ann : bob;
  TProgram& watcher = annDraws ? *bob : *ann;
  const TTableState& t = watcher.Session().Game().Table;
  drawer->Session().Guarded([&] { TryMove(drawer->Session().MutableGame(), Seat::Player, {.Kind = TMoveKind::Draw}); });
  ASSERT_TRUE(WaitUntil([&] { return t.PendingPhase == PhaseMeld; })) << "the draw arrived";
  ExpectSameTableTurnedAround(drawer->Session().Game(), watcher.Session().Game());
  const TTableState drawn = t;

  drawer.reset();
  ASSERT_TRUE(WaitUntil([&] { return !watcher.Network().Active(); }));
  ASSERT_TRUE(WaitUntil([&] { return !boxes.empty() && boxes.back().startsWith("Connection with"); }));
  const QString parked = QDir(watcher.LifeCycle().DataFolder()).filePath(annDraws ? "Bob_Ann.tvl" : "Ann_Bob.tvl");
  EXPECT_EQ(
      boxes.back(),
      QString("Connection with %1 has been terminated.\nThe game has been saved as\n").arg(annDraws ? "Ann" : "Bob") +
          parked);
  const TLoadOutcome read = ReadSavedGameFile(parked, TTableState{});
  ASSERT_TRUE(read.Loaded) << read.Message.toStdString();
  const TTableState& saved = read.Game.Table;
  EXPECT_EQ(CardsOf(saved.PlayerHand), CardsOf(drawn.PlayerHand));
  EXPECT_EQ(CardsOf(saved.OpponentHand), CardsOf(drawn.OpponentHand));
  EXPECT_EQ(CardsOf(saved.OpponentMelds), CardsOf(drawn.OpponentMelds));
  EXPECT_EQ(CardsOf(saved.Stock), CardsOf(drawn.Stock));
  EXPECT_EQ(CardsOf(saved.DiscardPile), CardsOf(drawn.DiscardPile));
  EXPECT_EQ(saved.PendingPhase, PhaseMeld);

  ASSERT_TRUE(WaitUntil([&] { return !t.OpponentToMove; })) << "the computer finished the peer's turn";
  EXPECT_EQ(CardsOf(t.Stock), CardsOf(drawn.Stock)) << "no second draw";
  EXPECT_EQ(t.DiscardPile.Count, drawn.DiscardPile.Count + 1);
}

// A computer level in each program's player's seat plays a whole hand through
// the lobby, every move a message: once every message of each side has
// reached the other, both tables hold the same cards.
TEST_F(NetworkPrograms, AWholeHandKeepsBothTablesAlikeWheneverEveryMessageHasArrived) {
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  const std::string firstDeal = ann->Session().Game().LastDealString;
  std::array<std::unique_ptr<TPlayerSeatComputer>, 2> players;
  std::array<int, 2> sent{}, handled{};
  int checks = 0;
  std::vector<std::string> faults;
  TProgram* programs[] = {ann.get(), bob.get()};
  for (int side = 0; side < 2; ++side) {
    TSession& session = programs[side]->Session();
    players[side] = std::make_unique<TPlayerSeatComputer>(TComputerSettings{.computerLevel = LevelExpert});
    QObject::connect(&session, &TSession::tableChanged, &session, [&, side] {
      session.Post([&, side] {
        if (programs[side]->Network().Active() && session.Game().PlayerOnTurn())
          session.Guarded([&, side] { players[side]->PlayTurn(session.MutableGame()); });
      });
    });
    QObject::connect(&programs[side]->Network(), &TNetworkGame::sent, [&, side] { ++sent[side]; });
    QObject::connect(&programs[side]->Network(), &TNetworkGame::handled, [&, side] {
      ++handled[side];
      if (handled[0] != sent[1] || handled[1] != sent[0]) return;
      ++checks;
      if (std::string fault = MirrorDifference(ann->Session().Game(), bob->Session().Game()); !fault.empty())
        faults.push_back(fault);
    });
  }
  // The side on turn begins; the hand ends and the dealer deals the next.
  ann->Session().Post([&] { emit ann->Session().tableChanged(); });
  bob->Session().Post([&] { emit bob->Session().tableChanged(); });
  ASSERT_TRUE(WaitUntil([&] { return ann->Session().Game().LastDealString != firstDeal && Dealt(); }, 60000));
  EXPECT_TRUE(faults.empty()) << faults.front();
  // How often every message has arrived on both sides at once depends on the
  // hand's length and on timing: a loaded machine sends moves in batches.
  EXPECT_GT(checks, 5) << "the tables were compared throughout the hand";
}

// The hand that ends the game: both programs show the game-over dialog of a
// network game, and it stays until the player closes it.
// Each side's "&OK" closes its dialog; the loser's reports the match to the lobby's log.
TEST_F(NetworkPrograms, TheGameOverDialogWaitsOnBothSidesAndTheLoserLogsTheMatch) {
  TWebServer web;
  if (!TWebServer::Installed()) GTEST_SKIP() << "nginx is not installed";
  ASSERT_TRUE(web.Start()) << web.Error().toStdString();
  ann->WebClient().SetBase(web.Base());
  bob->WebClient().SetBase(web.Base());
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  // Two programs in one process: the second dialog's loop runs inside the
  // first's, so each is looked at and closed a second after it opens.
  std::vector<QPointer<TfmGameover>> open;
  int stillOpenAfterASecond = 0;
  std::map<TProgram*, std::pair<int, int>> finals;  // own and opponent's total
  KeepOpen = [&](QWidget* modal) {
    auto* over = qobject_cast<TfmGameover*>(modal);
    if (!over || std::find(open.begin(), open.end(), over) != open.end()) return over != nullptr;
    open.push_back(over);
    // The totals the dialog shows: the table's, before "&OK" begins the next game.
    TProgram& owner = over->parentWidget() == &ann->Window() ? *ann : *bob;
    finals[&owner] = {owner.Session().Game().Table.PlayerScore, owner.Session().Game().Table.OpponentScore};
    QTimer::singleShot(1000, [&, dialog = QPointer<TfmGameover>(over)] {
      stillOpenAfterASecond += dialog && dialog->isVisible();
      if (dialog) dialog->findChild<QPushButton*>("bnOK")->click();
    });
    return true;
  };
  TProgram& onTurn = ann->Session().Game().PlayerOnTurn() ? *ann : *bob;
  TProgram& other = &onTurn == ann.get() ? *bob : *ann;
  TGame& a = onTurn.Session().MutableGame();
  TGame& b = other.Session().MutableGame();
  a.Table.PlayerScore = b.Table.OpponentScore = 4990;
  a.Table.OpponentScore = b.Table.PlayerScore = 6000;
  a.Table.StockExhausted = b.Table.StockExhausted = true;
  onTurn.Session().Post(
      [&] { onTurn.Session().Guarded([&] { TryMove(a, Seat::Player, {.Kind = TMoveKind::EndHand}); }); });
  ASSERT_TRUE(WaitUntil([&] { return open.size() == 2 && !open[0] && !open[1]; })) << open.size() << " shown";
  EXPECT_EQ(stillOpenAfterASecond, 2) << "each dialog waits for its player";
  ASSERT_EQ(finals.size(), 2u);
  const bool annLost = finals[ann.get()].first < finals[bob.get()].first;
  const auto [own, opponent] = finals[annLost ? ann.get() : bob.get()];
  EXPECT_EQ(web.MatchLogQueries(),
            QStringList(QStringLiteral("nickname1=%1&score1=%2&nickname2=%3&score2=%4&gametype=0")
                            .arg(annLost ? "Ann" : "Bob")
                            .arg(own)
                            .arg(annLost ? "Bob" : "Ann")
                            .arg(opponent)));
}

// Bob's program goes away and Ann's parks the game. When the two meet again
// and Ann loads the parked file, Bob is asked, and both tables hold the parked
// game at the same turn with its totals; two computer levels then play it to
// its end, the tables alike whenever every message has arrived.
TEST_F(NetworkPrograms, AParkedGameLoadedWhenTheTwoMeetAgainIsPlayedToItsEndByBoth) {
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  // Near the end of the game: the hand that someone goes out in ends it.
  TTableState& a = ann->Session().MutableGame().Table;
  TTableState& b = bob->Session().MutableGame().Table;
  a.PlayerScore = b.OpponentScore = 4900;
  a.OpponentScore = b.PlayerScore = 4850;
  bob.reset();
  ASSERT_TRUE(WaitUntil([&] { return !boxes.empty() && boxes.back().startsWith("Connection with Bob"); }));
  const QString parked = QDir(ann->LifeCycle().DataFolder()).filePath("Ann_Bob.tvl");
  const TLoadOutcome read = ReadSavedGameFile(parked, TTableState{});
  ASSERT_TRUE(read.Loaded) << read.Message.toStdString();
  const TTableState& saved = read.Game.Table;

  bob = Make(homeBob);
  Start(*bob);
  FirstGame(*bob);
  AgreeAndDeal();
  ASSERT_TRUE(WaitUntil([&] { return Dealt(); }));
  ASSERT_TRUE(ann->LifeCycle().Load(parked));
  const TGame& annsGame = ann->Session().Game();
  const TGame& bobsGame = bob->Session().Game();
  ASSERT_TRUE(WaitUntil([&] { return bobsGame.Table.PlayerScore == 4850; })) << "Bob took up the loaded game";
  EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                      "Ann has loaded a saved game. Do you want to play it? The game on your table will be given up."),
            boxes.end());
  EXPECT_EQ(MirrorDifference(annsGame, bobsGame), "");
  EXPECT_EQ(CardsOf(annsGame.Table.PlayerHand), CardsOf(saved.PlayerHand));
  EXPECT_EQ(bobsGame.Table.OpponentScore, 4900);
  EXPECT_EQ(annsGame.Table.OpponentToMove, saved.Phase == PhaseOpponent);
  EXPECT_NE(bobsGame.Table.OpponentToMove, annsGame.Table.OpponentToMove) << "one side is on turn";

  int gameOvers = 0;
  KeepOpen = [&](QWidget* modal) {
    auto* over = qobject_cast<TfmGameover*>(modal);
    if (over && over->isVisible()) {
      ++gameOvers;
      over->accept();
    }
    return false;
  };
  std::array<std::unique_ptr<TPlayerSeatComputer>, 2> players;
  std::array<int, 2> sent{}, handled{};
  int checks = 0;
  std::vector<std::string> faults;
  TProgram* programs[] = {ann.get(), bob.get()};
  for (int side = 0; side < 2; ++side) {
    TSession& session = programs[side]->Session();
    players[side] = std::make_unique<TPlayerSeatComputer>(TComputerSettings{.computerLevel = LevelExpert});
    QObject::connect(&session, &TSession::tableChanged, &session, [&, side] {
      session.Post([&, side] {
        if (programs[side]->Network().Active() && session.Game().PlayerOnTurn())
          session.Guarded([&, side] { players[side]->PlayTurn(session.MutableGame()); });
      });
    });
    QObject::connect(&programs[side]->Network(), &TNetworkGame::sent, [&, side] { ++sent[side]; });
    QObject::connect(&programs[side]->Network(), &TNetworkGame::handled, [&, side] {
      ++handled[side];
      if (handled[0] != sent[1] || handled[1] != sent[0] || gameOvers > 0) return;
      ++checks;
      if (std::string fault = MirrorDifference(annsGame, bobsGame); !fault.empty()) faults.push_back(fault);
    });
  }
  ann->Session().Post([&] { emit ann->Session().tableChanged(); });
  bob->Session().Post([&] { emit bob->Session().tableChanged(); });
  ASSERT_TRUE(WaitUntil([&] { return gameOvers == 2; }, 120000)) << gameOvers << " game-over dialogs";
  EXPECT_TRUE(faults.empty()) << faults.front();
  // How often every message has arrived on both sides at once depends on the
  // deal and on timing: a short resumed hand gives few such points.
  EXPECT_GT(checks, 0) << "the tables were compared during the hand";
  EXPECT_TRUE(ann->Network().Active() && bob->Network().Active());
}

}  // namespace
