/*
 * Runs nginx for tests through the web-server deploy script in a temporary directory. Start picks
 * a port, passes the lobby's host and port to the script and uses the "web" run folder; StartProxy
 * needs Start first and uses a "proxy" folder beside it. Tests write or delete files under the web
 * folder's www, then read back the match-log queries and the proxy log. Stop ends what exists of
 * both and clears the ports.
 */
#include "lobby/testing/web_server.h"

#include "lobby/testing/deploy_script.h"
#include "lobby/testing/irc_network.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>

namespace tarvelo {
namespace {
const QString Script = QStringLiteral(TARVELO_SOURCE_DIR "/deploy/web/web-server.sh");

QStringList Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A missing file gives an empty list, and empty lines are dropped.
  return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The port `start` succeeded on; another test may take a port between the
// probe and nginx's bind, so up to three are tried. 0 when none would do.
quint16 OnAFreePort(const std::function<bool(quint16)>& start) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const quint16 port = FreeLoopbackPort();
    // A failed probe (port 0) still uses up one of the three attempts.
    if (port && start(port)) return port;
  }
  return 0;
}
}  // namespace

TWebServer::~TWebServer() { Stop(); }

bool TWebServer::Installed() { return !QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/bin"}).isEmpty(); }

bool TWebServer::Start(const QString& lobbyHost, quint16 lobbyPort) {
  dir_ = std::make_unique<QTemporaryDir>();
  port_ = OnAFreePort([&](quint16 port) {
    return RunScript({"start", RunDir("web"), QString::number(port), lobbyHost, QString::number(lobbyPort)});
  });
  return port_ != 0;
}

bool TWebServer::StartProxy(const QString& userAndPassword) {
  // The proxy's run folder sits in the directory Start made, so without it nothing is started.
  if (!dir_) return false;
  proxyPort_ = OnAFreePort(
      [&](quint16 port) { return RunScript({"proxy", RunDir("proxy"), QString::number(port), userAndPassword}); });
  return proxyPort_ != 0;
}

bool TWebServer::RunScript(const QStringList& arguments) {
  // The script waits at most 10 s for nginx itself.
  return RunDeployScript(Script, arguments, 20000, error_);
}

void TWebServer::Stop() {
  if (!dir_) return;
  // Only a run folder that exists is stopped, so a server that never started costs no script run.
  for (const char* name : {"proxy", "web"}) {
    if (QFileInfo::exists(RunDir(name))) RunScript({"stop", RunDir(name)});
  }
  dir_.reset();
  port_ = proxyPort_ = 0;
}

bool TWebServer::Serve(const QString& path, const QByteArray& contents) {
  const QString file = QDir(RunDir("web")).filePath("www/" + path);
  // Nested paths get their folders first: Serve("a/b.txt", ...) creates www/a before writing
  // b.txt.
  QDir().mkpath(QFileInfo(file).absolutePath());
  QFile out(file);
  // True only when every byte was written.
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(contents) == contents.size();
}

bool TWebServer::Remove(const QString& path) { return QFile::remove(QDir(RunDir("web")).filePath("www/" + path)); }

QStringList TWebServer::MatchLogQueries() const {
  QStringList queries;
  // Each line: time, address, query.
  for (const QString& line : Lines(QDir(RunDir("web")).filePath("matchlog.log"))) queries << line.section(u' ', 2);
  return queries;
}

QStringList TWebServer::ProxyLog() const { return Lines(QDir(RunDir("proxy")).filePath("proxy.log")); }

}  // namespace tarvelo
