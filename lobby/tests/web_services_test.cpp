// The web services on a real nginx: what the program reads of its answers, the
// match log it writes, the proxy, and the bounds of every request.
#include "lobby/web_services.h"

#include "lobby/testing/irc_network.h"
#include "lobby/testing/raw_player.h"
#include "lobby/testing/web_server.h"
#include "lobby/web/web_answers.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Each test gets an nginx of its own, with the client and services pointed at its base URL.
struct WebServices : ::testing::Test {
  TWebServer server;
  std::unique_ptr<TWebClient> client;
  std::unique_ptr<TWebServices> web;

  void SetUp() override {
    LobbyTestApp();
    if (!TWebServer::Installed()) {
      // In CI a missing nginx fails the test; elsewhere the test is skipped.
      if (qEnvironmentVariableIsSet("CI")) FAIL() << "nginx is not installed";
      GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    }
    ASSERT_TRUE(server.Start("127.0.0.1", 4444)) << server.Error().toStdString();
    client = std::make_unique<TWebClient>(server.Base());
    web = std::make_unique<TWebServices>(*client);
  }
};

TEST_F(WebServices, TheServerListIsReadWhateverItsLetterCaseLineEndsAndPort) {
  struct Case {
    const char* what;
    QByteArray body;  // null: no file (404)
    TServerLookup::TOutcome outcome;
    std::string host;
    int port;
  };
  // A port that is not a number, out of range, 0 or missing falls back to 4444. A missing server
  // line is still Found, with an empty Host. An empty body is NoData; a 404 is Unreachable.
  const Case cases[] = {
      {"as deploy/web writes it", "server=127.0.0.1\nport=4444\n", TServerLookup::Found, "127.0.0.1", 4444},
      {"letter case", "SERVER=lobby.example.org\nPort=6697\n", TServerLookup::Found, "lobby.example.org", 6697},
      {"CRLF and blanks", "server = lobby.example.org \r\nport= 7000\r\n", TServerLookup::Found, "lobby.example.org",
       7000},
      {"a port that is no number", "server=a.example\nport=44x4\n", TServerLookup::Found, "a.example", 4444},
      {"a port out of range", "server=a.example\nport=70000\n", TServerLookup::Found, "a.example", 4444},
      {"port 0", "server=a.example\nport=0\n", TServerLookup::Found, "a.example", 4444},
      {"no port", "server=a.example\n", TServerLookup::Found, "a.example", 4444},
      {"no server line", "port=5000\n", TServerLookup::Found, "", 5000},
      {"an empty body", "", TServerLookup::NoData, "", 0},
      {"no file: 404", QByteArray(), TServerLookup::Unreachable, "", 0},
  };
  for (const Case& c : cases) {
    // The file is replaced or removed for each case, so each lookup sees only that case's body.
    c.body.isNull() ? server.Remove("lobby/gameserver.txt") : server.Serve("lobby/gameserver.txt", c.body);
    const TServerLookup found = web->FetchServerList();
    EXPECT_EQ(found.Outcome, c.outcome) << c.what;
    EXPECT_EQ(found.Host, c.host) << c.what;
    EXPECT_EQ(found.Port, c.port) << c.what;
  }
}

TEST_F(WebServices, TheLatestVersionIsTheFirstLineOrUnknown) {
  struct Case {
    const char* what;
    QByteArray body;
    std::string latest;
    bool offered;  // to this program's 5.0.0
  };
  // Only the first line counts, without CR or LF. An HTML page or an empty answer gives "unknown",
  // which never offers an upgrade.
  const Case cases[] = {
      {"the same version", "5.0.0\n", "5.0.0", false},
      {"the same version with CRLF", "5.0.0\r\n", "5.0.0", false},
      {"a newer version", "5.1.0\nnotes\n", "5.1.0", true},
      {"an HTML page", "<html><body>Not here</body></html>", "unknown", false},
      {"an empty answer", "", "unknown", false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(server.Serve("version.txt", c.body));
    const std::string latest = web->LatestVersion();
    EXPECT_EQ(latest, c.latest) << c.what;
    // An upgrade is offered only when the latest version is newer than 5.0.0; an equal version
    // offers none.
    EXPECT_EQ(web::UpgradeAvailable("5.0.0", latest), c.offered) << c.what;
  }
  // With the server stopped, the failed request also reads as "unknown".
  server.Stop();
  EXPECT_EQ(web->LatestVersion(), "unknown") << "the server is down";
}

TEST_F(WebServices, TheMatchLogIsSentByTheLoserAndByBothAfterADrawEveryValueEncoded) {
  // Ann loses, -130 against 5010, so she sends. The same match seen from Bob's side (5010 against
  // -130) sends nothing and logs no query.
  EXPECT_TRUE(web->SendMatchLog({"Ann Lee&score1=9#x", -130, "Bob", 5010, 1}));
  EXPECT_FALSE(web->SendMatchLog({"Bob", 5010, "Ann Lee&score1=9#x", -130, 1})) << "the winner sends nothing";
  EXPECT_TRUE(web->SendMatchLog({"Ann", 5100, "Bob", 5100, 0}));
  EXPECT_TRUE(web->SendMatchLog({"Bob", 5100, "Ann", 5100, 0}));
  // In the first query the space, "&", "=" and "#" become %20, %26, %3D and %23, so the name adds
  // no key. The "-" of -130 is unreserved and stays.
  EXPECT_EQ(server.MatchLogQueries(),
            QStringList({"nickname1=Ann%20Lee%26score1%3D9%23x&score1=-130&nickname2=Bob&score2=5010&gametype=1",
                         "nickname1=Ann&score1=5100&nickname2=Bob&score2=5100&gametype=0",
                         "nickname1=Bob&score1=5100&nickname2=Ann&score2=5100&gametype=0"}));
}

TEST_F(WebServices, AProxyThatAsksForBasicCredentialsLetsThroughOnlyTheStoredOnes) {
  // The stored password holds a space and a colon.
  ASSERT_TRUE(server.StartProxy("ann:se cr:et")) << server.Error().toStdString();
  ASSERT_TRUE(server.Serve("version.txt", "5.2.0\n"));
  const QString port = QString::number(server.ProxyPort());
  // The first settings give no credentials, the second a wrong password; only the third, with the
  // stored pair, is let through.
  client->LoadProxySettings({"127.0.0.1", port, QString(), QString()});
  EXPECT_EQ(web->LatestVersion(), "unknown") << "no credentials: 407";
  client->LoadProxySettings({"127.0.0.1", port, "ann", "wrong"});
  EXPECT_EQ(web->LatestVersion(), "unknown") << "a wrong password: 407";
  client->LoadProxySettings({"127.0.0.1", port, "ann", "se cr:et"});
  EXPECT_EQ(web->LatestVersion(), "5.2.0");
  const QStringList log = server.ProxyLog();
  ASSERT_FALSE(log.isEmpty());
  // The proxy logs the absolute URL of the web server and the 200 status of the request it let
  // through.
  EXPECT_TRUE(log.last().contains("\"GET http://127.0.0.1:" + QString::number(server.Port()) + "/version.txt HTTP/1.1\" 200"))
      << log.last().toStdString();
  EXPECT_TRUE(log.last().contains("\"Mozilla/3.0 (compatible)\"")) << log.last().toStdString();
  // Without a host the client goes straight to the server again.
  client->LoadProxySettings({});
  // The number of log lines is recorded, so an unchanged count after the request shows the proxy
  // saw nothing.
  const qsizetype seen = server.ProxyLog().size();
  EXPECT_EQ(web->LatestVersion(), "5.2.0");
  EXPECT_EQ(server.ProxyLog().size(), seen);
}

TEST_F(WebServices, AnAnswerPastTheSizeLimitIsRefused) {
  // One byte over SizeLimitBytes gives a failed answer with an empty body and the size error;
  // exactly the limit passes.
  ASSERT_TRUE(server.Serve("version.txt", QByteArray(TWebClient::SizeLimitBytes + 1, 'x')));
  const TWebAnswer answer = client->HttpGet("version.txt");
  EXPECT_FALSE(answer.Ok);
  EXPECT_TRUE(answer.Body.isEmpty());
  EXPECT_EQ(answer.Error, "The web server's answer was too large.");
  ASSERT_TRUE(server.Serve("version.txt", QByteArray(TWebClient::SizeLimitBytes, 'x')));
  EXPECT_TRUE(client->HttpGet("version.txt").Ok) << "exactly the limit passes";
}

// A server that takes the request and never answers: the request ends at the
// time limit with the failure, and the program's timers went on meanwhile.
TEST(WebClient, ASilentServerEndsTheRequestInTheTimeLimitWithItsHeadersSeen) {
  LobbyTestApp();
  QTcpServer silent;
  // Port 0 lets the system choose a free port. The server accepts the connection but never writes
  // a reply.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  QByteArray request;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = silent.nextPendingConnection();
    // Collects the raw request so its request line and headers can be checked afterwards.
    QObject::connect(socket, &QTcpSocket::readyRead, [socket, &request] { request += socket->readAll(); });
  });
  TWebClient client(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
  // A limit of 1500 ms. The elapsed time checked below must be at least 1400 ms and under 10 s.
  client.SetTimeLimit(1500);
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
  // Ticks every 100 ms. More than five during the blocking-looking HttpGet shows that the event
  // loop kept running.
  tick.start(100);
  QElapsedTimer took;
  took.start();
  const TWebAnswer answer = client.HttpGet("lobby/game server.txt");
  EXPECT_FALSE(answer.Ok);
  EXPECT_EQ(answer.Error, "The web server did not answer in time.");
  EXPECT_GE(took.elapsed(), 1400);
  EXPECT_LT(took.elapsed(), 10000);
  EXPECT_GT(ticks, 5) << "the event loop went on";
  // The space in the path is sent percent-encoded as %20.
  EXPECT_TRUE(request.startsWith("GET /lobby/game%20server.txt HTTP/1.1\r\n")) << request.toStdString();
  EXPECT_TRUE(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible)\r\n")) << request.toStdString();
  EXPECT_TRUE(request.contains("\r\nAccept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n"))
      << request.toStdString();
}

}  // namespace
