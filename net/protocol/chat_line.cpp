#include "net/protocol/chat_line.h"

#include <algorithm>
#include <cctype>

namespace tarvelo::protocol {

namespace {
// Nicknames compare without regard to the case of their letters.
bool StartsWithName(const std::string& line, const std::string& name) {
  return line.size() >= name.size() && std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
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
  return CleanChatLine(localName + ": " + text);
}

std::string ChatLineReceived(const std::string& remoteName, const std::string& line) {
  const std::string ownPrefix = remoteName + ": ";
  const std::string words = StartsWithName(line, ownPrefix) ? line.substr(ownPrefix.size()) : line;
  return ChatLineToSend(remoteName, words);
}

}  // namespace tarvelo::protocol
