// What the lobby's web server answers, read as the program reads it.
#include "lobby/web/web_answers.h"

#include <gtest/gtest.h>

using namespace tarvelo::web;

TEST(ServerList, ReadsTheLobbysAddressFromNameValueLines) {
  struct Case {
    const char* what;
    std::string body;
    std::optional<TServerList> read;
  };
  const Case cases[] = {
      {"both lines", "server=lobby.example.org\nport=6667\n", TServerList{"lobby.example.org", 6667}},
      {"names in capitals, CRLF", "SERVER=lobby.example.org\r\nPort=6667\r\n", TServerList{"lobby.example.org", 6667}},
      {"old Mac line ends (CR alone)", "server=lobby.example.org\rport=6667\r", TServerList{"lobby.example.org", 6667}},
      {"blanks around", "  server = lobby.example.org \n port = 6667 \n", TServerList{"lobby.example.org", 6667}},
      {"other lines among them", "# lobby\nmotd=hello\nserver=a.example\nport=7000", TServerList{"a.example", 7000}},
      {"no port", "server=a.example\n", TServerList{"a.example", 4444}},
      {"a port that is no number", "server=a.example\nport=irc\n", TServerList{"a.example", 4444}},
      {"a port with letters after it", "server=a.example\nport=6667x\n", TServerList{"a.example", 4444}},
      {"port 0", "server=a.example\nport=0\n", TServerList{"a.example", 4444}},
      {"port 65536", "server=a.example\nport=65536\n", TServerList{"a.example", 4444}},
      {"a negative port", "server=a.example\nport=-6667\n", TServerList{"a.example", 4444}},
      {"port 65535", "server=a.example\nport=65535\n", TServerList{"a.example", 65535}},
      {"no server line", "port=6667\n", TServerList{"", 6667}},
      {"an empty answer", "", std::nullopt},
      {"only line ends", "\r\n\r\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadServerList(c.body), c.read) << c.what;
}

TEST(LatestVersion, IsTheFirstLineUnlessTheAnswerIsNoVersion) {
  struct Case {
    const char* what;
    std::string body;
    std::string version;
    bool offered;  // to a program of version 5.0.0.6
  };
  const Case cases[] = {
      {"the same version", "5.0.0.6", "5.0.0.6", false},
      {"the same version with CRLF", "5.0.0.6\r\n", "5.0.0.6", false},
      {"a newer version", "5.0.1.0\nnotes follow\n", "5.0.1.0", true},
      {"an older version also differs", "4.9", "4.9", true},
      {"a CR alone ends the line", "5.0.0.6\rnotes", "5.0.0.6", false},
      {"an HTML error page", "<html><body>404</body></html>", "unknown", false},
      {"an HTML page after blanks", "  <!DOCTYPE html>", "unknown", false},
      {"an empty answer", "", "unknown", false},
      {"an empty first line", "\r\n5.0.1.0\r\n", "unknown", false},
  };
  // Both checks read the same body, so each case also proves what UpgradeAvailable does with
  // "unknown" from an HTML page or an empty answer.
  for (const Case& c : cases) {
    EXPECT_EQ(ReadLatestVersion(c.body), c.version) << c.what;
    EXPECT_EQ(UpgradeAvailable("5.0.0.6", ReadLatestVersion(c.body)), c.offered) << c.what;
  }
}
