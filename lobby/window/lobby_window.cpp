/*
 * The online lobby dialog: it places its controls at fixed positions, keeps its settings in the
 * store, and hands the user's actions to the lobby client and to its owner's hooks. The controls'
 * enabled state and colours follow Lobby().LobbyState and the checked room type;
 * UpdateLobbyButtons recomputes them after each action. Open applies font and settings, loads the
 * proxy while not connected, refreshes and may log in. Closing or hiding is refused unless not
 * connected, in the lobby or in a game; otherwise the settings are saved and the wait cursor
 * dropped.
 */
#include "lobby/window/lobby_window.h"

#include "lobby/web/web_answers.h"
#include "store/setting_keys.h"
#include "ui/dialogs/front_box.h"
#include "ui/dialogs/title_room.h"
#include "ui/font_records.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvelo {
namespace {

// Stored colours keep red in the lowest byte, green in the next and blue in the third: 0x0000FF is
// pure red, 0xFF0000 pure blue.
QColor ColorOfBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// The inverse of ColorOfBgr; alpha is not kept.
int BgrOf(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setStatusTip(hint);
  button->setGeometry(place);
  // Not auto-default, so Enter goes to the dialog's default button, Send, even while another
  // button has focus.
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(QWidget* parent, const QString& caption, QRect place) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  return label;
}

// Base is the background role of text fields and lists, the colour this window changes.
void SetBase(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}

}  // namespace

TfmLobbyGS::TfmLobbyGS(TLobbyClient& client, TRegistryTarvelo& store, TLobbyWindowHooks hooks, QWidget* parent)
    : QDialog(parent), client_(client), store_(store), hooks_(std::move(hooks)) {
  setObjectName("fmLobbyGS");
  setWindowTitle("Tarvelo Online Lobby");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Fixed size, since every control is placed by absolute geometry inside 622 by 443.
  setFixedSize(622, 443);
  BuildControls();
  BuildChatMenu();
  // The system colour until LoadLobbySettings reads the stored one.
  BackgroundColor = QApplication::palette().color(QPalette::Base);
  ListenToClient();
  KeepTitleWhole(*this);
}

// Restores the cursor if this window still overrides it, so a closed lobby never leaves the wait
// cursor behind.
TfmLobbyGS::~TfmLobbyGS() { SetBusyCursor(false); }

void TfmLobbyGS::BuildControls() {
  bnLogin = Button(this, "bnLogin", "Log&in", "Log in to the Tarvelo game lobby", {8, 8, 90, 26});
  Label(this, "Your Nickname:", {108, 12, 96, 18});
  edNickname = new QLineEdit(this);
  edNickname->setObjectName("edNickname");
  edNickname->setGeometry(206, 9, 194, 24);
  edNickname->setToolTip("Enter the name you want to use for online play");

  auto* rgGameType = new QGroupBox("Type of game:", this);
  rgGameType->setObjectName("rgGameType");
  rgGameType->setGeometry(8, 40, 392, 52);
  const char* captions[] = {"Just for fun", "Competition", "Private Room"};
  // Each choice as wide as its caption, the private room's field in what is left.
  int x = 10;
  // The indices 0, 1 and 2 are the room types that CheckedType returns and rbType is indexed by.
  for (int i = 0; i < 3; ++i) {
    rbType[i] = new QRadioButton(captions[i], rgGameType);
    rbType[i]->setGeometry(x, 22, rbType[i]->sizeHint().width(), 22);
    x += rbType[i]->sizeHint().width() + 6;
    connect(rbType[i], &QRadioButton::clicked, this, [this, i] { GameTypeChanged(i); });
  }
  edPrivateRoom = new QLineEdit(rgGameType);
  edPrivateRoom->setObjectName("edPrivateRoom");
  // The field takes what is left up to 384: if the buttons end at x = 300 it is 84 wide, but never
  // narrower than 60.
  edPrivateRoom->setGeometry(x, 21, qMax(60, 384 - x), 24);

  Label(this, "Chat", {8, 96, 200, 18});
  meChat = new QPlainTextEdit(this);
  meChat->setObjectName("meChat");
  meChat->setReadOnly(true);
  meChat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  meChat->setGeometry(8, 114, 392, 270);
  lbHint = Label(this, "Type your message below and press Enter to chat", {8, 388, 392, 18});
  edInput = new QLineEdit(this);
  edInput->setObjectName("edInput");
  edInput->setGeometry(8, 410, 310, 26);
  bnSend = Button(this, "bnSend", "Send", QString(), {324, 410, 76, 26});
  bnSend->setDefault(true);

  Label(this, "Available Players", {410, 8, 204, 18});
  lbPlayers = new QListWidget(this);
  lbPlayers->setObjectName("lbPlayers");
  lbPlayers->setGeometry(410, 26, 204, 170);
  bnInvite = Button(this, "bnInvite", "In&vite", "Start a game with the selected player", {410, 200, 100, 26});
  bnCancel = Button(this, "bnCancel", "&Cancel", "Stop waiting for the other player to respond", {514, 200, 100, 26});
  Label(this, "Now Playing", {410, 232, 204, 18});
  lbPlaying = new QListWidget(this);
  lbPlaying->setObjectName("lbPlaying");
  lbPlaying->setGeometry(410, 250, 204, 150);
  bnLogout = Button(this, "bnLogout", "Log&out", "Log out from the Tarvelo game lobby", {410, 410, 74, 26});
  bnClose = Button(this, "bnClose", "C&lose", "Leave the lobby screen without logging out", {488, 410, 126, 26});

  connect(bnLogin, &QPushButton::clicked, this, &TfmLobbyGS::LobbyLogin);
  connect(bnLogout, &QPushButton::clicked, this, &TfmLobbyGS::LobbyLogout);
  connect(bnClose, &QPushButton::clicked, this, &TfmLobbyGS::reject);
  connect(bnSend, &QPushButton::clicked, this, &TfmLobbyGS::Send);
  connect(edInput, &QLineEdit::returnPressed, this, &TfmLobbyGS::Send);
  // Login depends on the nickname's length, so each edit re-checks the buttons.
  connect(edNickname, &QLineEdit::textChanged, this, &TfmLobbyGS::UpdateLobbyButtons);
  // The nickname is cleaned once editing ends, not on each key.
  connect(edNickname, &QLineEdit::editingFinished, this, &TfmLobbyGS::SanitizeNickname);
  connect(lbPlayers, &QListWidget::itemSelectionChanged, this, &TfmLobbyGS::UpdateLobbyButtons);
  // Shared by the button and a double click. Testing bnInvite's enabled state gives a double click
  // the same rules, so it does nothing outside the lobby or on the own nickname.
  auto invite = [this] {
    if (bnInvite->isEnabled() && hooks_.InviteSelected && lbPlayers->currentItem()) {
      hooks_.InviteSelected(Latin1(lbPlayers->currentItem()->text()));
    }
    UpdateLobbyButtons();
  };
  connect(bnInvite, &QPushButton::clicked, this, invite);
  connect(lbPlayers, &QListWidget::itemDoubleClicked, this, invite);
  connect(bnCancel, &QPushButton::clicked, this, [this] {
    if (hooks_.CancelInvitation) hooks_.CancelInvitation();
    UpdateLobbyButtons();
  });
}

void TfmLobbyGS::BuildChatMenu() {
  meChat->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* menu = new QMenu(this);
  miFont = menu->addAction("&Font...", this, &TfmLobbyGS::ChooseFont);
  miColor = menu->addAction("Co&lor...", this, &TfmLobbyGS::ChooseColor);
  menu->addSeparator();
  miCopy = menu->addAction("Copy to clipboard", this, &TfmLobbyGS::CopyChat);
  miCopy->setShortcut(QKeySequence::Copy);
  miCopy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // Added to meChat with a widget-with-children context, so the copy shortcut acts only while the
  // chat has focus.
  meChat->addAction(miCopy);
  connect(meChat, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(meChat->mapToGlobal(at)); });
}

// Settings are read before the client is refreshed and the lists shown; an automatic login is made
// only while not connected.
void TfmLobbyGS::Open(bool autoLogin) {
  ApplyFont(FontOfRecord(store_.ReadFont("Lobby"), QApplication::font()));
  LoadLobbySettings();
  if (Lobby().LobbyState == NotConnected && hooks_.LoadProxySettings) hooks_.LoadProxySettings();
  client_.Refresh();
  ShowLists();
  if (Lobby().LobbyState == NotConnected && autoLogin) LobbyLogin();
}

void TfmLobbyGS::LoadLobbySettings() {
  const std::string player = hooks_.CurrentPlayerName ? hooks_.CurrentPlayerName() : std::string();
  // The stored nickname, or the current player's name when none is stored.
  edNickname->setText(store_.ReadSetting(PathOf(Setting::Username), QString::fromStdString(player)).toString());
  // A server stored without its port is on the lobby's usual one.
  const QString server = store_.ReadSetting(PathOf(Setting::Server)).toString().trimmed();
  const int port = store_.ReadSetting(PathOf(Setting::Port)).toInt();
  // The port passes through LobbyPort only when a server is named: 0 (none stored) or 70000
  // becomes 4444, while 6667 stays. With no server it is handed on as read.
  client_.SetServer(Latin1(server), server.isEmpty() ? port : web::LobbyPort(port));
  edPrivateRoom->setText(store_.ReadSetting(PathOf(Setting::PrivateLobbyRoom)).toString());
  // A lobby already entered keeps its room; the stored type counts for the next login.
  if (Lobby().LobbyState == NotConnected) {
    // qBound keeps a stored type inside the three rooms: 5 becomes 2 and -1 becomes 0.
    client_.ChooseRoomType(qBound(0, store_.ReadSetting(PathOf(Setting::GameType)).toInt(), 2),
                           Latin1(edPrivateRoom->text()));
  }
  // The radio shows the client's room, which may differ from the stored type when already
  // connected.
  rbType[Lobby().LobbyType]->setChecked(true);
  // The system window colour is the background of text fields.
  const int system = BgrOf(QApplication::palette().color(QPalette::Base));
  // The stored colour uses the red-low layout; when none is stored, the default is the system
  // colour.
  BackgroundColor = ColorOfBgr(store_.ReadSetting(PathOf(Setting::LobbyBackgroundColor), system).toInt());
}

void TfmLobbyGS::SaveLobbySettings() {
  store_.WriteValue(PathOf(Setting::Username), edNickname->text());
  store_.WriteValue(PathOf(Setting::GameType), static_cast<int>(Lobby().LobbyType));
  store_.WriteValue(PathOf(Setting::PrivateLobbyRoom), edPrivateRoom->text());
  store_.WriteValue(PathOf(Setting::LobbyBackgroundColor), BgrOf(BackgroundColor));
}

// A private room needs its name: without one, everyone who left the field empty would meet there.
bool TfmLobbyGS::PrivateRoomNamed(int type) {
  // Any other type, or a named private room, passes; an empty private name shows the explanation
  // and fails.
  if (type != PrivateRoomType || !edPrivateRoom->text().isEmpty()) return true;
  ShowInFront({.Icon = QMessageBox::Information,
               .Text = "Please enter the name of the private lobby room in the \"Private Room\" field.\n"
                       "Only people who know this name can log in to the private lobby.\n\n"
                       "This is often used for tournaments, or when you want to play with a particular "
                       "person only.",
               .Caption = windowTitle()},
              this);
  return false;
}

void TfmLobbyGS::LobbyLogin() {
  if (!PrivateRoomNamed(CheckedType())) return;
  if (Lobby().LobbyState != NotConnected) return;
  // The checked type and room name go to the client again, so the login uses what the dialog shows
  // now.
  client_.ChooseRoomType(CheckedType(), Latin1(edPrivateRoom->text()));
  // The server list may be asked of the web first: the wait cursor meanwhile.
  SetBusyCursor(true);
  // Returns once the link is being made: the outcome comes by the client's signals.
  client_.LogIn(Latin1(edNickname->text()), hooks_.Credential ? hooks_.Credential() : std::string());
  // The wait cursor stays only while the client is still logging in; a login that fails at once
  // clears it here.
  SetBusyCursor(Lobby().LobbyState == LoggingIn);
  UpdateLobbyButtons();
}

void TfmLobbyGS::LobbyLogout() {
  client_.LogOut();
  UpdateLobbyButtons();
}

void TfmLobbyGS::GameTypeChanged(int index) {
  // In the lobby the change enters the room at once (the field is closed then):
  // without a name the player stays in the room they are in.
  if (Lobby().LobbyState != NotConnected && !PrivateRoomNamed(index)) {
    // The radio goes back to the client's current room, so dialog and client agree.
    rbType[Lobby().LobbyType]->setChecked(true);
    return;
  }
  client_.ChooseRoomType(index, Latin1(edPrivateRoom->text()));
  UpdateLobbyButtons();
}

void TfmLobbyGS::SanitizeNickname() {
  // At most 16 characters, and each blank or non-ASCII one becomes '_': "Jürgen Weber Junior"
  // becomes "J_rgen_Weber_Jun".
  QString nick = edNickname->text().left(16);
  for (QChar& c : nick) {
    if (c == ' ' || c.unicode() >= 128) c = '_';
  }
  // Set only on a change, so a clean nickname raises no extra textChanged.
  if (nick != edNickname->text()) edNickname->setText(nick);
}

void TfmLobbyGS::UpdateLobbyButtons() {
  const TLobbyState state = Lobby().LobbyState;
  const bool notConnected = state == NotConnected;
  const bool inLobby = state == InLobby;
  // A nickname needs at least two characters.
  bnLogin->setEnabled(notConnected && edNickname->text().size() > 1);
  bnLogout->setEnabled(inLobby);
  bnClose->setEnabled(notConnected || inLobby);
  bnClose->setText(inLobby ? "Hide, stay avai&lable" : "C&lose");
  const QListWidgetItem* selected = lbPlayers->currentItem();
  // Only a selected player other than the own nickname can be invited.
  bnInvite->setEnabled(inLobby && selected && selected->isSelected() &&
                       selected->text() != FromLatin1(Lobby().Nickname));
  // An accepted invitation waits for the inviter's confirmation: the user may give up waiting too.
  bnCancel->setEnabled(state == Inviting || state == TLobbyState::Accepted);
  edNickname->setEnabled(notConnected);
  // The private room field can be edited only before login with Private Room checked; otherwise it
  // takes the button colour.
  const bool privateField = notConnected && CheckedType() == PrivateRoomType;
  edPrivateRoom->setEnabled(privateField);
  SetBase(edPrivateRoom, QApplication::palette().color(privateField ? QPalette::Base : QPalette::Button));
  // Chat fields take the chosen colour only in the lobby; elsewhere the button colour shows them
  // as unused.
  const QColor chatColor = inLobby ? BackgroundColor : QApplication::palette().color(QPalette::Button);
  SetBase(meChat, chatColor);
  SetBase(edInput, chatColor);
  SetBase(lbPlayers, BackgroundColor);
  SetBase(lbPlaying, BackgroundColor);
}

// Plain text only: a nickname or a line with markup shows as typed.
void TfmLobbyGS::AddChat(const QString& line) { client_.AddToTranscript(line); }

void TfmLobbyGS::Send() {
  // An empty line sends nothing.
  if (edInput->text().isEmpty()) return;
  client_.SendChat(Latin1(edInput->text()));
  edInput->clear();
}

void TfmLobbyGS::CopyChat() {
  // The whole transcript goes to the clipboard, not the selection; then the selection is cleared
  // and focus returns to the input.
  QApplication::clipboard()->setText(meChat->toPlainText());
  QTextCursor cursor = meChat->textCursor();
  cursor.clearSelection();
  meChat->setTextCursor(cursor);
  edInput->setFocus();
}

void TfmLobbyGS::ChooseFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, meChat->font(), this);
  if (!ok) return;
  ApplyFont(font);
  // Stored under "Lobby", the name Open reads it back by.
  store_.WriteFont("Lobby", RecordOfFont(font, store_.ReadFont("Lobby")));
}

void TfmLobbyGS::ChooseColor() {
  const QColor color = QColorDialog::getColor(BackgroundColor, this);
  // A cancelled colour dialog gives an invalid colour and changes nothing.
  if (!color.isValid()) return;
  BackgroundColor = color;
  // Repaints the fields with the new colour.
  UpdateLobbyButtons();
}

void TfmLobbyGS::ApplyFont(const QFont& font) {
  // Only the chat, the input and both lists take the font; buttons and labels keep theirs.
  for (QWidget* widget : std::initializer_list<QWidget*>{meChat, edInput, lbPlayers, lbPlaying}) widget->setFont(font);
}

bool TfmLobbyGS::MayClose() const {
  const TLobbyState state = Lobby().LobbyState;
  // Any other state, such as logging in or inviting, keeps the window open.
  return state == NotConnected || state == InLobby || state == InGame;
}

int TfmLobbyGS::CheckedType() const {
  for (int i = 0; i < 3; ++i) {
    if (rbType[i]->isChecked()) return i;
  }
  // Falls back to the first type when no radio is checked.
  return JustForFun;
}

void TfmLobbyGS::SetBusyCursor(bool busy) {
  // Each override is set once and restored once: busy_ keeps repeated calls from stacking wait
  // cursors.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void TfmLobbyGS::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  SaveLobbySettings();
  SetBusyCursor(false);
  QDialog::closeEvent(event);
}

// Escape and the Close button come here, under the same rule as closing the window.
void TfmLobbyGS::reject() {
  if (!MayClose()) return;
  SaveLobbySettings();
  SetBusyCursor(false);
  QDialog::reject();
}

}  // namespace tarvelo
