#pragma once

#include "core/save/PersistenceData.h"
#include "engine/render/Sprite.h"
#include "fight/talents/TalentDataConfig.h"

namespace kelp {

/// One node of the talent tree, and whether it has been bought.
struct TalentUpData {
    KELP_FIELDS(id, nameTag, describeTag, isLeft, levelLimit, upLayer, costCoin, costCore, talentType, singleType,
                isAdd, upValue, backIcon, unlockBackIcon, talentIcon, dataIcon)
    int ID() const { return id; }

    void Initialize() { hasUnlock.Open(MakeUKey("hasApply")); }
    std::string MakeUKey(std::string_view name) const { return Format("TalentUpData.{0}.{1}", id, name); }
    bool HasUnlocked() const { return hasUnlock.Value(); }
    /// Marks it bought, which may open the next layer. The caller takes the price.
    void Unlocking();

    /// Otherwise it costs swarm cores.
    bool IsPaidInCoins() const { return costCoin >= 1; }
    int Price() const { return IsPaidInCoins() ? costCoin : costCore; }

    int id = 0;
    TextTag nameTag;
    TextTag describeTag; // {0} is upValue
    bool isLeft = false; // which glow it has once bought
    int levelLimit = 0;  // the player level that it needs
    int upLayer = 1;
    int costCoin = 0;
    int costCore = 0;
    TalentType talentType = TalentType::Mecha;
    SingleType singleType = SingleType::Live;
    bool isAdd = false; // upValue is in points; otherwise in percent
    int upValue = 0;
    Sprite backIcon, unlockBackIcon; // its frame before and after it is bought
    Sprite talentIcon;
    Sprite dataIcon; // a badge; may be empty
    PersistenceData<bool> hasUnlock;
};

/// The talent tree, from its lowest layer up.
class TalentUpDataConfig : public ScriptableConfigGroup<TalentUpData, TalentUpDataConfig> {
public:
    void Initialize();
};

} // namespace kelp
