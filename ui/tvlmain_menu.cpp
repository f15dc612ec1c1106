/*
 * Builds the table window's menu bar and ties its items to the session. Every item is a QAction
 * found later by its object name, so BuildMenus has to run before Action, ConnectAction or the
 * enable calls elsewhere look items up; ConnectAction on a name not found does nothing. Items
 * built with an action run it through the session's Guarded call, and items built without one stay
 * disabled until another part connects them. The help and rules items open their windows here.
 */
#include "store/setting_keys.h"
#include "ui/dialogs/rules_dialog.h"
#include "ui/help_window.h"
#include "ui/small_windows.h"
#include "ui/tvlmain.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>

namespace tarvelo {

QAction* TfmTvlMain::AddItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                             const QKeySequence& shortcut, std::function<void()> action) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setStatusTip(hint);
  item->setShortcut(shortcut);
  // Items whose part of the program is not there do nothing, so they are disabled.
  item->setEnabled(static_cast<bool>(action));
  // The action is copied into the lambda, and each trigger goes through session_.Guarded, so it
  // runs as one engine call.
  if (action) connect(item, &QAction::triggered, this, [this, action] { session_.Guarded(action); });
  return item;
}

// findChild searches all the window's descendants, so any item AddItem made is found; an unknown
// name gives nullptr.
QAction* TfmTvlMain::Action(const QString& objectName) const { return findChild<QAction*>(objectName); }

void TfmTvlMain::ConnectAction(const QString& objectName, std::function<void()> action) {
  QAction* item = Action(objectName);
  if (!item) return;
  item->setEnabled(true);
  // Enabling here lifts the disabled state AddItem gave an item built without an action.
  connect(item, &QAction::triggered, this, [this, action = std::move(action)] { session_.Guarded(action); });
}

void TfmTvlMain::ConnectActionBesideGame(const QString& objectName, std::function<void()> action) {
  QAction* item = Action(objectName);
  if (!item) return;
  item->setEnabled(true);
  // Connected directly, without Guarded, so what comes for the table is not held back while that
  // window is open.
  connect(item, &QAction::triggered, this, std::move(action));
}

void TfmTvlMain::BuildMenus() {
  QMenu* game = menuBar()->addMenu("&Game");
  AddItem(game, "New1", "&New", "Start a new Tarvelo game", Qt::Key_F2, [this] { session_.NewGame(); });
  AddItem(game, "Load1", "&Load...", "Load a saved game", Qt::Key_F3, {});
  AddItem(game, "Save1", "&Save...", "Save the current game", Qt::Key_F4, {});
  game->addSeparator();
  AddItem(game, "Hiscores1", "&Hiscores...", "Show the hall of fame", {}, {});
  AddItem(game, "WinRatio1", "&Win Ratio...", "Show the win ratio of each player", {}, {});
  AddItem(game, "MatchHistory1", "&Match History...", "Show the results of the latest matches", {}, {});
  game->addSeparator();
  // Starts disabled although it has an action; SetUndoEnabled turns both undo items on and off as
  // the session reports.
  AddItem(game, "UndoMeld1", "&Undo Meld", "Undo the last meld, if any", Qt::Key_Delete, [this] {
    session_.UndoMeld();
  })->setEnabled(false);
  AddItem(game, "UndoAll1", "Undo &All", "Undo all melds since your last discard or taking of the discard pile, if any",
          QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { session_.UndoAll(); })
      ->setEnabled(false);
  game->addSeparator();
  AddItem(game, "Exit1", "E&xit", "Quit Tarvelo", {}, [this] { close(); });

  QMenu* options = menuBar()->addMenu("&Options");
  AddItem(options, "Customize1", "&Customize...",
          "Create players, set the computer level and change the window size and color", {}, {});
  AddItem(options, "Decks1", "&Decks...", "Choose the backs of the two decks", {}, [this] { EditDecks(); });
  AddItem(options, "Sound1", "&Sound...", "Set the sounds and the background music", {}, {});
  // Hidden items still exist as named actions, so Action and ConnectAction find them.
  AddItem(options, "Ladder1", "&Ladder...", "Set the ladder options", {}, {})->setVisible(false);
  AddItem(options, "Rules1", "&Rules...", "Adjust the rules of Canasta to your local variant", {},
          [this] { EditRules(); });

  QMenu* network = menuBar()->addMenu("&Network");
  AddItem(network, "Lobby1", "Lobby...", "Meet other players in the internet lobby", Qt::Key_F5, {});
  AddItem(network, "ConnecttoOpponent1", "&Connect to Opponent...", "Connect to an opponent", {}, {})
      ->setVisible(false);
  // The network items wait for a network game (SetNetworkMenu).
  AddItem(network, "RuleDifferences1", "&Rule Differences...", "Compare your rules with your opponent's", {}, [this] {
    emit ruleDifferencesRequested();
  })->setEnabled(false);
  AddItem(network, "Disconnect1", "&Disconnect", "End the network game", {}, [this] {
    Disconnect();
  })->setEnabled(false);
  AddItem(network, "RequestListing1", "Request &Listing", "Request the list of players", {}, {})->setVisible(false);
  QAction* chatOnTop = AddItem(network, "ChatOnTop1", "&Chat window always on top",
                               "Keep the chat window in front of the table", {}, [this] { ToggleChatOnTop(); });
  // Enabled only during a network game through SetNetworkMenu; the check mark starts from the
  // saved setting, and ToggleChatOnTop writes it back.
  chatOnTop->setEnabled(false);
  chatOnTop->setCheckable(true);
  chatOnTop->setChecked(ReadSetting(settings_, Setting::ChatOnTop));
  AddItem(network, "ProxySettings1", "Proxy Settings...", "Set the proxy server for the internet connection", {}, {});

  QMenu* help = menuBar()->addMenu("&Help");
  AddItem(help, "HelpTopics1", "&Help Topics", "Show the help", Qt::Key_F1, [this] { HelpTopics(); });
  AddItem(help, "HomePage1", "&Tarvelo Home Page", "Visit the Tarvelo home page", {}, {});
  AddItem(help, "CheckUpgrade1", "Check &Upgrade...", "Check for a newer version of Tarvelo", {}, {});
  AddItem(help, "About1", "&About...", "Show the version of Tarvelo", {}, [this] {
    PlaySound("About");
    TfmAbout(this).exec();
  });
}

void TfmTvlMain::HelpTopics() {
  static const char* sounds[] = {"Help (1st)", "Help (2nd)", "Help (3rd)"};
  // helpPresses_ modulo 3 picks the sound: presses 0, 1 and 2 play the 1st, 2nd and 3rd, and press
  // 3 plays the 1st again.
  PlaySound(sounds[helpPresses_++ % 3]);
  // The QPointer turns null once the help window is destroyed, so a new one is made then;
  // otherwise the open one is reused.
  if (!help_) help_ = new THelpWindow(this);
  help_->ShowTopic(0);
}

void TfmTvlMain::EditRules(int page) {
  TfmRules dialog(
      Game(), [this](const TRuleSettings& rules) { session_.ApplyRules(rules); }, page, this);
  // The dialog gets the callback that applies rules to the session; rulesConfirmed follows only
  // when it closes with OK.
  if (dialog.exec() == QDialog::Accepted) emit rulesConfirmed();
}

}  // namespace tarvelo
