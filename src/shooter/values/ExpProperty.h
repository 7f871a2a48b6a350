#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "shooter/stage/Variate.h"

namespace kelp {

/// What one level of the mecha takes.
struct ExpData {
    /// Data gives only the amount; the id is its place in the list.
    void Read(const DataReader& reader) { upgradeExp = reader.Int(); }

    int id = 0;
    int upgradeExp = 0;
};

/// The experience curve of a fight.
struct ExpGroup {
    KELP_FIELDS(id, isForTutor, datas)
    void AfterRead(const DataReader& reader);

    int ID() const { return id; }
    /// Levels count from 1.
    const ExpData& GetExpDataByID(int level) const { return datas.at(level - 1); }
    bool HasExpDataByID(int level) const { return level - 1 < std::ssize(datas); }
    /// The last level repeats.
    int GetNextLevelExpDataId(int currentid) const { return HasExpDataByID(currentid + 1) ? currentid + 1 : currentid; }

    int id = 0;
    bool isForTutor = false;
    std::vector<ExpData> datas;
};

/// The experience curves: those of the tutorial levels in their order, then the ones that later fights draw from.
class ExpDataConfig : public ScriptableConfigGroup<ExpGroup, ExpDataConfig> {
public:
    /// Chooses the curve of the coming fight. Throws DataError when none fits.
    void SetupExpGroup();
    const ExpGroup* GetExpGroup() const { return expGroup; }

private:
    const ExpGroup* expGroup = nullptr;
};

/// The mecha's experience in one fight.
class ExpProperty {
public:
    explicit ExpProperty(int id = 1, int exp = 0) : id(id), current(exp) {}

    /// Chooses the fight's curve and starts at its first level.
    void Initialize();
    void Reset();
    /// True when a level was gained; never more than one at a time.
    bool AddExp(int val);
    float GetPercentage() const { return static_cast<float>(current.Value()) / static_cast<float>(upgradeLimit); }
    void UpgradeTempIntensify(int rate) { extraRate += rate; }

    int id;                    // the level on the curve
    Variate<int> current;      // gathered towards the next level
    int upgradeLimit = 100000; // needed for it
    int extraRate = 0;         // percent; only whole hundreds count
};

} // namespace kelp
