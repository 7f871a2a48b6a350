#pragma once

#include "autoplay/Hand.h"
#include "fight/equipment/Equip.h"

namespace kelp {

/// Spends what the fights have earned on the growth screen: talents, merges, the best pieces and their levels.
class Outfitter {
public:
    explicit Outfitter(Hand& hand) : hand(hand) {}

    /// From the home display, and back to it. Does nothing if there is nothing to gain.
    void Improve();

private:
    // Each does one thing if it can, and says whether it did.
    bool BuyTalent();
    bool Merge();
    bool WearBetterPiece();
    bool RaisePiece();

    /// Opens the details of a worn piece or of one in the bag.
    bool Inspect(const EquipPtr& piece);
    bool TapCell(const EquipPtr& piece, const std::string& screen);

    Hand& hand;
};

} // namespace kelp
