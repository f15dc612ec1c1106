/*
 * Makes blocking GET requests to the web server. Address joins base and path, and HttpGet spins a
 * local event loop until the reply finishes, a timer aborts it or its size passes the limit, then
 * turns the outcome into a TWebAnswer. The proxy from LoadProxySettings is kept by the access
 * manager and used by every later request.
 */
#include "lobby/web_client.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace tarvelo {

// Direct connection until settings name a proxy, so a system proxy is not picked up.
TWebClient::TWebClient(const QString& base) : base_(base) { manager_.setProxy(QNetworkProxy::NoProxy); }

QUrl TWebClient::Address(const QString& path) const {
  QString address = base_;
  if (!address.endsWith(u'/')) address += u'/';
  address += path;
  address.replace(u' ', QStringLiteral("%20"));
  // Already encoded: the percent-encoded values of a query stay as they are.
  return QUrl::fromEncoded(address.toUtf8());
}

void TWebClient::LoadProxySettings(const TProxySettings& proxy) {
  if (proxy.Host.trimmed().isEmpty()) {
    manager_.setProxy(QNetworkProxy::NoProxy);
    return;
  }
  bool number = false;
  const int port = proxy.Port.trimmed().toInt(&number);
  // A port that is empty, not a number or outside 1..65535 falls back to 80: " 8080 " gives 8080,
  // "0" or "abc" give 80.
  const bool portGood = number && port >= 1 && port <= 65535;
  QNetworkProxy http(QNetworkProxy::HttpProxy, proxy.Host.trimmed(), static_cast<quint16>(portGood ? port : DefaultProxyPort));
  // The user name and password go to the proxy by Basic authentication when it asks for them.
  if (!proxy.User.isEmpty()) {
    http.setUser(proxy.User);
    http.setPassword(proxy.Password);
  }
  manager_.setProxy(http);
}

TWebAnswer TWebClient::HttpGet(const QString& path) {
  QNetworkRequest request(Address(path));
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Mozilla/3.0 (compatible)"));
  request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  std::unique_ptr<QNetworkReply> reply(manager_.get(request));

  // abort() ends the reply with a cancellation error, so cut keeps which limit actually ended it.
  enum class TCut { None, Time, Size } cut = TCut::None;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    cut = TCut::Time;
    reply->abort();
  });
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
    // Once cut is set, later progress signals during the abort do not abort again or change the
    // reason.
    if (received <= SizeLimitBytes || cut != TCut::None) return;
    cut = TCut::Size;
    reply->abort();
  });
  // Every connection uses the loop as context, so they end with the loop when HttpGet returns.
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(timeLimit_);
  // Paints and timers go on; clicks and keys wait until the answer is in.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  TWebAnswer answer;
  if (cut == TCut::Time) {
    answer.Error = "The web server did not answer in time.";
  } else if (cut == TCut::Size) {
    answer.Error = "The web server's answer was too large.";
  } else if (reply->error() != QNetworkReply::NoError) {
    answer.Error = reply->errorString();
  } else {
    // Reads one byte past the limit: a body of exactly SizeLimitBytes (1 MiB) passes, and one more
    // byte marks it too large.
    answer.Body = reply->read(SizeLimitBytes + 1);
    answer.Ok = answer.Body.size() <= SizeLimitBytes;
    if (!answer.Ok) {
      answer.Body.clear();
      answer.Error = "The web server's answer was too large.";
    }
  }
  return answer;
}

}  // namespace tarvelo
