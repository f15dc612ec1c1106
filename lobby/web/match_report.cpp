/*
 * Builds the mailto link that reports a match. The address is trimmed and every character but "@"
 * is percent-encoded. The subject and each body line are encoded on their own and joined by an
 * already-encoded CR LF.
 */
#include "lobby/web/match_report.h"

#include "lobby/web/match_log.h"
#include "lobby/web/web_answers.h"

namespace tarvelo::web {
namespace {
constexpr char LineEnd[] = "%0D%0A";

std::string EncodedAddress(std::string_view address) {
  std::string encoded;
  for (const char c : Trimmed(address)) encoded += c == '@' ? std::string("@") : PercentEncoded(std::string(1, c));
  return encoded;
}
}  // namespace

std::string MatchReportMailto(const TMatchReport& report) {
  return "mailto:" + EncodedAddress(report.Address) + "?Subject=" + PercentEncoded("Tarvelo Match Result") +
         "&Body=" + PercentEncoded(report.OwnName + "'s Score:" + std::to_string(report.OwnScore)) + LineEnd +
         PercentEncoded(report.OpponentName + "'s score: " + std::to_string(report.OpponentScore)) + LineEnd +
         PercentEncoded("Timestamp: " + report.Timestamp) + LineEnd;
}

}  // namespace tarvelo::web
