#include "net/protocol/chat_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tarvelo::protocol {

namespace {
// Nicknames compare without regard to the case of their letters.
bool StartsWithName(const std::string& line, const std::string& name) {
  return line.size() >= name.size() && std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The Latin-1 letters above the wire's highest byte (250): u-circumflex,
// u-umlaut, y-acute, thorn and y-umlaut. They are written as the nearest
// letters it carries rather than lost to "_"; their capitals lie below 250
// and travel as they are.
constexpr unsigned char FirstAboveWire = 251;
constexpr std::array<std::string_view, 5> AboveWireLetters = {"u", "ue", "y", "th", "y"};

std::string WithLettersTheWireCarries(const std::string& text) {
  std::string written;
  written.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= FirstAboveWire)
      written += AboveWireLetters[byte - FirstAboveWire];
    else
      written += c;
  }
  return written;
}
}  // namespace

std::string CleanChatLine(std::string line) {
  if (line.size() > MaxChatLine) line.resize(MaxChatLine);
  for (char& c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 250) c = '_';
  }
  return line;
}

std::string ChatLineToSend(const std::string& localName, const std::string& text) {
  // Written out before the cut, so that a line they lengthen is still cut to its limit.
  return CleanChatLine(WithLettersTheWireCarries(localName + ": " + text));
}

std::string ChatLineReceived(const std::string& remoteName, const std::string& line) {
  const std::string ownPrefix = remoteName + ": ";
  const std::string words = StartsWithName(line, ownPrefix) ? line.substr(ownPrefix.size()) : line;
  // Cleaned only: what the peer's program should not have sent shows as "_".
  return CleanChatLine(remoteName + ": " + words);
}

}  // namespace tarvelo::protocol
