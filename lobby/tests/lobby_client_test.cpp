/*
 * Tests TLobbyClient in two ways. Some tests feed IRC events straight into HandleEvent on a client
 * whose state is set by hand. Others log real clients in to a lobby on a TIrcNetwork and wait for
 * the outcome. THeard turns every client signal into one text line, in the order the signals came,
 * so a test can compare the whole sequence at once. TLobbyRoute callbacks are checked to run
 * before any listener; when a callback returns true, the signal stops there. Further tests find
 * the server through the web server list, make private rooms, and have TInvitations agree a match
 * between two clients.
 */
#include "lobby/lobby_client.h"

#include "lobby/invitations.h"
#include "lobby/irc/lobby_events.h"
#include "lobby/testing/irc_network.h"
#include "lobby/testing/lobby_fixture.h"
#include "lobby/testing/raw_player.h"
#include "lobby/testing/wait_until.h"
#include "lobby/testing/web_server.h"
#include "lobby/web_services.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::irc;

namespace {

// The main room's name as the joins and events in these tests carry it. A LobbyNoSuchRoom naming
// this room does not end the lobby.
const std::string MainRoom = "LOBBY-Tarvelo501";

// Everything a client tells, one line per signal in the order they came, as the lobby window would hear it.
const std::string WhereTheServerIsSet =
    "The lobby's server and port are set under Network, \"Proxy Settings...\" (Network Play Settings).";

// Each line is added in emit order, so tests compare the whole vector or test single lines with
// Has.
struct THeard {
  std::vector<std::string> Lines;

  explicit THeard(TLobbyClient& client) {
    // Every connection copies say, and say holds this. A THeard must therefore stay at one address
    // while its client can still emit, which is why the fixture heap-allocates the ones it hands
    // out.
    auto say = [this](std::string line) { Lines.push_back(std::move(line)); };
    QObject::connect(&client, &TLobbyClient::Connecting, [say] { say("connecting"); });
    QObject::connect(&client, &TLobbyClient::LoggedIn, [say] { say("logged in"); });
    QObject::connect(&client, &TLobbyClient::Connected, [say] { say("connected"); });
    // The user-facing text is kept whole after "failed: ", so expected lines can quote the
    // client's message exactly.
    QObject::connect(&client, &TLobbyClient::Failed,
                     [say](const QString& text) { say("failed: " + text.toStdString()); });
    QObject::connect(&client, &TLobbyClient::Disconnected, [say] { say("disconnected"); });
    QObject::connect(&client, &TLobbyClient::RoomJoined, [say](const std::string& room) { say("joined " + room); });
    QObject::connect(&client, &TLobbyClient::UserJoined,
                     [say](const std::string& nick, const std::string& room) { say(nick + " came to " + room); });
    QObject::connect(&client, &TLobbyClient::UserLeft,
                     [say](const std::string& nick, const std::string& room) { say(nick + " left " + room); });
    QObject::connect(&client, &TLobbyClient::ChatLine,
                     [say](const std::string& sender, const std::string& text) { say(sender + ": " + text); });
    QObject::connect(&client, &TLobbyClient::PrivateCommand, [say](const std::string& sender, const std::string& text) {
      say("command from " + sender + ": " + text);
    });
  }
  // An exact, linear match on a whole line. It is used as a WaitUntil predicate, so it may run
  // many times while a test waits.
  bool Has(const std::string& line) const { return std::find(Lines.begin(), Lines.end(), line) != Lines.end(); }
};

// A client in the lobby's main room, as far as its own state goes; no link is open.
struct TClientInLobby {
  TClientInLobby() {
    LobbyTestApp();
    // The room type is chosen and InLobby is forced without any connection, so the tests can drive
    // HandleEvent directly.
    client.ChooseRoomType(JustForFun, "");
    client.SetState(InLobby);
  }
  TLobbyClient client;
  // heard is declared after client, so it is built second and its connections exist before any
  // event a test sends.
  THeard heard{client};
};

// Each error event either ends the lobby with a text shown to the user, or leaves the lobby, its
// state and its player list as they were.
TEST(LobbyClient, EveryErrorEventEndsTheLobbyWithItsText) {
  struct Case {
    int code;
    std::string text;
    std::string told;  // empty: the lobby goes on
  };
  const Case cases[] = {
      {LobbyError, "Connection refused", "Unknown error: Connection refused"},
      {LobbyChatRefused, "", "Unable to send chat message."},
      {LobbyNickTaken, "", "Cannot register: this username is already in use."},
      {LobbyNickInvalid, "", "Cannot register: this username is too long (max 16 characters)."},
      {LobbyNickInUse, "", "Cannot register: this username is already logged in."},
      {LobbyNoSuchRoom, "Elsewhere\r", "Cannot join: room Elsewhere does not exist"},
      {LobbyNoSuchRoom, MainRoom + "\r", ""},  // the room of the chosen type is made instead
      {LobbyAlreadyLoggedIn, "",
       "Cannot log in: this user is already logged in. If you got disconnected, please wait a few minutes before "
       "logging in again."},
      {LobbyBanned, "", "Cannot log in: username has been banned."},
      {LobbyRoomFull, "Tarvelo#Bob#Ann#\r", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh client per case, so the state left by one failure cannot hide the next.
    TClientInLobby in;
    // Bob is listed first, so the player count shows whether the failure emptied the list: 0 when
    // the lobby ends, 1 when it goes on.
    in.client.HandleEvent(LobbyUser, "Bob ");
    in.client.HandleEvent(c.code, c.text);
    // For example, LobbyRoomFull has an empty told, so ends is false: nothing is heard, the state
    // stays InLobby and Bob stays listed.
    const bool ends = !c.told.empty();
    EXPECT_EQ(in.heard.Lines, ends ? std::vector<std::string>{"failed: " + c.told} : std::vector<std::string>{});
    EXPECT_EQ(in.client.Lobby().LobbyState, ends ? NotConnected : InLobby);
    EXPECT_EQ(in.client.Players().size(), ends ? 0u : 1u) << "no list outlives the lobby";
  }
}

TEST(LobbyClient, EventsKeepThePlayersTheMatchesAndTheMotd) {
  TClientInLobby in;
  auto& client = in.client;
  int playerChanges = 0, matchChanges = 0;
  QObject::connect(&client, &TLobbyClient::PlayersChanged, [&] { ++playerChanges; });
  QObject::connect(&client, &TLobbyClient::MatchesChanged, [&] { ++matchChanges; });
  // The start of a list counts as one PlayersChanged, even before any user arrives.
  client.HandleEvent(LobbyUsersStart, "");
  client.HandleEvent(LobbyUser, "Ann ");
  client.HandleEvent(LobbyUser, "Bob ");
  client.HandleEvent(LobbyUser, "Bob ");  // a second answer to the same question: no harm
  client.HandleEvent(LobbyUserJoined, "Cy LOBBY-Tarvelo501\r");
  client.HandleEvent(LobbyUserLeft, "Ann2 LOBBY-Tarvelo501\r");  // not listed: no harm
  client.HandleEvent(LobbyUserLeft, "Bob LOBBY-Tarvelo501\r");
  EXPECT_EQ(client.Players(), (std::vector<std::string>{"Ann", "Cy"}));
  // Five changes: the repeated Bob and the unlisted Ann2 leaving add none. Ann2's UserLeft is
  // still heard, as the lines below show.
  EXPECT_EQ(playerChanges, 5) << "the start, Ann, Bob, Cy came, Bob left";

  client.HandleEvent(LobbyRoomsStart, "");
  client.HandleEvent(irc::LobbyRoom, "LOBBY-Tarvelo501\r");
  client.HandleEvent(irc::LobbyRoom, "Tarvelo#Bob#Dee#\r");
  client.HandleEvent(irc::LobbyRoom, "Tarvelo#Eve\r");  // half a match's name is none
  EXPECT_TRUE(client.Matches().empty()) << "a list being read is not shown before its end";
  client.HandleEvent(LobbyRoomsEnd, "");
  // Only a full "Tarvelo#A#B#" name becomes a match, here {"Bob", "Dee"}. The main room and the
  // half name are dropped.
  EXPECT_EQ(client.Matches(), (std::vector<TLobbyMatch>{{"Bob", "Dee"}}));
  // A single MatchesChanged for the whole list, at LobbyRoomsEnd.
  EXPECT_EQ(matchChanges, 1);

  client.HandleEvent(LobbyMotdStart, "");
  client.HandleEvent(LobbyMotdLine, "Welcome.\r");
  client.HandleEvent(LobbyMotdLine, "<i>Play fair</i>\r");
  client.HandleEvent(LobbyMotdEnd, "");
  client.HandleEvent(LobbyPublicMessage, "Bob hello there\r");
  // The MOTD lines raise no signal; they reach only the Transcript. The public message is both
  // heard and kept there.
  EXPECT_EQ(in.heard.Lines, (std::vector<std::string>{"Cy came to LOBBY-Tarvelo501", "Ann2 left LOBBY-Tarvelo501",
                                                      "Bob left LOBBY-Tarvelo501", "Bob: hello there"}));
  // The chat's lines are the client's own, kept for a window that opens later.
  EXPECT_EQ(client.Transcript(), QStringList({"", "=== Message of the Day ===", "Welcome.", "<i>Play fair</i>",
                                              "=== End of Message of the Day ===", "", "Bob: hello there"}));

  // A disconnect ends the lobby and empties both lists, and "disconnected" is the last signal.
  client.HandleEvent(LobbyDisconnected, "");
  EXPECT_EQ(client.Lobby().LobbyState, NotConnected);
  EXPECT_TRUE(client.Players().empty());
  EXPECT_TRUE(client.Matches().empty());
  EXPECT_EQ(in.heard.Lines.back(), "disconnected");
}

// A private command, a user who left and the end of the link reach the
// network game's route before anything that listens to the client, also a
// listener that connected first; what the route takes goes no further.
TEST(LobbyClient, TheRouteHearsFirstAndWhatItTakesGoesNoFurther) {
  struct Case {
    const char* name;
    int code;
    std::string text;
    std::string routed;  // what the route heard
    std::string told;    // what a listener hears when the route leaves it
  };
  // The routed text is the event's text split at the first space, with the trailing "\r" gone. The
  // told line is what THeard writes for the same signal.
  const Case cases[] = {
      {"a private command", LobbyPrivateCommand,
       "Bob PLAYERID\xFE"
       "Bob\xFF\r",
       "command Bob PLAYERID\xFE"
       "Bob\xFF",
       "command from Bob: PLAYERID\xFE"
       "Bob\xFF"},
      {"a user who left", LobbyUserLeft, "Bob LOBBY-Tarvelo501\r", "left Bob LOBBY-Tarvelo501",
       "Bob left LOBBY-Tarvelo501"},
      {"the end of the link", LobbyDisconnected, "", "lost", "disconnected"},
  };
  for (const auto& c : cases) {
    // Each case runs twice: once with the route leaving the event, once with the route taking it.
    for (const bool takes : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (takes ? ", taken" : ", left"));
      TClientInLobby in;  // its listener is connected before the route is set
      in.client.HandleEvent(LobbyUser, "Bob ");
      std::vector<std::string>& order = in.heard.Lines;
      TLobbyRoute route;
      route.PrivateCommand = [&](const std::string& sender, const std::string& text) {
        order.push_back("command " + sender + " " + text);
        // The callback's return value decides whether the client still emits its own signal after
        // the route.
        return takes;
      };
      route.UserLeft = [&](const std::string& nick, const std::string& room) {
        order.push_back("left " + nick + " " + room);
        return takes;
      };
      route.ConnectionLost = [&] {
        order.push_back("lost");
        return takes;
      };
      // The route is set after THeard has connected, so the expected order shows that the route
      // comes first whatever the connection order.
      in.client.SetRoute(route);
      in.client.HandleEvent(c.code, c.text);
      // When the route takes the event, only its own line appears; otherwise the listener's line
      // follows it.
      const std::vector<std::string> expected =
          takes ? std::vector<std::string>{c.routed} : std::vector<std::string>{c.routed, c.told};
      EXPECT_EQ(order, expected);
      // Even a taken UserLeft or disconnect removes Bob, so the client's own bookkeeping does not
      // depend on the route.
      if (c.code != LobbyPrivateCommand) {
        EXPECT_TRUE(in.client.Players().empty()) << "the lobby's own state moves on";
      }
      // Only the disconnect changes the state. The other two events leave the client InLobby.
      EXPECT_EQ(in.client.Lobby().LobbyState, c.code == LobbyDisconnected ? NotConnected : InLobby);
    }
  }
}

// Without SetServer or a lookup, LogIn fails at once, before any "connecting", and the state never
// leaves NotConnected.
TEST(LobbyClient, WithoutAServerAddressNothingIsTried) {
  LobbyTestApp();
  TLobbyClient client;
  THeard heard(client);
  client.LogIn("Ann", "x");
  EXPECT_EQ(heard.Lines, std::vector<std::string>{"failed: Sorry, cannot find gameserver data. No lobby server is "
                                                  "set. " +
                                                  WhereTheServerIsSet});
  EXPECT_EQ(client.Lobby().LobbyState, NotConnected);
}

// LogIn returns before the connection is made; a connection that cannot be
// made is tried twice and told by a signal, with where and why.
TEST(LobbyClient, ALoginThatCannotConnectIsToldBySignal) {
  LobbyTestApp();
  TLobbyClient client;
  THeard heard(client);
  // Nothing listens on this port, so the connection is refused.
  const quint16 port = FreeLoopbackPort();
  client.SetServer("127.0.0.1", port);
  client.LogIn("Ann", "x");
  // LogIn returns with the state at LoggingIn and only "connecting" heard. The refusal arrives
  // later, through the event loop.
  EXPECT_EQ(client.Lobby().LobbyState, LoggingIn);
  EXPECT_EQ(heard.Lines, std::vector<std::string>{"connecting"});
  // The test waits for NotConnected, then expects one failure line naming the host, the port and
  // the socket's reason.
  ASSERT_TRUE(WaitUntil([&] { return client.Lobby().LobbyState == NotConnected; }));
  EXPECT_EQ(heard.Lines,
            (std::vector<std::string>{"connecting",
                                      "failed: Sorry, cannot login to the gameserver. No "
                                      "connection to 127.0.0.1:" +
                                          std::to_string(port) + ": Connection refused. " + WhereTheServerIsSet}));
}

struct LobbyClientOnTheNetwork : ::testing::Test {
  TIrcNetwork network;

  void SetUp() override {
    LobbyTestApp();
    TARVELO_START_LOBBY(network);
  }

  // A client that logs in; LogIn itself returns before the link is made.
  std::unique_ptr<TLobbyClient> LoggedIn(const std::string& nick, THeard*& heard) {
    auto client = std::make_unique<TLobbyClient>();
    // The THeard is on the heap so its address stays fixed; heards owns it, and the caller gets a
    // raw pointer through the out parameter.
    heard = new THeard(*client);
    heards.emplace_back(heard);
    client->SetServer("127.0.0.1", network.Port());
    client->ChooseRoomType(JustForFun, "");
    client->LogIn(nick, "secret-of-" + nick);
    EXPECT_EQ(client->Lobby().LobbyState, LoggingIn) << nick;
    EXPECT_EQ(heard->Lines, std::vector<std::string>{"connecting"}) << "nothing else is known when LogIn returns";
    // A login counts as finished only once the main room's join has been heard.
    EXPECT_TRUE(WaitUntil([&] { return heard->Has("joined " + MainRoom); })) << nick;
    EXPECT_EQ(client->Lobby().LobbyState, InLobby);
    return client;
  }
  // Owns every THeard handed out by LoggedIn, so the raw pointers stay valid for the whole test.
  std::vector<std::unique_ptr<THeard>> heards;
};

// Without a stored address the web server's list names the lobby, and it is
// asked again when the first connection fails; what the list cannot give is told.
TEST_F(LobbyClientOnTheNetwork, TheServerListOfTheWebFindsTheLobby) {
  TWebServer web;
  if (!TWebServer::Installed()) GTEST_SKIP() << "nginx is not installed";
  // The served gameserver.txt names the IRC network's port, so a lookup leads to the running
  // lobby.
  ASSERT_TRUE(web.Start("127.0.0.1", network.Port())) << web.Error().toStdString();
  TWebClient webClient(web.Base());
  TWebServices services(webClient);
  // Each call fetches the list again, so a file served later in the test reaches the next login.
  auto lookUp = [&] { return services.FetchServerList(); };
  {
    TLobbyClient client;
    THeard heard(client);
    client.SetServerLookup(lookUp);
    client.LogIn("Ann", "x");
    // The lookup runs inside LogIn: host and port are already set when LogIn returns, before the
    // join is heard.
    EXPECT_EQ(client.Lobby().ServerHost, "127.0.0.1");
    EXPECT_EQ(client.Lobby().ServerPort, network.Port());
    EXPECT_TRUE(WaitUntil([&] { return heard.Has("joined " + MainRoom); }));
  }
  {
    TLobbyClient client;
    THeard heard(client);
    client.SetServerLookup(lookUp);
    // Nothing listens on this stored port. The failed connection makes the client ask the lookup,
    // which gives the network's port.
    client.SetServer("127.0.0.1", FreeLoopbackPort());  // a stored lobby that is gone
    client.LogIn("Bob", "x");
    EXPECT_TRUE(WaitUntil([&] { return heard.Has("joined " + MainRoom); }));
    EXPECT_EQ(client.Lobby().ServerPort, network.Port());
  }
  struct Case {
    const char* what;
    QByteArray body;  // null: no file
    std::string told;
  };
  // The full URL of the list, as it appears in the failure texts.
  const std::string list = web.Base().toStdString() + "lobby/gameserver.txt";
  const std::string noLobby =
      "failed: Sorry, cannot find gameserver data. " + list + " names no lobby server. " + WhereTheServerIsSet;
  const Case cases[] = {
      {"an empty list", "", noLobby},
      {"a list without a server", "port=4444\n", noLobby},
      {"no list: 404", QByteArray(),
       "failed: Could not establish a connection. The lobby's address was asked of " + list + ": Error transferring " +
           list + " - server replied: Not Found. " + WhereTheServerIsSet},
  };
  for (const Case& c : cases) {
    // A null body removes the file so the server answers 404; any other body, even an empty one,
    // is served.
    c.body.isNull() ? web.Remove("lobby/gameserver.txt") : web.Serve("lobby/gameserver.txt", c.body);
    TLobbyClient client;
    THeard heard(client);
    client.SetServerLookup(lookUp);
    client.LogIn("Cy", "x");
    // Each lookup failure is told at once as the only line, with no "connecting" before it.
    EXPECT_EQ(heard.Lines, std::vector<std::string>{c.told}) << c.what;
    EXPECT_EQ(client.Lobby().LobbyState, NotConnected) << c.what;
  }
}

TEST_F(LobbyClientOnTheNetwork, APrivateCommandArrivesWithItsReportedSender) {
  THeard *annHeard = nullptr, *bobHeard = nullptr;
  auto ann = LoggedIn("Ann", annHeard);
  auto bob = LoggedIn("Bob", bobHeard);
  // Ann's first three lines, in this order, before anything about Bob.
  EXPECT_EQ(std::vector<std::string>(annHeard->Lines.begin(), annHeard->Lines.begin() + 3),
            (std::vector<std::string>{"connecting", "logged in", "connected"}));
  // Both clients must list two players before any command is sent, so Bob is known to Ann's side.
  ASSERT_TRUE(WaitUntil([&] { return ann->Players().size() == 2 && bob->Players().size() == 2; }));

  // The network game's route hears the command first; the one it leaves reaches the listeners.
  std::vector<std::pair<std::string, std::string>> routed;
  TLobbyRoute route;
  route.PrivateCommand = [&](const std::string& sender, const std::string& text) {
    routed.emplace_back(sender, text);
    // The route takes only texts that begin with "GAME"; "INVITE" is left to Bob's listeners.
    return text.starts_with("GAME");
  };
  bob->SetRoute(route);
  const std::string move =
      "GAME\xFE"
      "7D\xFE"
      "3\xFF";
  ann->SendPrivateCommand("Bob", move);
  ann->SendPrivateCommand("Bob", "INVITE\xFF");
  // The test waits for the later command, then expects both in the routed list in the order they
  // were sent.
  ASSERT_TRUE(WaitUntil([&] { return bobHeard->Has("command from Ann: INVITE\xFF"); }));
  EXPECT_EQ(routed, (std::vector<std::pair<std::string, std::string>>{{"Ann", move}, {"Ann", "INVITE\xFF"}}));
  EXPECT_FALSE(bobHeard->Has("command from Ann: " + move)) << "the route took the game's move";

  // Leaving returns at once; the other side hears of it.
  ann->LogOut();
  // LogOut returns with the state at LoggingOut. NotConnected and "disconnected" follow through
  // the event loop.
  EXPECT_EQ(ann->Lobby().LobbyState, LoggingOut);
  ASSERT_TRUE(WaitUntil([&] { return annHeard->Has("disconnected"); }));
  EXPECT_EQ(ann->Lobby().LobbyState, NotConnected);
  ASSERT_TRUE(WaitUntil([&] { return bobHeard->Has("Ann left " + MainRoom); }));
  // Bob's list drops Ann once her leaving arrives, which leaves only Bob himself.
  EXPECT_EQ(bob->Players(), std::vector<std::string>{"Bob"});
}

// A player who chose the private room lands in the main room and goes on to the private one, made on the way.
TEST_F(LobbyClientOnTheNetwork, APrivateRoomIsMadeAndEnteredAfterTheMainRoom) {
  TLobbyClient client;
  THeard heard(client);
  client.SetServer("127.0.0.1", network.Port());
  client.ChooseRoomType(PrivateRoomType, "club");
  client.LogIn("Ann", "secret-of-Ann");
  // The private room's name is built from the chosen name "club".
  ASSERT_TRUE(WaitUntil([&] { return heard.Has("joined LobbyTarveloclub"); })) << testing::PrintToString(heard.Lines);
  // The main room is passed through on the way, but no RoomJoined is raised for it; only the
  // private room is heard as joined.
  EXPECT_FALSE(heard.Has("joined " + MainRoom));
  EXPECT_EQ(client.Lobby().LobbyState, InLobby);
  EXPECT_TRUE(heard.Has("connected"));
}

}  // namespace

// Two players agree a match through the invitations on their lobby clients:
// the inviter asks, the invited user says Yes to the posted question, and
// both end in the game room for two, each knowing its role and the other's name.
TEST_F(LobbyClientOnTheNetwork, TwoPlayersAgreeAMatchAndMeetInTheGameRoom) {
  THeard *annHeard = nullptr, *bobHeard = nullptr;
  auto ann = LoggedIn("Ann", annHeard);
  auto bob = LoggedIn("Bob", bobHeard);
  ASSERT_TRUE(WaitUntil([&] { return ann->Players().size() == 2 && bob->Players().size() == 2; }));
  // Each client gets its own TInvitations, and both report MatchAgreed into one shared vector.
  TInvitations annInvitations(*ann), bobInvitations(*bob);
  std::vector<std::string> agreed;
  for (auto* invitations : {&annInvitations, &bobInvitations}) {
    QObject::connect(invitations, &TInvitations::MatchAgreed,
                     [&](int role, const std::string& local, const std::string& remote, const std::string& room) {
                       agreed.push_back(std::to_string(role) + " " + local + " " + remote + " " + room);
                     });
  }
  // The invitations hear private commands only through these connections, which the test sets up
  // by hand.
  QObject::connect(ann.get(), &TLobbyClient::PrivateCommand,
                   [&](const std::string& s, const std::string& c) { annInvitations.HandlePrivateCommand(s, c); });
  QObject::connect(bob.get(), &TLobbyClient::PrivateCommand,
                   [&](const std::string& s, const std::string& c) { bobInvitations.HandlePrivateCommand(s, c); });
  std::string asker;
  // Queued, so the answer runs from the event loop after QuestionPosted has returned, not inside
  // the emit.
  QObject::connect(
      &bobInvitations, &TInvitations::QuestionPosted, &bobInvitations,
      [&] {
        ASSERT_TRUE(bobInvitations.ShowsQuestion());
        asker = bobInvitations.Asker();
        bobInvitations.Answer(true);
      },
      Qt::QueuedConnection);

  annInvitations.Invite("Bob");
  // Invite sets Inviting and writes the waiting line to the transcript before any reply arrives.
  EXPECT_EQ(ann->Lobby().LobbyState, Inviting);
  EXPECT_EQ(ann->Transcript().back(), "[Inviting your opponent, please wait...]");
  ASSERT_TRUE(WaitUntil([&] { return agreed.size() == 2; }));
  EXPECT_EQ(asker, "Ann");
  // Ann, the inviter, gets role 1 and Bob gets role 0. The room names the invited player first:
  // "Tarvelo#Bob#Ann#".
  EXPECT_EQ(agreed, (std::vector<std::string>{"1 Ann Bob Tarvelo#Bob#Ann#", "0 Bob Ann Tarvelo#Bob#Ann#"}));
  EXPECT_EQ(ann->Lobby().LobbyState, InGame);
  EXPECT_EQ(bob->Lobby().LobbyState, InGame);
  EXPECT_EQ(bob->Transcript().back(), "[Your opponent accepted, starting match...]");

  // Both are in the room for two: a third player is turned away from it.
  TRawPlayer cy("Cy", "secret-of-Cy");
  ASSERT_TRUE(cy.LogIn(network.Port()));
  const std::string room = "Tarvelo#Bob#Ann#";
  // Asks for the room's user list, waits up to 1000 ms for its start, then collects users until
  // 200 ms pass with none. Each name keeps the event's trailing space.
  auto membersOfRoom = [&] {
    cy.Server.GS_GetUserList(room);
    std::set<std::string> members;
    if (!cy.WaitFor(LobbyUsersStart, 1000)) return members;
    while (const auto user = cy.WaitFor(LobbyUser, 200)) members.insert(user->Text);
    return members;
  };
  // Retried until both players are inside, since their joins may arrive after MatchAgreed.
  ASSERT_TRUE(WaitUntil([&] { return membersOfRoom() == std::set<std::string>{"Ann ", "Bob "}; }));
  cy.Server.GS_JoinRoom(room);
  // A join into a room that already holds two is answered with LobbyRoomFull.
  EXPECT_TRUE(cy.WaitFor(LobbyRoomFull)) << "the room is for two";
}
