// The table window during a network game: the network text of the status bar,
// the network menu, and the questions before a running game is left.
#include "engine/memory_settings.h"
#include "store/registry_tarvelo.h"
#include "ui/chat_window.h"
#include "ui/dialogs/rules_dialog.h"
#include "ui/status_bar.h"
#include "ui/table_view.h"
#include "ui/testing/qt_test_app.h"
#include "ui/tvlmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// A session whose second seat is a peer for as long as the test says so.
class TPeerSession : public TSession {
 public:
  using TSession::TSession;
  // The network game follows peerSeated, so each case switches it on or off without a connection.
  bool NetworkGameActive() const override { return peerSeated; }
  std::string PeerName() const override { return "Bob"; }
  bool peerSeated = false;
};

// Answers every message box that opens with `answer` and notes its text.
class TBoxAnswers {
 public:
  // The button clicked in every box found; set it before the box opens.
  QMessageBox::StandardButton answer = QMessageBox::Yes;
  QStringList texts;

  // Polls every 5 ms because each box runs its own modal loop while the test's call waits inside
  // it. Polling lasts as long as the object lives, so each case makes a fresh one.
  TBoxAnswers() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->button(answer)->click();
      }
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// Builds a real window on the session. The resolution setting is written before the window is
// made, sounds are recorded through the hooks, and the first hand is dealt only after start-up has
// ended.
struct NetworkWindow : ::testing::Test {
  NetworkWindow() {
    TestApp();
    settings.WriteString("Settings\\Resolution", "0,0,640x480");
    TWindowHooks hooks;
    hooks.Sound = [this](std::string_view event) { sounds.emplace_back(event); };
    window = std::make_unique<TfmTvlMain>(session, hooks);
    session.SetDisplay(window.get());
    window->show();
    window->EndStartUp();
    session.DealFirstHand();
  }
  QString StatusText() const { return window->StatusBar()->Text(); }
  QString PhaseText(int phase) const { return QString::fromStdString(session.Game().PhaseText(phase)); }
  // The engine shows a phase as it does in play.
  void ShowPhase(int phase) { session.MutableGame().ShowPhase(phase); }
  void MoveMouseOverTable() { QTest::mouseMove(window->View(), QPoint(200, 150)); }

  TMemorySettings settings;
  TPeerSession session{settings};
  std::vector<std::string> sounds;
  std::unique_ptr<TfmTvlMain> window;
};

}  // namespace

// Each network text shows in the normal style, whatever error was blinking before.
TEST_F(NetworkWindow, NetworkTextsShowInTheNormalStyle) {
  struct Case {
    int status;
    const char* text;
  };
  const Case cases[] = {
      {0, "Not connected"},
      {1, "Waiting for connection..."},
      {2, "Connection established with Bob"},
  };
  for (const Case& c : cases) {
    // Each case starts from a blinking error, which the network text must clear along with its
    // blink timer.
    window->ShowStatusText("You have already drawn", true);
    ASSERT_TRUE(window->StatusBar()->ShowsError());
    window->SetNetStatus(c.status, "Bob");
    EXPECT_EQ(StatusText(), c.text);
    EXPECT_EQ(window->NetStatus(), c.status);
    EXPECT_FALSE(window->StatusBar()->ShowsError()) << c.text;
    EXPECT_FALSE(window->StatusBar()->tmLED.isActive()) << c.text;
  }
}

TEST_F(NetworkWindow, WaitingTextOutlastsPhaseChangesAndTheMouse) {
  window->SetNetStatus(1, "Bob");
  // None of these phases replaces the waiting text.
  for (const int phase : {PhaseDraw, PhaseMeld, PhaseOpponent}) {
    ShowPhase(phase);
    EXPECT_EQ(StatusText(), "Waiting for connection...") << phase;
  }
  MoveMouseOverTable();
  EXPECT_EQ(StatusText(), "Waiting for connection...");
  // A mistake of the player still says what went wrong.
  window->ShowStatusText("You have already drawn", true);
  EXPECT_EQ(StatusText(), "You have already drawn");

  // Once connected, the phases show again.
  window->SetNetStatus(2, "Bob");
  EXPECT_EQ(StatusText(), "Connection established with Bob");
  ShowPhase(PhaseDraw);
  EXPECT_EQ(StatusText(), PhaseText(PhaseDraw));
}

// After a network game the bar says whose turn it is as soon as a phase shows,
// without waiting for the mouse.
TEST_F(NetworkWindow, NotConnectedGivesWayToTheNextPhase) {
  window->SetNetStatus(0, "");
  EXPECT_EQ(StatusText(), "Not connected");
  ShowPhase(PhaseOpponent);
  EXPECT_EQ(StatusText(), PhaseText(PhaseOpponent));
  ShowPhase(PhaseDraw);
  EXPECT_EQ(StatusText(), PhaseText(PhaseDraw));
}

TEST_F(NetworkWindow, NetworkMenuFollowsTheNetworkGame) {
  window->ConnectAction("Lobby1", [] {});
  window->StatusBar()->SetLobbyActive(true);
  struct Case {
    bool networkGame;
    bool networkItems;
    bool lobby;
  };
  // In a network game the three network items are enabled and the lobby item is not; outside one
  // it is the reverse. Either way the lobby panel ends hidden, though it is made active before
  // each case.
  for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
    window->StatusBar()->SetLobbyActive(true);
    window->SetNetworkMenu(c.networkGame);
    for (const char* name : {"Disconnect1", "RuleDifferences1", "ChatOnTop1"})
      EXPECT_EQ(window->Action(name)->isEnabled(), c.networkItems) << name << " " << c.networkGame;
    EXPECT_EQ(window->Action("Lobby1")->isEnabled(), c.lobby) << c.networkGame;
    EXPECT_TRUE(window->StatusBar()->pnLobby->isHidden()) << c.networkGame;
  }
}

TEST_F(NetworkWindow, DisconnectAsksOnlyDuringANetworkGame) {
  window->SetNetworkMenu(true);
  QSignalSpy confirmed(window.get(), &TfmTvlMain::disconnectConfirmed);
  struct Case {
    bool networkGame;
    QMessageBox::StandardButton answer;
    int questions;
    int emitted;
  };
  // In a network game the question is asked once and the signal follows only on Yes; outside one,
  // nothing is asked and the signal follows at once.
  const Case cases[] = {
      {true, QMessageBox::No, 1, 0},
      {true, QMessageBox::Yes, 1, 1},
      {false, QMessageBox::No, 0, 1},
  };
  for (const Case& c : cases) {
    session.peerSeated = c.networkGame;
    // A fresh answerer for each case, so texts holds only that case's question.
    TBoxAnswers boxes;
    boxes.answer = c.answer;
    confirmed.clear();
    window->Action("Disconnect1")->trigger();
    EXPECT_EQ(boxes.texts.size(), c.questions) << c.networkGame << c.answer;
    for (const QString& text : boxes.texts) EXPECT_EQ(text, "Are you sure you want to disconnect?");
    EXPECT_EQ(confirmed.count(), c.emitted) << c.networkGame << c.answer;
  }
}

TEST_F(NetworkWindow, RuleDifferencesItemAsksForTheComparison) {
  window->SetNetworkMenu(true);
  QSignalSpy requested(window.get(), &TfmTvlMain::ruleDifferencesRequested);
  window->Action("RuleDifferences1")->trigger();
  EXPECT_EQ(requested.count(), 1);
}

TEST_F(NetworkWindow, ClosingDuringANetworkGameIsAskedAndNoKeepsEverything) {
  session.peerSeated = true;
  QSignalSpy closing(window.get(), &TfmTvlMain::closing);
  TBoxAnswers boxes;
  boxes.answer = QMessageBox::No;
  sounds.clear();
  // A refused close returns false and leaves the window shown, with no closing signal and no exit
  // sound.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(boxes.texts, QStringList{"You have a network game running. Are you sure you want to quit?"});
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(closing.count(), 0);
  EXPECT_TRUE(sounds.empty());

  boxes.answer = QMessageBox::Yes;
  EXPECT_TRUE(window->close());
  // The same answerer saw both questions, hence two texts; only the accepted close plays "Exit".
  EXPECT_EQ(boxes.texts.size(), 2);
  EXPECT_EQ(closing.count(), 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"Exit"});
}

TEST_F(NetworkWindow, ClosingOutsideANetworkGameAsksNothing) {
  QSignalSpy closing(window.get(), &TfmTvlMain::closing);
  TBoxAnswers boxes;
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(boxes.texts.isEmpty());
  EXPECT_EQ(closing.count(), 1);
}

// The network game sends the rules once they are in force, and only after OK.
TEST_F(NetworkWindow, RulesConfirmedFollowsOkOnly) {
  QSignalSpy confirmed(window.get(), &TfmTvlMain::rulesConfirmed);
  TRuleSettings rulesAtSignal;
  // Reads the rules at the moment the signal fires, to show they are already in force then.
  QObject::connect(window.get(), &TfmTvlMain::rulesConfirmed, [&] { rulesAtSignal = session.Game().Rules; });
  struct Case {
    const char* button;
    int emitted;
  };
  for (const Case& c : {Case{"bnCancel", 0}, Case{"bnOK", 1}}) {
    confirmed.clear();
    // Runs inside the dialog's modal loop, once exec has started it.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TfmRules*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // Only the OK case changes the controls, so the final rules equal HoyleRules only if OK
      // applied them.
      if (c.emitted > 0) dialog->SetControls(HoyleRules());
      dialog->findChild<QPushButton*>(c.button)->click();
    });
    window->Action("Rules1")->trigger();
    EXPECT_EQ(confirmed.count(), c.emitted) << c.button;
  }
  EXPECT_EQ(rulesAtSignal, HoyleRules());
}

// In a network game the player starts a chat line by typing on the table;
// the keys that choose a column while the table waits for one, the function
// keys and keys with Alt stay the table's.
TEST_F(NetworkWindow, TypingOnTheTableStartsAChatLine) {
  QTemporaryDir dir;
  TRegistryTarvelo store(
      {dir.filePath("u.conf"), dir.filePath("m.conf"), dir.filePath("legacy"), dir.filePath("data")});
  TfmChat chat(store, window.get(), false);
  window->SetChat(&chat);
  struct Case {
    const char* what;
    bool networkGame;
    int phase;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString input;  // the chat's input line afterwards
  };
  // Letters and digits become chat input in the draw, meld and peer phases. The input stays empty
  // for the two key-choosing phases, function keys, Esc, Alt, a space, and outside a network game.
  const Case cases[] = {
      {"a letter in the meld phase", true, PhaseMeld, Qt::Key_H, Qt::NoModifier, "h"},
      {"a digit while drawing", true, PhaseDraw, Qt::Key_5, Qt::NoModifier, "5"},
      {"a digit on the peer's turn", true, PhaseOpponent, Qt::Key_7, Qt::NoModifier, "7"},
      {"a digit choosing a column", true, PhaseKeyMeld, Qt::Key_5, Qt::NoModifier, ""},
      {"a letter choosing the wildcards", true, PhaseKeyWildcard, Qt::Key_W, Qt::NoModifier, ""},
      {"F7", true, PhaseMeld, Qt::Key_F7, Qt::NoModifier, ""},
      {"Esc", true, PhaseMeld, Qt::Key_Escape, Qt::NoModifier, ""},
      {"with Alt", true, PhaseMeld, Qt::Key_H, Qt::AltModifier, ""},
      {"a space", true, PhaseMeld, Qt::Key_Space, Qt::NoModifier, ""},
      {"no network game", false, PhaseMeld, Qt::Key_H, Qt::NoModifier, ""},
  };
  for (const Case& c : cases) {
    session.peerSeated = c.networkGame;
    // The phase is set on the table directly, without showing it.
    session.MutableGame().Table.Phase = c.phase;
    chat.edInput->clear();
    // Keys go to the table window, not to the chat.
    QTest::keyClick(window.get(), c.key, c.modifiers);
    EXPECT_EQ(chat.edInput->text(), c.input) << c.what;
  }
}

TEST_F(NetworkWindow, ChatOnTopIsToggledAndStoredOnlyDuringANetworkGame) {
  QTemporaryDir dir;
  TRegistryTarvelo store(
      {dir.filePath("u.conf"), dir.filePath("m.conf"), dir.filePath("legacy"), dir.filePath("data")});
  // The chat is built with the window's current setting, which starts out on.
  TfmChat chat(store, window.get(), window->ChatOnTop());
  window->SetChat(&chat);
  ASSERT_TRUE(window->ChatOnTop()) << "on by default";
  EXPECT_TRUE(chat.windowFlags() & Qt::WindowStaysOnTopHint);
  QAction* item = window->Action("ChatOnTop1");
  EXPECT_FALSE(item->isEnabled()) << "only during a network game";

  session.peerSeated = true;
  window->SetNetworkMenu(true);
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(chat.windowFlags() & Qt::WindowStaysOnTopHint);
  // Read with the opposite default, so each result shows that a value was written.
  EXPECT_FALSE(settings.ReadBool("Network\\Chat on Top", true));
  item->trigger();
  EXPECT_TRUE(chat.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(settings.ReadBool("Network\\Chat on Top", false));
}
