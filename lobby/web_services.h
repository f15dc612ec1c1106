#pragma once

#include "lobby/server_lookup.h"
#include "lobby/web/match_log.h"
#include "lobby/web_client.h"

#include <QString>
#include <QUrl>

#include <string>

namespace tarvelo {

// The web base address the program was built with (configure time), used
// while the settings name none.
QString DefaultWebBase();

// What the program asks of the web server, each a request of its client.
class TWebServices {
 public:
  explicit TWebServices(TWebClient& client) : client_(client) {}

  // "lobby/gameserver.txt".
  TServerLookup FetchServerList();
  // The first line of "version.txt", or "unknown" on any failure.
  std::string LatestVersion();
  // "lobby/matchlog.php", when this side reports the match (the loser, both
  // after a draw). False when it was not sent or the request failed; the answer
  // itself means nothing.
  bool SendMatchLog(const web::TMatchLog& match);

  // Opened in the browser: the home page, and the page to download from (a
  // page, never a program to run).
  QUrl HomePage() const { return client_.Address(QString()); }
  QUrl DownloadPage() const { return client_.Address("download/"); }

 private:
  TWebClient& client_;
};

}  // namespace tarvelo
