#include "lobby/testing/web_server.h"

#include "lobby/testing/irc_network.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tarvelo {
namespace {
const QString Script = QStringLiteral(TARVELO_SOURCE_DIR "/deploy/web/web-server.sh");

QStringList Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
}  // namespace

TWebServer::~TWebServer() { Stop(); }

bool TWebServer::Installed() { return !QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/bin"}).isEmpty(); }

bool TWebServer::Start(const QString& lobbyHost, quint16 lobbyPort) {
  dir_ = std::make_unique<QTemporaryDir>();
  // Another test may take the port between the probe and nginx's bind: try others.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const quint16 port = FreeLoopbackPort();
    if (RunScript({"start", RunDir("web"), QString::number(port), lobbyHost, QString::number(lobbyPort)})) {
      port_ = port;
      return true;
    }
  }
  return false;
}

bool TWebServer::StartProxy(const QString& userAndPassword) {
  if (!dir_) return false;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const quint16 port = FreeLoopbackPort();
    if (RunScript({"proxy", RunDir("proxy"), QString::number(port), userAndPassword})) {
      proxyPort_ = port;
      return true;
    }
  }
  return false;
}

bool TWebServer::RunScript(const QStringList& arguments) {
  QProcess script;
  script.setProcessChannelMode(QProcess::MergedChannels);
  script.start("bash", QStringList{Script} + arguments);
  // The script waits at most 10 s for nginx itself.
  if (!script.waitForFinished(20000)) {
    script.kill();
    script.waitForFinished(1000);
    error_ = "web-server.sh did not finish";
    return false;
  }
  error_ = QString::fromLocal8Bit(script.readAll());
  return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

void TWebServer::Stop() {
  if (!dir_) return;
  for (const char* name : {"proxy", "web"}) {
    if (QFileInfo::exists(RunDir(name))) RunScript({"stop", RunDir(name)});
  }
  dir_.reset();
  port_ = proxyPort_ = 0;
}

bool TWebServer::Serve(const QString& path, const QByteArray& contents) {
  const QString file = QDir(RunDir("web")).filePath("www/" + path);
  QDir().mkpath(QFileInfo(file).absolutePath());
  QFile out(file);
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
