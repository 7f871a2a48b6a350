/*
 * Keeps the number of the layer on sale and adds up the bonuses of the bought nodes. Each purchase
 * leads to UpgradeLayerWithCheck, which moves one layer on once the current one is fully bought;
 * the sums leave out nodes above that layer.
 */
#include "fight/talents/TalentSystem.h"

#include "engine/base/Log.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {

void TalentSystem::Init() {
    TalentUpDataConfig::Instance().Initialize();
    currentLayer.Open(MakeUKey("currentLayer"), 1);
    currentLimitLayer.Open(MakeUKey("currentLimitLayer"), 1);
}

std::vector<TalentUpData*> TalentSystem::GetLayerTalentUpDatas() const {
    std::vector<TalentUpData*> layer;
    for (TalentUpData& node : GetAllTalentUpDatas())
        if (IsCurrentActiveLayer(node)) layer.push_back(&node);
    return layer;
}

void TalentSystem::UpgradeLayerWithCheck() {
    const std::vector<TalentUpData*> layer = GetLayerTalentUpDatas();
    // The test for an empty layer matters once the tree is complete: all_of holds for no elements,
    // so the layer would go on rising past the last one and count as completed each time.
    if (layer.empty() || !std::ranges::all_of(layer, &TalentUpData::HasUnlocked)) return;
    currentLayer.Add(1);
    GetSystem<TaskSystem>().AddTalentLevelUpCount();
}

Intensify TalentSystem::GetIntensify(TalentType kind, SingleType value) const {
    const Intensify sum = SumBonuses(kind, value);
    Log::Info("天赋强化({0}=>{1}): 点数({2}),百分比({3})", kind, value, sum.add, sum.rate);
    return sum;
}

Intensify TalentSystem::SumBonuses(std::optional<TalentType> kind, SingleType value) const {
    Intensify sum;
    for (const TalentUpData& node : GetAllTalentUpDatas()) {
        if (node.upLayer > currentLayer.Value() || !node.HasUnlocked()) continue;
        if (node.singleType != value || (kind && node.talentType != *kind)) continue;
        // The base counts once for each bought node: two nodes of 5 with a base of 2 give 14.
        const TalentData* base = TalentDataConfig::Instance().TryGetTalentData(node.talentType, value);
        (node.isAdd ? sum.add : sum.rate) += node.upValue + (base ? base->basicValue : 0);
    }
    return sum;
}

} // namespace kelp
