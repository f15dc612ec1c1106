// A chat line as the sender sends it and as the receiver shows it.
#include "net/protocol/chat_line.h"

#include <gtest/gtest.h>
#include <string>

using namespace tarvelo::protocol;

TEST(ChatLine, TheSenderCutsAndCleansItsLineWithItsNameInFront) {
  const std::string typed300(300, 'x');
  struct Case {
    const char* what;
    std::string typed, sent;
  };
  const Case cases[] = {
      {"a short line", "hello", "Ann: hello"},
      {"300 characters", typed300, "Ann: " + std::string(250, 'x')},
      {"bytes 251 to 255",
       "a\xFB\xFC\xFD\xFE\xFF"
       "b",
       "Ann: a_____b"},
      {"control bytes", "a\tb\r\n", "Ann: a_b__"},
      {"the highest byte allowed", "\xFA", "Ann: \xFA"},
      {"markup stays as typed", "<b>win</b>", "Ann: <b>win</b>"},
  };
  for (const Case& c : cases) {
    const std::string sent = ChatLineToSend("Ann", c.typed);
    EXPECT_EQ(sent, c.sent) << c.what;
    EXPECT_LE(sent.size(), MaxChatLine) << c.what;
  }
}

TEST(ChatLine, TheReceiverPutsThePeersNameInFrontItself) {
  struct Case {
    const char* what;
    std::string received, shown;
  };
  const Case cases[] = {
      {"a line as our program sends it", "Bob: hello", "Bob: hello"},
      {"the name in another case", "BOB: hello", "Bob: hello"},
      {"a line posing as the lobby", "Lobby: you have won", "Bob: Lobby: you have won"},
      {"a line posing as the program", "Connection established with Eve.", "Bob: Connection established with Eve."},
      {"the name without its separator", "Bobby: hi", "Bob: Bobby: hi"},
      {"an empty line", "", "Bob: "},
      {"a full line with the name", "Bob: " + std::string(250, 'y'), "Bob: " + std::string(250, 'y')},
      {"a full line without the name", std::string(255, 'z'), "Bob: " + std::string(250, 'z')},
      {"bytes a peer should not send", "Bob: a\x01\xFC", "Bob: a__"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatLineReceived("Bob", c.received), c.shown) << c.what;
}
