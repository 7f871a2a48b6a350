#pragma once

#include <map>

#include "core/config/ScriptableConfigGroup.h"
#include "shooter/abilities/AbilityData.h"

namespace kelp {

/// The abilities that one fight may offer.
struct AbilityGroup {
    KELP_FIELDS(id, isForTutor, datas, lenderId, borrowedIds)
    void AfterRead(const DataReader& reader);
    int ID() const { return id; }

    /// Throws DataError when an ability's id is repeated.
    void Initialize();
    void ResetUpgradeTimes();
    bool TryGetAbilityData(int abilityId, AbilityData*& data);

    /// Whether its prerequisites have been taken. One that the group lacks counts as taken.
    bool HasOpened(const AbilityData& val);
    /// Whether any value that it raises is at its cap on the current mecha.
    static bool HasSkillLimitFull(const AbilityData& data);
    /// Draws by weight among the abilities that can be taken now.
    bool TryGetAbilityRandom(const std::vector<AbilityData*>& excludes, AbilityData*& data);
    /// Different abilities; fewer than `count` when they run out.
    std::vector<AbilityData*> GetAbilitiesRandom(int count);

    int id = 0;
    bool isForTutor = false;
    std::vector<AbilityData> datas;
    // Abilities of another group, of which this one gets copies when the table starts up.
    int lenderId = 0;
    std::vector<int> borrowedIds;

private:
    std::map<int, std::size_t> datasMap; // from ids to places in `datas`
};

/// The ability groups: those of the tutorial levels in their order, then the ones that later fights draw from.
class AbilityDataConfig : public ScriptableConfigGroup<AbilityGroup, AbilityDataConfig> {
public:
    void Initialize();
    /// Chooses the group of the coming fight, with nothing taken yet.
    void SetupAbilityGroup();
    /// A group without abilities when the table had none for this fight.
    AbilityGroup& GetAbilityGroup() { return abilityGroup ? *abilityGroup : noAbilities; }

private:
    void Lend(AbilityGroup& borrower);

    AbilityGroup* abilityGroup = nullptr;
    AbilityGroup noAbilities;
};

} // namespace kelp
