#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvelo::web {

// The lobby's address as "lobby/gameserver.txt" gives it: lines of
// name=value, names in any letter case ("server", "port"). A port that is
// missing, not a number or outside 1..65535 is the lobby's usual 4444; no
// "server" line leaves the host empty.
inline constexpr int DefaultLobbyPort = 4444;
// The port a lobby is reached on: one outside 1..65535 (none given) is the usual one.
inline int LobbyPort(int port) { return port >= 1 && port <= 65535 ? port : DefaultLobbyPort; }
struct TServerList {
  std::string Host;
  int Port = DefaultLobbyPort;
  bool operator==(const TServerList&) const = default;
};
// None for an empty answer: the server has no lobby data.
std::optional<TServerList> ReadServerList(std::string_view body);

// The latest version as "version.txt" gives it: its first line, or "unknown"
// for an empty answer, an empty first line or a page of HTML (an error page).
inline constexpr const char* UnknownVersion = "unknown";
std::string ReadLatestVersion(std::string_view body);

// A download is offered exactly when the two versions differ as texts and the
// latest is known: any difference counts, not only a higher number.
bool UpgradeAvailable(const std::string& ownVersion, const std::string& latestVersion);

// Values read from the web lose the blanks and line ends around them: a
// server that writes "5.0.0\r" means "5.0.0".
std::string_view Trimmed(std::string_view text);

}  // namespace tarvelo::web
