/*
 * Decides from the game's data what is worth buying, merging, wearing or raising, and then carries
 * it out by tapping. The free functions make the choice from the wallet, the bag and the worn
 * pieces; each private action carries out one choice through the Hand. Improve opens the growth
 * screen only if there is a choice to carry out, and repeats each action until it returns false or
 * hits the limit. Every round chooses anew, so no plan outlives the taps that change the data.
 */
#include "autoplay/Outfitter.h"

#include "core/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Scene.h"
#include "fight/equipment/EquipCost.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/equipment/screens/EquipInBagItem.h"
#include "fight/equipment/screens/EquipItem.h"
#include "fight/talents/TalentItem.h"
#include "fight/talents/TalentSystem.h"
#include "home/level/PlayerLevelSystem.h"

namespace kelp {
namespace {

constexpr int CoinsForBuilding = 60; // never spent here
constexpr int MostTapsOfAKind = 100;
constexpr std::size_t PiecesInAMerge = 3;
constexpr std::array Slots{EquipType::Weapon,   EquipType::Battery,  EquipType::Armor,
                           EquipType::Skeleton, EquipType::Thruster, EquipType::Driver};

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

int SpareCoins() {
    // Goes negative below the reserve: 45 coins leave -15, which covers no price.
    return Wallet().Coin.Value() - CoinsForBuilding;
}

EquipPtr Worn(EquipType slot) {
    return GetSystem<EquipSystem>().GetLoadedEquip(slot);
}

/// The best first. A copy, because the game's own accessor sorts the bag.
std::vector<EquipPtr> Bag() {
    std::vector<EquipPtr> pieces = GetSystem<EquipSystem>().GetEquipsInBag();
    std::ranges::stable_sort(pieces, EquipBagCompare());
    return pieces;
}

// The price plays no part here, because PieceToRaise must also see the talents that are still too
// dear.
std::vector<const TalentUpData*> TalentsForSale() {
    std::vector<const TalentUpData*> nodes;
    for (const TalentUpData* node : GetSystem<TalentSystem>().GetLayerTalentUpDatas())
        if (!node->HasUnlocked() && node->levelLimit <= GetSystem<PlayerLevelSystem>().PlayerLevel.Value())
            nodes.push_back(node);
    return nodes;
}

const TalentUpData* TalentToBuy() {
    // Takes the first one that can be paid for, in the order of the tree, not the cheapest. Only
    // coins have a reserve; gems may be spent to the last.
    for (const TalentUpData* node : TalentsForSale())
        if (node->Price() <= (node->IsPaidInCoins() ? SpareCoins() : Wallet().Gem.Value())) return node;
    return nullptr;
}

/// Three alike, or none. A worn piece may be the first of them, unless it is the weapon, which cannot be taken off.
std::vector<EquipPtr> PiecesToMerge() {
    std::vector<EquipPtr> pieces = Bag();
    // Going in front of the bag makes a worn piece the first of its group, which is where Merge
    // looks for it.
    for (const EquipType slot : Slots)
        if (slot != EquipType::Weapon && Worn(slot)) pieces.insert(pieces.begin(), Worn(slot));
    std::map<std::pair<int, EquipQuality>, std::vector<EquipPtr>> alike;
    for (const EquipPtr& piece : pieces) {
        std::vector<EquipPtr>& group = alike[{piece->id, piece->quality}];
        group.push_back(piece);
        // The group is returned as soon as it has three, so a fourth alike stays out. Levels are
        // not compared, and the top quality is never merged.
        if (group.size() == PiecesInAMerge && piece->quality != EquipQuality::Quality6) return group;
    }
    return {};
}

EquipPtr PieceToWear() {
    for (const EquipPtr& piece : Bag())
        if (const EquipPtr worn = Worn(piece->type); !worn || piece->quality > worn->quality) return piece;
    return nullptr;
}

/// The lowest worn piece, unless its next level is dearer than the talent that is being saved for.
EquipPtr PieceToRaise() {
    EquipPtr lowest;
    // Pieces at their highest level are passed over; among equal levels the earlier slot wins.
    for (const EquipType slot : Slots)
        if (const EquipPtr worn = Worn(slot); worn && worn->level < worn->GetLevelMax())
            if (!lowest || worn->level < lowest->level) lowest = worn;
    if (!lowest) return nullptr;
    const EquipCost cost = EquipCost::Of(lowest->Row().GetLevelUpCostData(lowest->level + 1));
    // Coins are held back for a cheaper talent: with one for sale at 300, a level at 400 waits,
    // while a level at 300 may go ahead.
    for (const TalentUpData* node : TalentsForSale())
        if (node->IsPaidInCoins() && node->Price() < cost.money) return nullptr;
    // If the lowest piece cannot be paid for in both currencies nothing is raised, even if another
    // piece could be.
    return cost.money <= SpareCoins() && cost.zhuangBeiMoney <= Wallet().ZhuangBeiMoney.Value() ? lowest : nullptr;
}

bool CanImproveEquipment() {
    return !PiecesToMerge().empty() || PieceToWear() || PieceToRaise();
}

SceneObject& ButtonOf(const Component& cell) {
    return cell.Object().FindInChildren<Button>()->Object();
}

} // namespace

void Outfitter::Improve() {
    if (!GetSystem<EquipSystem>().CanShow() || !(TalentToBuy() || CanImproveEquipment())) return;
    if (!hand.Tap("MechaButton")) return;
    const auto repeat = [this](bool (Outfitter::*action)()) {
        for (int done = 0; done < MostTapsOfAKind && (this->*action)();) ++done;
    };
    // Talents come first, because one left for sale can hold back PieceToRaise.
    if (TalentToBuy() && hand.Tap("TalentTab")) repeat(&Outfitter::BuyTalent);
    // Asked again here, as the talents may have used up the coins that a level needed.
    if (CanImproveEquipment() && hand.Tap("EquipTab")) {
        // Merging may yield a piece worth wearing, and levels are bought only after the better
        // pieces are on.
        repeat(&Outfitter::Merge);
        repeat(&Outfitter::WearBetterPiece);
        repeat(&Outfitter::RaisePiece);
    }
    hand.ReturnToBase();
}

bool Outfitter::BuyTalent() {
    const TalentUpData* node = TalentToBuy();
    for (const TalentItem* item : Scene::Current().FindAll<TalentItem>())
        if (&item->GetTalentUpData() == node) return hand.Tap(ButtonOf(*item)) && hand.Tap("TalentTreeDialog/Unlock");
    return false;
}

bool Outfitter::Merge() {
    const std::vector<EquipPtr> pieces = PiecesToMerge();
    if (pieces.empty()) return false;
    const EquipPtr& first = pieces.front();
    // A worn piece has to come off first, because the cells picked below are those of the bag.
    if (first == Worn(first->type) && !(Inspect(first) && hand.Tap("EquipDetailDialog/Unload"))) return false;
    const auto pick = [&](const EquipPtr& piece) { return TapCell(piece, "EquipMergeDialog"); };
    // The first tap that fails ends the chain and, through false, the repetition; ReturnToBase
    // then closes what is still open.
    return hand.Tap("EquipPanel/Merge") && std::ranges::all_of(pieces, pick) && hand.Tap("EquipMergeDialog/Merge") &&
           hand.Tap("EquipResultDialog/Ok") && hand.Tap("EquipMergeDialog/Close");
}

bool Outfitter::WearBetterPiece() {
    const EquipPtr piece = PieceToWear();
    if (!piece) return false;
    // A worn piece above level 1 is only reset in this round. The result still counts as done, so
    // the next round chooses again and can put the better piece on.
    if (const EquipPtr old = Worn(piece->type); old && old->level > 1)
        return Inspect(old) && hand.Tap("EquipDetailDialog/Reset") && hand.Tap("EquipResetNoticeDialog/Reset") &&
               hand.Tap("EquipResultDialog/Ok");
    return Inspect(piece) && hand.Tap("EquipDetailDialog/Load");
}

bool Outfitter::RaisePiece() {
    const EquipPtr piece = PieceToRaise();
    return piece && Inspect(piece) && hand.Tap("EquipDetailDialog/LevelUp") && hand.Tap("EquipDetailDialog/Close");
}

bool Outfitter::Inspect(const EquipPtr& piece) {
    for (const EquippedItem* slot : Scene::Current().FindAll<EquippedItem>())
        if (slot->MyEquip == piece) return hand.Tap(ButtonOf(*slot));
    return TapCell(piece, "EquipPanel");
}

bool Outfitter::TapCell(const EquipPtr& piece, const std::string& screen) {
    // The panel and the merge screen use cells of the same name, so the screen's name has to lead
    // the path.
    for (const SceneObject* each : Target::Path(screen + "/EquipInBagItem").Objects())
        if (const auto* cell = each->Find<EquipInBagItem>(); cell->MyEquip == piece) return hand.Tap(ButtonOf(*cell));
    return false;
}

} // namespace kelp
