/*
 * Reads the plain-text answers of the web server: the lobby address from name=value lines, and the
 * latest version from the first line. It also decides whether that version differs from this
 * program's. Helpers split lines at CR or LF, trim blanks and compare names ignoring ASCII case;
 * no state is kept between calls.
 */
#include "lobby/web/web_answers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tarvelo::web {

namespace {
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast to unsigned char keeps tolower defined for bytes above 127.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int PortOf(std::string_view text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole value must parse as an int: "6667x" stops early and falls back to 4444. A negative
  // such as "-6667" parses, but LobbyPort maps it to 4444.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole ? LobbyPort(port) : DefaultLobbyPort;
}

// A line ends at LF, CR or both: a server that writes old Mac line ends means the same lines.
std::string_view FirstLine(std::string_view body) { return body.substr(0, body.find_first_of("\r\n")); }
}  // namespace

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<TServerList> ReadServerList(std::string_view body) {
  if (Trimmed(body).empty()) return std::nullopt;
  TServerList list;
  while (!body.empty()) {
    const std::string_view line = FirstLine(body);
    // Drops the line and one end character, and min stops at the end for a last line with no
    // ending. With CRLF the LF is left as an empty line, which has no "=" and is skipped next
    // round.
    body.remove_prefix(std::min(body.size(), line.size() + 1));
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    // A later line of the same name overrides an earlier one.
    if (SameName(name, "server")) list.Host = std::string(value);
    if (SameName(name, "port")) list.Port = PortOf(value);
  }
  return list;
}

std::string ReadLatestVersion(std::string_view body) {
  const std::string_view version = Trimmed(FirstLine(body));
  // A leading "<" marks an HTML page such as a server's error page.
  if (version.empty() || version.front() == '<') return UnknownVersion;
  return std::string(version);
}

bool UpgradeAvailable(const std::string& ownVersion, const std::string& latestVersion) {
  return latestVersion != UnknownVersion && latestVersion != ownVersion;
}

}  // namespace tarvelo::web
