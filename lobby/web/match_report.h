#pragma once

#include <string>

namespace tarvelo::web {

// A finished network match reported by e-mail: the player's mail program opens
// with the message written. Texts are UTF-8.
struct TMatchReport {
  std::string Address;  // as the player typed it
  std::string OwnName;
  int OwnScore = 0;
  std::string OpponentName;
  int OpponentScore = 0;
  std::string Timestamp;  // the date and time as the desktop writes them
};

// "mailto:" with the subject "Tarvelo Match Result" and a body of three lines:
// both scores and the time. The address and every value are percent-encoded in
// full (the address keeps its "@"), so that nothing typed or received can add
// a recipient or a header of its own.
std::string MatchReportMailto(const TMatchReport& report);

}  // namespace tarvelo::web
