#pragma once

#include "store/proxy_settings.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

namespace tarvelo {

// What one request of the web services brought: the body of a successful
// answer, or what went wrong.
struct TWebAnswer {
  bool Ok = false;
  QByteArray Body;
  QString Error;
};

// The one client of the web services: plain GET requests under the web base
// address, through the proxy of the settings. A request waits for its answer
// as the callers expect, but never long: it ends after a time limit or when
// the answer grows past a size limit. Meanwhile the program repaints and takes
// no input (a click or key waits until the request is over).
class TWebClient {
 public:
  static constexpr int DefaultTimeLimitMilliseconds = 15000;
  static constexpr qint64 SizeLimitBytes = 1 << 20;
  static constexpr int DefaultProxyPort = 80;

  // base: the web server's address, its paths below it ("https://host/").
  explicit TWebClient(const QString& base);

  void SetBase(const QString& base) { base_ = base; }
  const QString& Base() const { return base_; }
  // The address of a path (with its query) under the base, every space as "%20".
  QUrl Address(const QString& path) const;

  // The proxy for every request that follows; without a host the client
  // connects directly, as it does before the first call. A user name brings
  // Basic authentication with the password.
  void LoadProxySettings(const TProxySettings& proxy);

  TWebAnswer HttpGet(const QString& path);

  void SetTimeLimit(int milliseconds) { timeLimit_ = milliseconds; }

 private:
  QNetworkAccessManager manager_;
  QString base_;
  int timeLimit_ = DefaultTimeLimitMilliseconds;
};

}  // namespace tarvelo
