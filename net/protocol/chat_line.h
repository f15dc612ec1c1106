#pragma once

#include <cstddef>
#include <string>

namespace tarvelo::protocol {

// A chat line travels as text of at most 255 bytes, each in 32..250, so that
// the separator and end bytes of a message never occur in it.
inline constexpr std::size_t MaxChatLine = 255;

// `line` cut to its length, every byte outside 32..250 made "_".
std::string CleanChatLine(std::string line);

// What the sender sends and shows for the typed `text`: its own name in front.
std::string ChatLineToSend(const std::string& localName, const std::string& text);

// What the receiver shows for a received line: the peer's name put in front by
// this side, so that the peer cannot pass its words off as the program's or
// anyone else's. The name the peer's program put in front is not repeated.
std::string ChatLineReceived(const std::string& remoteName, const std::string& line);

}  // namespace tarvelo::protocol
