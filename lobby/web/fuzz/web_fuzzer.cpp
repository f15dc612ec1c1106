// Feeds arbitrary bytes to what reads the web server's answers (the server
// list, the latest version) and to what writes the match log's query and the
// match report's "mailto:", checking what each promises.
#include "lobby/web/match_log.h"
#include "lobby/web/match_report.h"
#include "lobby/web/web_answers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace tarvelo::web;

namespace {

bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Only unreserved characters and "%XX" escapes, and they decode to the value.
void CheckEncoded(std::string_view value) {
  const std::string encoded = PercentEncoded(value);
  std::string decoded;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (Unreserved(encoded[i])) {
      decoded += encoded[i];
      continue;
    }
    if (encoded[i] != '%' || i + 2 >= encoded.size()) __builtin_trap();
    decoded += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  if (decoded != value) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto list = ReadServerList(bytes)) {
    if (list->Port < 1 || list->Port > 65535) __builtin_trap();
    if (Trimmed(list->Host) != list->Host) __builtin_trap();
  }
  const std::string latest = ReadLatestVersion(bytes);
  if (latest.empty() || latest.front() == '<' || latest.find_first_of("\r\n") != std::string::npos) __builtin_trap();
  if (UpgradeAvailable(latest, latest)) __builtin_trap();
  CheckEncoded(bytes);

  // The bytes as a name on both sides and as the typed address: the query keeps
  // its five keys and the "mailto:" its one subject and body.
  const std::string text(bytes);
  const std::string query = MatchLogQuery({text, -5, text, 7, 2});
  std::size_t keys = 0;
  for (const char c : query) keys += c == '&';
  if (keys != 4 || query.find('#') != std::string::npos) __builtin_trap();
  const std::string mailto = MatchReportMailto({text, text, 1, text, 2, text});
  std::size_t questions = 0, ampersands = 0;
  for (const char c : mailto) {
    questions += c == '?';
    ampersands += c == '&';
  }
  if (questions != 1 || ampersands != 1 || mailto.find_first_of("#\r\n ") != std::string::npos) __builtin_trap();
  return 0;
}
