/*
 * Decides which side of a finished match sends the match log, and builds the log's query string.
 * Every value, numbers included, goes through PercentEncoded, so only the fixed keys and their "&"
 * and "=" separators remain unescaped.
 */
#include "lobby/web/match_log.h"

namespace tarvelo::web {

// Because the test is >=, a draw has both sides send: 5100 against 5100 gives true for each of
// them.
bool SendsMatchLog(const TMatchLog& match) { return match.OpponentScore >= match.OwnScore; }

std::string PercentEncoded(std::string_view value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : value) {
    // Taking the byte as unsigned keeps bytes above 127 in 0–255, so both nibbles index digits
    // correctly.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      encoded += c;
    } else {
      // The high and low nibbles become two hex digits: a space, 32, becomes "%20".
      encoded += {'%', digits[byte >> 4], digits[byte & 15]};
    }
  }
  return encoded;
}

std::string MatchLogQuery(const TMatchLog& match) {
  return "nickname1=" + PercentEncoded(match.OwnName) + "&score1=" + PercentEncoded(std::to_string(match.OwnScore)) +
         "&nickname2=" + PercentEncoded(match.OpponentName) +
         "&score2=" + PercentEncoded(std::to_string(match.OpponentScore)) +
         "&gametype=" + PercentEncoded(std::to_string(match.GameType));
}

}  // namespace tarvelo::web
