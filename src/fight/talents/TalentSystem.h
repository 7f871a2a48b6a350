#pragma once

#include "core/app/KelpSystem.h"
#include "fight/talents/TalentUpDataConfig.h"

namespace kelp {

/// Keeps the layer of the talent tree that can be bought, and tells a fight what the bought nodes add.
class TalentSystem : public KelpSystem {
public:
    void Init() override;
    static std::string MakeUKey(std::string_view name) { return Format("TalentSystem.{0}", name); }

    std::vector<TalentUpData>& GetAllTalentUpDatas() const { return TalentUpDataConfig::Instance().All(); }
    /// The nodes of the current layer.
    std::vector<TalentUpData*> GetLayerTalentUpDatas() const;
    bool IsCurrentActiveLayer(const TalentUpData& node) const { return node.upLayer == currentLayer.Value(); }
    /// Opens the next layer if every node of this one is bought.
    void UpgradeLayerWithCheck();
    /// The number of completed layers.
    int GetLevelUpTalentCount() const { return currentLayer.Value() - 1; }

    Intensify GetIntensify(TalentType kind, SingleType value) const;
    /// Over all weapons.
    Intensify GetTotalIntensify(SingleType value) const { return SumBonuses(std::nullopt, value); }

    PersistenceData<int> currentLayer;
    PersistenceData<int> currentLimitLayer; // part of the save; no rule uses it

private:
    Intensify SumBonuses(std::optional<TalentType> kind, SingleType value) const;
};

} // namespace kelp
