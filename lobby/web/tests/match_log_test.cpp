// The match log's query and who sends it.
#include "lobby/web/match_log.h"

#include <gtest/gtest.h>

using namespace tarvelo::web;

// Each case pairs a match with its exact query. A name holding "&", "=" or "#" cannot add or end a
// key, a byte above 127 is encoded alone ("\xF6" as %F6), and letters, digits and "-._~" stay as
// they are.
TEST(MatchLog, EveryValueIsEncodedInFullAndTheKeysKeepTheirOrder) {
  struct Case {
    const char* what;
    TMatchLog match;
    std::string query;
  };
  // The Latin-1 name is written as "B\xF6" and "b" so that the hex escape ends before the "b".
  const Case cases[] = {
      {"plain names", {"Ann", 4075, "Bob", 5305, 0}, "nickname1=Ann&score1=4075&nickname2=Bob&score2=5305&gametype=0"},
      {"a space, & and # in a name, a negative score",
       {"Ann Lee&score1=9999#x", -130, "Bob", 5010, 1},
       "nickname1=Ann%20Lee%26score1%3D9999%23x&score1=-130&nickname2=Bob&score2=5010&gametype=1"},
      {"IRC's own characters and a Latin-1 letter",
       {"[Ann]|\\^", 10,
        "B\xF6"
        "b",
        20, 2},
       "nickname1=%5BAnn%5D%7C%5C%5E&score1=10&nickname2=B%F6b&score2=20&gametype=2"},
      {"unreserved characters stay",
       {"a-b.c_d~e", 1, "Z9", 2, 0},
       "nickname1=a-b.c_d~e&score1=1&nickname2=Z9&score2=2&gametype=0"},
  };
  // "<< c.what" names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(MatchLogQuery(c.match), c.query) << c.what;
}

TEST(MatchLog, TheLoserSendsItAndBothDoAfterADraw) {
  // The first score is the lower one (4075 against 5305), so this side sends.
  EXPECT_TRUE(SendsMatchLog({"Ann", 4075, "Bob", 5305, 0}));
  // The first score is the higher one, so nothing is sent.
  EXPECT_FALSE(SendsMatchLog({"Bob", 5305, "Ann", 4075, 0}));
  // Equal scores send from both sides.
  EXPECT_TRUE(SendsMatchLog({"Ann", 5100, "Bob", 5100, 0}));
}
