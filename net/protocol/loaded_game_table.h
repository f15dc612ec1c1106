#pragma once

#include "engine/game.h"
#include "net/protocol/loaded_game_message.h"

#include <optional>
#include <string>

namespace tarvelo::protocol {

// A game the peer loaded, as this side's table: built beside the table in
// play, checked whole (every card of the two packs exactly once, each meld
// card in a column it may lie in, canastas that are there, a turn that can be
// played on), turned around and laid out by this side's layout. None, with
// what is wrong, when it is not a whole table.
struct TLoadedTable {
  std::optional<TTableState> Table;
  std::string Fault;
};
TLoadedTable LoadedGameTable(const TGame& current, const TLoadGameMessage& message);

}  // namespace tarvelo::protocol
