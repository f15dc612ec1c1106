#pragma once

#include "engine/game.h"

#include <string>
#include <vector>

namespace tarvelo::protocol {

// The thirteen sections of "LOADGAME": the whole table as this side holds
// it, for the peer to put in place turned around. The turn is written as this
// side's phase and the phase of the other seat's turn: 8 for the seat that
// waits, 0 before its draw and 1 after it, 9 and 9 once the hand is over.
std::vector<std::string> LoadGameSections(const TGame& game);

}  // namespace tarvelo::protocol
