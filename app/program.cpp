#include "app/program.h"

#include "lobby/lobby_credential.h"
#include "sound/audio_module.h"
#include "sound/sound_files.h"
#include "store/saved_game_file.h"
#include "ui/dialogs/front_box.h"
#include "ui/status_bar.h"
#include "ui/table_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace tarvelo {

namespace {
std::unique_ptr<TAudioBackend> SdlAudio() {
  return LoadAudioModule(AudioModuleBeside(QCoreApplication::applicationDirPath().toStdString()));
}

// Settings of an older generation are brought in once, before anyone reads the store.
TRegistryTarvelo& Migrated(TRegistryTarvelo& store) {
  store.MigrateSettings();
  return store;
}

// The web server of the settings, else the one the program was built with.
QString WebBase(TRegistryTarvelo& store) {
  const QString base = store.ReadSetting("Network\\WebBase", DefaultWebBase()).toString().trimmed();
  return base.isEmpty() ? DefaultWebBase() : base;
}

// A window that is never painted (started minimized) still gets the rest of the start.
constexpr int LatestStartMilliseconds = 500;
}  // namespace

TProgram::TProgram(const TStoreLocations& locations, const QStringList& arguments, TAudioMaker makeAudio,
                   QObject* parent)
    : QObject(parent),
      commandLine_(ParseCommandLine(arguments)),
      makeAudio_(makeAudio ? std::move(makeAudio) : SdlAudio),
      dmMain_(locations),
      settings_(Migrated(dmMain_.rfMain)),
      session_(settings_),
      lifeCycle_(session_, locations.DataFolder),
      webClient_(WebBase(dmMain_.rfMain)) {
  window_ = std::make_unique<TfmTvlMain>(session_);
  session_.SetDisplay(window_.get());
  // The lobby link is answered before the first game is loaded or dealt.
  WireLobby();
  WireNetwork();
  WireWebServices();
  // The proxy of the settings from the first request on, whichever it is.
  LoadProxySettings();
  window_->UseSavedGames(lifeCycle_, commandLine_.Start);
}

// The chat has no parent window to take it along.
TProgram::~TProgram() { delete chat_; }

// The lobby: its client, the controller that opens its window, the menu item
// and the link at start.
void TProgram::WireLobby() {
  TLobbyWindowHooks hooks;
  // The nickname proposed is the current profile's name; none without a profile.
  hooks.CurrentPlayerName = [this] { return session_.Hooks.PlayerName ? session_.Hooks.PlayerName() : std::string(); };
  const QString dataFolder = lifeCycle_.DataFolder();
  hooks.Credential = [dataFolder] { return LobbyCredential(dataFolder); };
  hooks.LoadProxySettings = [this] { LoadProxySettings(); };
  WireInvitations(hooks);
  lobby_ = std::make_unique<TLobbyController>(lobbyClient_, dmMain_.rfMain, hooks);
  lobby_->HandlePrivateCommand = [this](const std::string& sender, const std::string& command) {
    return invitations_->HandlePrivateCommand(sender, command);
  };
  TfmTvlMain& window = *window_;
  lobby_->SetLobbyActive = [&window](bool active, int newLines) {
    window.StatusBar()->SetLobbyActive(active, newLines);
  };
  window.ConnectActionBesideGame("Lobby1", [this] { lobby_->OpenLobby(window_.get(), false); });
  if (commandLine_.LobbyAutoLogin)
    connect(&window, &TfmTvlMain::startUpEnded, this, [this] { lobby_->OpenLobby(window_.get(), true); });
}

void TProgram::WireInvitations(TLobbyWindowHooks& hooks) {
  invitations_ = std::make_unique<TInvitations>(lobbyClient_);
  hooks.InviteSelected = [this](const std::string& nick) { invitations_->Invite(nick); };
  hooks.CancelInvitation = [this] { invitations_->Cancel(); };
  // Asked at once, whatever window is open: the answer only agrees the match,
  // and the table changes for it through the session's queue. Queued, so the
  // question's own event loop never runs inside the lobby's signal.
  connect(invitations_.get(), &TInvitations::QuestionPosted, this, &TProgram::AskInvitation, Qt::QueuedConnection);
  connect(invitations_.get(), &TInvitations::MatchAgreed, this,
          [this](int netRole, const std::string& localName, const std::string& remoteName, const std::string& room) {
            network_->Start(netRole, localName, remoteName, room);
          });
}

void TProgram::AskInvitation() {
  if (!invitations_->ShowsQuestion()) return invitations_->Answer(false);
  QApplication::beep();
  // The program comes to the front as it stands: a window open over the table
  // (the lobby's, a dialog) stays over it, and the question opens in front of it.
  QWidget* front = FrontBoxPlace(window_.get()).Owner;
  front->raise();
  front->activateWindow();
  const bool yes = session_.Question(invitations_->Asker() + " invites you to play a game. Do you want to play?");
  invitations_->Answer(yes);
}

// The network game on the lobby: the peer's messages, its leaving and a lost
// link reach it before the lobby window; the window shows its state.
void TProgram::WireNetwork() {
  TNetworkGameHooks hooks;
  TfmTvlMain& window = *window_;
  hooks.ShowNetStatus = [&window](int status, const std::string& remote) { window.SetNetStatus(status, remote); };
  hooks.ShowNetworkMenu = [&window](bool networkGame) { window.SetNetworkMenu(networkGame); };
  hooks.ShowRuleDifferences = [this](const std::vector<protocol::TRuleDifference>& rows) {
    if (ruleDifferences_) ruleDifferences_->ShowDifferences(rows);
  };
  hooks.Park = [this](const std::string& local, const std::string& remote) {
    return lifeCycle_.ParkNetworkGame(local, remote);
  };
  hooks.AddChatLine = [this](const std::string& line, bool fromPeer) {
    if (!chat_) return;
    fromPeer ? chat_->ShowReceivedLine(FromLatin1(line)) : chat_->AddChatLine(FromLatin1(line));
  };
  hooks.KeepComputerGame = [this] {
    const QString name = PlayerFileName(QString::fromStdString(session_.PlayerName() + "_Computer"));
    lifeCycle_.Save(true, QDir(lifeCycle_.DataFolder()).filePath(name));
  };
  network_ = std::make_unique<TNetworkGame>(session_, lobbyClient_, hooks);
  lobbyClient_.SetRoute(network_->Route());
  connect(network_.get(), &TNetworkGame::started, this, &TProgram::OpenNetworkWindows);
  connect(network_.get(), &TNetworkGame::ended, this, &TProgram::CloseNetworkWindows);
  connect(&window, &TfmTvlMain::disconnectConfirmed, network_.get(), &TNetworkGame::End);
  connect(&window, &TfmTvlMain::ruleDifferencesRequested, network_.get(), &TNetworkGame::ShowRuleDifferences);
  connect(&window, &TfmTvlMain::closing, network_.get(), &TNetworkGame::End);
  connect(&lifeCycle_, &TGameLifeCycle::loadedDuringNetworkGame, network_.get(), &TNetworkGame::SendLoadedGame);
}

void TProgram::OpenNetworkWindows() {
  if (TfmLobbyGS* lobbyWindow = lobby_->Window()) lobbyWindow->accept();
  CloseNetworkWindows();
  ruleDifferences_ = new TfmRuleDifferences(window_.get());
  connect(ruleDifferences_, &TfmRuleDifferences::useOpponentRules, network_.get(), &TNetworkGame::UseOpponentRules);
  chat_ = new TfmChat(dmMain_.rfMain, window_.get(), window_->ChatOnTop());
  // The protocol carries a byte per character: what Latin-1 cannot write goes as "?".
  connect(chat_, &TfmChat::lineEntered, network_.get(),
          [this](const QString& text) { network_->SendChat(text.toLatin1().toStdString()); });
  window_->SetChat(chat_);
  chat_->show();
}

// The chat stores its place as it goes.
void TProgram::CloseNetworkWindows() {
  delete ruleDifferences_;
  delete chat_;
}

void TProgram::Start() {
  window_->show();
  // Painting begins before the window is on the screen; its exposure comes once the display shows it.
  window_->windowHandle()->installEventFilter(this);
  QTimer::singleShot(LatestStartMilliseconds, this, &TProgram::StartAfterFirstPaint);
}

bool TProgram::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && !startQueued_ && static_cast<QWindow*>(watched)->isExposed()) {
    startQueued_ = true;
    // After the paint has reached the screen, not inside it.
    QTimer::singleShot(0, this, &TProgram::StartAfterFirstPaint);
  }
  return QObject::eventFilter(watched, event);
}

void TProgram::StartAfterFirstPaint() {
  if (records_) return;
  startQueued_ = true;
  window_->windowHandle()->removeEventFilter(this);
  records_ = std::make_unique<TPlayerRecords>(dmMain_.rfMain, settings_);
  records_->AddTo(session_.Hooks);
  records_->Attach(*window_);
  ChoosePlayer();
  // The stored level in force: after the chooser, as a profile could change it.
  session_.SeatComputer();
  StartSound();
  emit started();
}

void TProgram::ChoosePlayer() {
  // Nothing is dealt or loaded before the player is chosen: the splash's time
  // stands still while the chooser is open.
  QTimer& splash = window_->tmSplash;
  const bool running = splash.isActive();
  const int left = splash.remainingTime();
  splash.stop();
  records_->SelectPlayerAtStart(window_.get());
  if (running) splash.start(std::max(0, left));
}

void TProgram::StartSound() {
  audio_ = makeAudio_();
  window_->UseSound(*audio_, ProgramDataFolder(), [this](const auto& values) {
    QList<QPair<QString, QString>> texts;
    // The values' paths are under "Sound\"; the store takes them relative to it.
    for (const auto& [path, text] : values)
      texts.append({QString::fromStdString(path).section(u'\\', 1), QString::fromStdString(text)});
    return dmMain_.rfMain.ReplaceKey("Sound", texts);
  });
}

}  // namespace tarvelo
