/*
 * Tests of the main table window: its caption, size, menus, sounds, status bar, keys and message
 * boxes, plus the rounding of AnimationSteps. Each fixture test first writes what it needs into
 * in-memory settings. Start then opens a window through TTableWindows with a Sound hook that
 * records event names, shows it and ends its start-up at once. Boxes and dialogs run modal loops,
 * so a test queues a zero-delay single-shot timer before the call that opens one. The timer fires
 * inside that loop, reads the box and closes it, so the call returns.
 */
#include "ui/tvlmain.h"

#include "engine/memory_settings.h"
#include "engine/testing/table_builder.h"
#include "ui/dialogs/rules_dialog.h"
#include "ui/status_bar.h"
#include "ui/table_view.h"
#include "ui/testing/qt_test_app.h"
#include "ui/testing/table_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {
struct MainWindow : ::testing::Test {
  MainWindow() { TestApp(); }
  TMemorySettings settings;
  // Every event name the Sound hook receives, in order; a test clears it to count only the sounds
  // its own steps cause.
  std::vector<std::string> sounds;
  TTableWindows tables;

  // Calling EndStartUp here ends start-up without waiting for the two-second splash timer, so the
  // layout is applied and painting allowed before a test looks at the window.
  std::unique_ptr<TfmTvlMain> Start() {
    TWindowHooks hooks;
    hooks.Sound = [this](std::string_view event) { sounds.emplace_back(event); };
    auto window = tables.Open(settings, {}, hooks);
    window->show();
    window->EndStartUp();
    return window;
  }
};
}  // namespace

TEST_F(MainWindow, StartsWithTheCaptionTheDealAndTheMenus) {
  settings.WriteString("Settings\\Resolution", "0,0,640x480");
  auto window = Start();
  EXPECT_EQ(window->windowTitle(), "Tarvelo 5.0");
  // The stored "0,0,640x480" gives this size, which is also size index 0.
  EXPECT_EQ(window->size(), QSize(640, 480));
  EXPECT_EQ(window->Game().Table.PlayerHand.Count, 15);
  EXPECT_EQ(window->Game().Layout.PlayerHandY, 323);
  const std::string phase = window->Game().PhaseText(window->Game().Table.Phase);
  EXPECT_EQ(window->StatusBar()->Text().toStdString(), phase);
  // The End Hand button sits 75 plus 10 pixels in from the right edge and 2 down, as
  // PlaceEndHandButton computes, and is hidden at start.
  EXPECT_EQ(window->EndHandButton()->pos(), QPoint(640 - 75 - 10, 2));
  EXPECT_FALSE(window->EndHandButton()->isVisible());

  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
  };
  // Each menu action by object name, with its caption and its & mnemonic, its shortcut and whether
  // it is enabled at start; an item with no shortcut expects an empty key sequence.
  const Item items[] = {
      {"New1", "&New", QKeySequence(Qt::Key_F2), true},
      {"UndoMeld1", "&Undo Meld", QKeySequence(Qt::Key_Delete), false},
      {"UndoAll1", "Undo &All", QKeySequence(Qt::CTRL | Qt::Key_Delete), false},
      {"Rules1", "&Rules...", QKeySequence(), true},
      {"HelpTopics1", "&Help Topics", QKeySequence(Qt::Key_F1), true},
      {"Disconnect1", "&Disconnect", QKeySequence(), false},
      {"RuleDifferences1", "&Rule Differences...", QKeySequence(), false},
  };
  for (const Item& item : items) {
    QAction* action = window->Action(item.name);
    // ASSERT ends the test at the first missing action, before the null pointer is used.
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
    EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
  }
  EXPECT_EQ(window->Action("UndoAll1")->statusTip(),
            "Undo all melds since your last discard or taking of the discard pile, if any");
  EXPECT_FALSE(window->Action("Ladder1")->isVisible());
  EXPECT_TRUE(window->Action("ChatOnTop1")->isChecked());
}

TEST_F(MainWindow, GarbageResolutionOpensTheSmallestSize) {
  // Text that holds no position or size still opens a window, at size index 0.
  settings.WriteString("Settings\\Resolution", "not,a,size");
  auto window = Start();
  EXPECT_EQ(window->SizeIndex, 0);
  EXPECT_EQ(window->size(), QSize(640, 480));
}

TEST_F(MainWindow, ResolutionIsWrittenAtClose) {
  settings.WriteString("Settings\\Resolution", "0,0,640x480");
  auto window = Start();
  window->close();
  // Only the size part is checked, because the position written is wherever the window stood at
  // close.
  EXPECT_NE(settings.ReadString("Settings\\Resolution", "").find(",640x480"), std::string::npos);
  // The exit sound is the last one the hook heard, so it comes after any other sound the close
  // causes.
  EXPECT_EQ(sounds.back(), "Exit");
}

TEST_F(MainWindow, HelpSoundsRotate) {
  auto window = Start();
  sounds.clear();
  // The help sounds take turns across three names, so the fourth trigger starts again from the
  // first.
  for (int i = 0; i < 4; ++i) window->Action("HelpTopics1")->trigger();
  EXPECT_EQ(sounds, (std::vector<std::string>{"Help (1st)", "Help (2nd)", "Help (3rd)", "Help (1st)"}));
}

TEST_F(MainWindow, CommandMessageOpensTheRulesOnTheAskedPage) {
  auto window = Start();
  int page = -1;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfmRules*>(QApplication::activeModalWidget());
    // An ASSERT here leaves only the lambda; page then stays -1, and the check after sendEvent
    // fails.
    ASSERT_NE(dialog, nullptr);
    page = dialog->findChild<QTabWidget*>()->currentIndex();
    dialog->reject();
  });
  // The window maps parameter 3 to pages[3 - 2], rules page 2, which the dialog must show as its
  // Canastas page.
  TCommandEvent command(3);
  QApplication::sendEvent(window.get(), &command);
  EXPECT_EQ(page, TfmRules::PageCanastas);
}

TEST_F(MainWindow, ErrorIsRedUntilTheLightGoesOut) {
  auto window = Start();
  // The second argument marks the text as an error.
  window->ShowStatusText("You have already drawn", true);
  EXPECT_TRUE(window->StatusBar()->ShowsError());
  EXPECT_TRUE(window->StatusBar()->tmLED.isActive());
  EXPECT_EQ(window->StatusBar()->tmLED.interval(), 600);
}

// Esc goes back to the meld phase however the menus were used before: a menu
// opened and closed from the keyboard must not keep the table's keys.
TEST_F(MainWindow, EscapeReturnsToTheMeldPhaseAfterTheMenusWereUsedByKeyboard) {
  auto window = Start();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);  // to whatever has the keys
  };
  TGame& game = window->Session().MutableGame();
  TTableBuilder(game).Build("hand: KH 5D 9C; stock: 7S").PlayerToDraw();
  press(Qt::Key_F6);  // draw from the stock
  const QString meldPhase = QString::fromStdString(game.PhaseText(PhaseMeld));
  ASSERT_EQ(window->StatusBar()->Text(), meldPhase);
  const QString discardPhase = QString::fromStdString(game.PhaseText(PhaseKeyDiscard));
  // Twice with a click on the table after the menu, then once with the menu bar still highlighted.
  for (int round = 0; round < 3; ++round) {
    press(Qt::Key_G, Qt::AltModifier);
    // Alt+G must open a menu popup, or the round would test nothing.
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << round;
    press(Qt::Key_Escape);                                                                   // closes the menu
    if (round < 2) QTest::mouseClick(window->View(), Qt::LeftButton, {}, QPoint(300, 230));  // an empty spot
    // F10 and the Esc after it change the phase text only if they reach the table, so each round
    // checks that the menu gave back the keys.
    press(Qt::Key_F10);
    EXPECT_EQ(window->StatusBar()->Text().toStdString(), discardPhase.toStdString()) << round;
    press(Qt::Key_Escape);
    EXPECT_EQ(window->StatusBar()->Text().toStdString(), meldPhase.toStdString()) << round;
  }
}

// The game's box texts break their lines with CR and LF in either order, or a
// lone CR; each is one line break in the box, never an empty line.
TEST_F(MainWindow, BoxTextsBreakEachLineOnce) {
  auto window = Start();
  struct Case {
    const char* given;
    const char* shown;
  };
  // The first case's LF-CR and the second's lone CR each become one LF. In the third, CR-LF
  // becomes one LF, while the two LFs stay an empty line.
  const Case cases[] = {
      {"You cannot end this hand now, because you must \n\rmeld the top card of the pile. (You are 'forced').",
       "You cannot end this hand now, because you must \nmeld the top card of the pile. (You are 'forced')."},
      {"You only have one card left, and not enough Canastas to go out.\r You have to pass the discard.",
       "You only have one card left, and not enough Canastas to go out.\n You have to pass the discard."},
      {"one\r\ntwo\n\nfour", "one\ntwo\n\nfour"},
  };
  for (const Case& c : cases) {
    QString shown;
    // Queued before Information, which does not return until the box is closed.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->text();
      box->accept();
    });
    window->Information(c.given);
    EXPECT_EQ(shown.toStdString(), c.shown);
  }
}

// Ties round to the even neighbour, as the 12.5 and 0.5 cases show.
TEST(AnimationSteps, RoundedToEven) {
  EXPECT_EQ(AnimationSteps(10), 9);
  EXPECT_EQ(AnimationSteps(7), 12);  // 12.5 rounds to 12
  EXPECT_EQ(AnimationSteps(0), 100);
  EXPECT_EQ(AnimationSteps(199), 0);  // 0.5 rounds to 0
}

// The lobby's menu item (F5) runs what is connected to it, and stays disabled while nothing is.
TEST_F(MainWindow, TheLobbyItemReachesTheLobby) {
  int opened = 0;
  // Opened without Start, so no Sound hook is set.
  auto window = tables.Open(settings, {}, {});
  window->show();
  window->EndStartUp();
  QAction* item = window->Action("Lobby1");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_FALSE(item->isEnabled());
  // ConnectAction both gives the item something to run and enables it; triggering then runs that
  // once.
  window->ConnectAction("Lobby1", [&] { ++opened; });
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(opened, 1);
}

// The digit keys name ranks by the key pressed, not by the character it makes:
// Shift turns the digit row into symbols on most layouts, and AZERTY has the
// symbols without Shift. X11 and Wayland key codes 10 to 19 are the digit row.
TEST_F(MainWindow, DigitRowKeysLayTheirRankWhateverShiftAndTheLayoutMakeOfThem) {
  settings.WriteBool("Settings\\Card Movement", false);
  auto window = Start();
  TGame& game = window->Session().MutableGame();
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    int rank;
    int laid;
  };
  // Scan codes 16, 17 and 19 are the digit row's 7, 8 and 0. Codes 45 and 81 lie outside 10 to 19,
  // and 0 is no code, so those keys go by their key code. With Shift, every card of the rank in
  // hand is expected laid (three sevens, two eights, three tens, three kings); without Shift, one
  // card.
  const Case cases[] = {
      {"Shift+7 on a US layout makes '&'", Qt::Key_Ampersand, Qt::ShiftModifier, 16, RankSeven, 3},
      {"Shift+8 on a US layout makes '*'", Qt::Key_Asterisk, Qt::ShiftModifier, 17, RankEight, 2},
      {"Shift+0 on a US layout makes ')'", Qt::Key_ParenRight, Qt::ShiftModifier, 19, RankTen, 3},
      {"7 on AZERTY makes an e grave", Qt::Key_Egrave, Qt::NoModifier, 16, RankSeven, 1},
      {"Shift+7 on AZERTY makes '7'", Qt::Key_7, Qt::ShiftModifier, 16, RankSeven, 3},
      {"0 on AZERTY makes an a grave", Qt::Key_Agrave, Qt::NoModifier, 19, RankTen, 1},
      {"Shift+K is a letter key", Qt::Key_K, Qt::ShiftModifier, 45, RankKing, 3},
      {"keypad 9 is no digit-row key", Qt::Key_9, Qt::KeypadModifier, 81, RankNine, 1},
      {"a key without a scan code", Qt::Key_6, Qt::NoModifier, 0, RankSix, 1},
  };
  for (const Case& c : cases) {
    // Rebuilt for each case, so cards laid by an earlier case are gone; only queens start in the
    // melds.
    TTableBuilder(game)
        .Build("hand: 7H 7S 7D 8H 8S TH TS TD KH KS KD 9C 9D 6H 6S 4C; melds: QH QS QD")
        .PlayerHasDrawn();
    // F8 with scan code 74 is sent first, so the window is in the meld phase when the rank key
    // arrives.
    QKeyEvent meldPhase(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier, 74, 0, 0);
    QApplication::sendEvent(window.get(), &meldPhase);
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
    QApplication::sendEvent(window.get(), &press);
    // Since the melds start with queens only, every card of the rank counted here was laid by the
    // key.
    const auto laid =
        std::ranges::count_if(game.Table.PlayerMelds.Live(), [&](const TCard& card) { return card.Rank == c.rank; });
    EXPECT_EQ(laid, c.laid) << c.what;
  }
}
