#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "fight/equipment/Equip.h"

namespace kelp {

enum class SingleType : int;

/// Owns the bag and the loaded pieces, and saves every change at once. After Init each piece has a table row, a
/// quality in range and a level of at least 1, and a weapon is loaded.
class EquipSystem : public KelpSystem {
public:
    void Init() override;
    void Destroy() override;

    /// Whether the Mecha Bay stands.
    bool CanShow() const;

    const std::vector<EquipPtr>& GetEquipsInBag() const { return allEquipsInBag; }
    /// Sorts the bag itself.
    const std::vector<EquipPtr>& GetSortEquipsInBag();
    void AddEquipToBag(EquipPtr equip);
    void RemoveEquipFromBag(EquipPtr equip);
    /// For trying things out: three pieces of each quality, without the event.
    void TestAddEquipToBag(int id);

    /// The piece that was in its slot goes to the bag.
    void AddLoadedEquip(EquipPtr equip);
    /// Empties the piece's slot; the piece does not go to the bag.
    void RemoveLoadedEquip(EquipPtr equip);
    /// Null for an empty slot.
    EquipPtr GetLoadedEquip(EquipType type) const;
    /// Throws for an empty slot.
    EquipPtr GetEquipByType(EquipType type) const { return loadedEquips.at(type); }

    /// Saves and announces a piece whose fields were changed.
    void HandleEquipChanged(const EquipPtr& equip);
    /// The caller has taken the cost.
    void HandleLevelUp(EquipPtr equip);
    /// The caller pays the refund.
    void HandleEquipReset(EquipPtr equip);

    /// Makes the loaded pieces known to the two look-ups by id below; a fight calls it as it starts.
    void Setup();
    /// Points, over all loaded pieces.
    int GetBasicLevelAddition(SingleType type) const;
    /// Percent, over all loaded pieces.
    int GetSkillRateAddition(SingleType type) const;
    bool TryGetEquipQuality(int id, EquipQuality& quality) const;
    /// Only for a loaded piece of exactly this quality.
    bool TryGetEquipSkillParams(int id, EquipQuality quality, std::vector<float>& arguments) const;

    PersistenceData<int> EquipLevelUpCount{"EquipSystem_EquipLevelUpCount", 0};
    Event<> onEquipInBagChanged;
    Event<> onEquipLoadedChanged;

private:
    bool IsInBag(const EquipPtr& equip) const;
    void CommitBag();
    void SaveLoaded();

    PersistenceData<std::string> allEquipsStr{"EquipSystem_allEquipsStr"};
    PersistenceData<std::string> loadedEquipsStr{"EquipSystem_loadedEquipsStr"};
    std::vector<EquipPtr> allEquipsInBag;
    std::map<EquipType, EquipPtr> loadedEquips;
    std::map<int, EquipPtr> loadedEquipsIDMap;
};

} // namespace kelp
