#pragma once

#include <string>
#include <string_view>

namespace tarvelo::web {

// A finished network match as "lobby/matchlog.php" records it.
struct TMatchLog {
  std::string OwnName;
  int OwnScore = 0;
  std::string OpponentName;
  int OpponentScore = 0;
  int GameType = 0;  // the lobby's type of game: 0 just for fun, 1 competition, 2 private room
};

// The loser reports the match, and both sides do after a draw.
bool SendsMatchLog(const TMatchLog& match);

// The query of the match log, its keys in their order. Every value is
// percent-encoded in full, so that no name can add a key of its own.
std::string MatchLogQuery(const TMatchLog& match);

// Every byte but letters, digits and "-._~" written as "%XX".
std::string PercentEncoded(std::string_view value);

}  // namespace tarvelo::web
