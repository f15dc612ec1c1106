#pragma once

#include <string>

namespace tarvelo {

// The lobby's address as the web server's list gives it.
struct TServerLookup {
  enum TOutcome { Found, NoData, Unreachable };
  TOutcome Outcome = Unreachable;
  std::string Host;  // empty when the answer had no "server" line
  int Port = 0;
  // Where the list was asked and why it gave no lobby, for the player to read.
  std::string Where;
  std::string Fault;
};

}  // namespace tarvelo
