#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tarvelo {

// The lobby's web side for tests: the real nginx of deploy/web/ on a free
// loopback port, and when asked a second one acting as a proxy that demands
// Basic credentials. Both are stopped by their process ids.
class TWebServer {
 public:
  TWebServer() = default;
  ~TWebServer();
  TWebServer(const TWebServer&) = delete;
  TWebServer& operator=(const TWebServer&) = delete;

  static bool Installed();
  // Serves the files of deploy/web/www, gameserver.txt naming the given lobby.
  bool Start(const QString& lobbyHost = "127.0.0.1", quint16 lobbyPort = 4444);
  // The proxy in front: it lets through only "user:password" by Basic authentication.
  bool StartProxy(const QString& userAndPassword);
  void Stop();

  quint16 Port() const { return port_; }
  quint16 ProxyPort() const { return proxyPort_; }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }
  const QString& Error() const { return error_; }

  // Serves `contents` at `path` (below the web root); a missing file is a 404.
  bool Serve(const QString& path, const QByteArray& contents);
  bool Remove(const QString& path);
  // The logged queries of the match log, oldest first (the time and address cut off).
  QStringList MatchLogQueries() const;
  // The proxy's access log, one line per request it saw.
  QStringList ProxyLog() const;

 private:
  bool RunScript(const QStringList& arguments);
  QString RunDir(const char* name) const { return dir_->filePath(name); }

  std::unique_ptr<QTemporaryDir> dir_;
  quint16 port_ = 0, proxyPort_ = 0;
  QString error_;
};

}  // namespace tarvelo
