// A chat line as the sender sends it and as the receiver shows it.
#include "net/protocol/chat_line.h"

#include <gtest/gtest.h>
#include <string>

using namespace tarvelo::protocol;

namespace {
// Joins text times times. The last sender case uses it for a two-byte spelling written 125 times,
// which is 250 bytes.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}
}  // namespace

// The sender puts its own name and ": " in front, then keeps at most 250 bytes of the line it
// built from the typed text.
TEST(ChatLine, TheSenderCutsAndCleansItsLineWithItsNameInFront) {
  const std::string typed300(300, 'x');
  // 248, 249 and 250 x's leave 2, 1 and 0 bytes of room under the 250-byte cut for a letter
  // written out in two bytes.
  const std::string x248(248, 'x'), x249(249, 'x'), x250(250, 'x');
  struct Case {
    const char* what;
    std::string typed, sent;
  };
  const Case cases[] = {
      {"a short line", "hello", "Ann: hello"},
      {"300 characters", typed300, "Ann: " + std::string(250, 'x')},
      {"bytes 251 to 255: the letters above the wire",
       "a\xFB\xFC\xFD\xFE\xFF"
       "b",
       "Ann: auueythyb"},
      {"control bytes", "a\tb\r\n", "Ann: a_b__"},
      {"the highest byte allowed", "\xFA", "Ann: \xFA"},
      {"markup stays as typed", "<b>win</b>", "Ann: <b>win</b>"},
      // Above the wire's bytes: the nearest letters it carries, then the cut.
      {"a greeting",
       "Viel Gl\xFC"
       "ck",
       "Ann: Viel Glueck"},
      {"each letter", "\xFB \xFC \xFD \xFE \xFF", "Ann: u ue y th y"},
      {"their capitals travel as they are", "\xDB\xDC\xDD\xDE", "Ann: \xDB\xDC\xDD\xDE"},
      {"other letters of the upper half stay", "\xE9\xF1\xFA", "Ann: \xE9\xF1\xFA"},
      {"a line filled exactly by a written-out letter", x248 + "\xFE", "Ann: " + x248 + "th"},
      {"a written-out letter cut at the limit", x249 + "\xFC", "Ann: " + x249 + "u"},
      {"a written-out letter beyond the limit", x250 + "\xFE", "Ann: " + x250},
      {"many of them past the limit", std::string(200, '\xFC'), "Ann: " + Repeated("ue", 125)},
  };
  for (const Case& c : cases) {
    const std::string sent = ChatLineToSend("Ann", c.typed);
    EXPECT_EQ(sent, c.sent) << c.what;
    // With the 5-byte "Ann: " prefix, the longest expected line is 255 bytes, so MaxChatLine must
    // allow at least that.
    EXPECT_LE(sent.size(), MaxChatLine) << c.what;
  }
}

// The receiver does not trust the name in the line. A prefix matching the peer's name plus ": ",
// in any case, is replaced by the name as given, and anything else, even "Bobby:", gets the name
// put in front. The body is cut to 250 bytes, and each byte outside 32..250 becomes one '_', never
// a spelling.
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
      {"letters above the wire are not written out here",
       "Bob: Gl\xFB\xFC\xFD\xFE\xFF"
       "ck",
       "Bob: Gl_____ck"},
      {"nor in a line without the name", std::string(254, '\xFC'), "Bob: " + std::string(250, '_')},
  };
  // For example, 254 out-of-range bytes with no name become the name followed by 250 underscores.
  for (const Case& c : cases) EXPECT_EQ(ChatLineReceived("Bob", c.received), c.shown) << c.what;
}
