// The program's web services: what the lobby, the menu and a network game's end ask of the web server.
#include "app/program.h"
#include "lobby/web/match_report.h"
#include "lobby/web/web_answers.h"
#include "lobby/window/check_upgrade_dialog.h"
#include "store/proxy_settings.h"
#include "store/setting_keys.h"
#include "ui/dialogs/net_settings_dialog.h"
#include "ui/dialogs/plain_text.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>

namespace tarvelo {

void TProgram::WireWebServices() {
  // The lobby client gets its server list from the web server through this callback, each time it
  // calls it.
  lobbyClient_.SetServerLookup([this] { return web_.FetchServerList(); });
  TfmTvlMain& window = *window_;
  window.ConnectAction("ProxySettings1", [this] { EditProxySettings(); });
  window.ConnectAction("CheckUpgrade1", [this] { CheckUpgrade(); });
  window.ConnectAction("HomePage1", [this] { QDesktopServices::openUrl(web_.HomePage()); });
  // The window calls these at a network game's end with the scores. The names come from the
  // network game.
  window.Hooks.MatchLog = [this](const TGameOverInfo& info) { SendMatchLog(info); };
  window.Hooks.MailResult = [this](const TGameOverInfo& info, const QString& address) { MailResult(info, address); };
}

void TProgram::LoadProxySettings() {
  // The proxy is read again from the store and the data folder each time and handed to the web
  // client, so later requests use it.
  webClient_.LoadProxySettings(ReadProxySettings(dmMain_.rfMain, lifeCycle_.DataFolder()));
}

void TProgram::EditProxySettings() {
  TRegistryTarvelo& store = dmMain_.rfMain;
  const TLobbyServer lobby{store.ReadSetting(PathOf(Setting::Server)).toString(),
                           store.ReadSetting(PathOf(Setting::Port)).toInt()};
  TfmNetSettings dialog(lobby, ReadProxySettings(store, lifeCycle_.DataFolder()), window_.get());
  dialog.adjustSize();
  // The size is fixed first by adjustSize, so rect() is final when the dialog is centred over the
  // table window.
  dialog.move(window_->geometry().center() - dialog.rect().center());
  if (dialog.exec() != QDialog::Accepted) return;
  // When the server cannot be written, the proxy is not written either, and one warning covers
  // both.
  if (!WriteLobbyServer(dialog.LobbyServer()) || !WriteProxySettings(store, lifeCycle_.DataFolder(), dialog.Proxy()))
    PlainBox(window_.get(), QMessageBox::Warning, "The network play settings could not be saved.");
  // The proxy is reloaded even after a failed save, so the web client uses whatever the store now
  // holds.
  LoadProxySettings();
}

// A server typed without its port is on the lobby's usual one; no server leaves the port unset too.
bool TProgram::WriteLobbyServer(const TLobbyServer& lobby) {
  TRegistryTarvelo& store = dmMain_.rfMain;
  // A stored port of 0 goes with an empty host. Any typed port goes through LobbyPort.
  const int port = lobby.Host.isEmpty() ? 0 : web::LobbyPort(lobby.Port);
  return store.WriteValue(PathOf(Setting::Server), lobby.Host) && store.WriteValue(PathOf(Setting::Port), port);
}

void TProgram::CheckUpgrade() {
  TfmCheckUpgrade dialog(TARVELO_PROGRAM_VERSION, web_, window_.get());
  dialog.exec();
}

// The names of the lobby, as the lobby wrote them.
void TProgram::SendMatchLog(const TGameOverInfo& info) {
  web_.SendMatchLog({network_->LocalName(), info.PlayerScore, network_->RemoteName(), info.OpponentScore,
                     lobbyClient_.Lobby().LobbyType});
}

void TProgram::MailResult(const TGameOverInfo& info, const QString& address) {
  // The network game holds names as Latin-1 bytes. For the mail they become UTF-8, so "é" grows
  // from one byte to two.
  const auto utf8 = [](const std::string& latin1) { return FromLatin1(latin1).toStdString(); };
  const web::TMatchReport report{
      address.toStdString(),
      utf8(network_->LocalName()),
      info.PlayerScore,
      utf8(network_->RemoteName()),
      info.OpponentScore,
      QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString()};
  // The mailto text comes already encoded, so fromEncoded takes it as it stands without encoding
  // it a second time.
  QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(web::MatchReportMailto(report))));
}

}  // namespace tarvelo
