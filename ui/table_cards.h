#pragma once

#include "engine/game.h"
#include "ui/art/card_images.h"

#include <QRect>
#include <QRegion>

#include <vector>

namespace tarvelo {

// The index of a card's picture among the table's CardImageCount.
int CardImageIndex(const TCard& card, bool faceUp);

// A card as the table shows it: where, and which image.
struct TDrawnCard {
  QRect Place;
  int Image = 0;
  bool FaceUp() const { return Image < FirstBackImage; }
  bool operator==(const TDrawnCard&) const = default;
};
// The cards the table shows, in painting order: a later card lies over an earlier one.
using TTableCards = std::vector<TDrawnCard>;

// Where the table draws the game's cards. These are not always the cards' own
// places: the opponent's row is sorted by rank and closed up, a fanned pile
// spreads downward, and a column that would run past the bottom closes up.
// `opponentFaces`: the opponent's face-up cards may show their faces.
TTableCards DrawnCards(const TGame& game, bool opponentFaces);

// How far below its place a fanned pile reaches.
int FanLength(const TTableState& table);

// The places where two pictures of the table's cards differ: those of the
// cards found in only one of them, whatever order the others are painted in.
QRegion ChangedPlaces(const TTableCards& before, const TTableCards& after);

}  // namespace tarvelo
