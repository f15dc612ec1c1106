// The table window's part in a network game: the network text of the status
// bar, the network menu, and the questions before a running game is left.
#include "store/setting_keys.h"
#include "ui/chat_window.h"
#include "ui/status_bar.h"
#include "ui/tvlmain.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

namespace tarvelo {

namespace {
QString NetStatusText(int status, const std::string& remoteName) {
  switch (status) {
    case 1:
      return "Waiting for connection...";
    case 2:
      return "Connection established with " + QString::fromStdString(remoteName);
    default:
      return "Not connected";
  }
}
}  // namespace

void TfmTvlMain::SetNetStatus(int status, const std::string& remoteName) {
  netStatus_ = status;
  // "Not connected" gives way to the next phase: once the computer has the
  // seat, the bar says whose turn it is.
  status_->ShowText(NetStatusText(status, remoteName), false);
}

void TfmTvlMain::SetNetworkMenu(bool networkGame) {
  for (const char* name : {"Disconnect1", "RuleDifferences1", "ChatOnTop1"})
    if (QAction* item = Action(name)) item->setEnabled(networkGame);
  if (QAction* lobby = Action("Lobby1")) lobby->setEnabled(!networkGame);
  status_->pnLobby->hide();
}

void TfmTvlMain::SetChat(TfmChat* chat) { chat_ = chat; }

bool TfmTvlMain::ChatOnTop() const { return Action("ChatOnTop1")->isChecked(); }

// The item has already turned its check mark over.
void TfmTvlMain::ToggleChatOnTop() {
  if (!session_.NetworkGameActive()) return;
  WriteSetting(settings_, Setting::ChatOnTop, ChatOnTop());
  if (chat_) chat_->SetStayOnTop(ChatOnTop());
}

// In a network game the player starts typing a chat line on the table: what
// the table does not take as a key of its own goes to the chat's input line.
// The keys that choose a column stay the table's while it waits for one.
bool TfmTvlMain::PassChatKey(const QKeyEvent* event) {
  if (!chat_ || !session_.NetworkGameActive() || (event->modifiers() & Qt::AltModifier)) return false;
  const int phase = Game().Table.Phase;
  if (phase >= PhaseKeyMeld && phase <= PhaseKeyWildcard) return false;
  // Printable keys only: Esc, the function keys, a space, Enter or a lone
  // Shift start no line.
  if (event->text().isEmpty() || event->text().front().unicode() <= ' ') return false;
  chat_->TypeKey(*event);
  return true;
}

void TfmTvlMain::Disconnect() {
  if (session_.NetworkGameActive() && !Question("Are you sure you want to disconnect?")) return;
  emit disconnectConfirmed();
}

bool TfmTvlMain::MayClose() {
  // The program ending on its own (QuitApplication) has nothing left to ask.
  if (quitting_ || !session_.NetworkGameActive()) return true;
  return Question("You have a network game running. Are you sure you want to quit?");
}

}  // namespace tarvelo
