/*
 * Counts the mecha's experience against the curve of the current fight. Initialize has the table
 * choose that curve; Reset and AddExp read it from there, so the choice must come first.
 */
#include "shooter/values/ExpProperty.h"

#include "shooter/stage/FightGroup.h"

namespace kelp {

KELP_TABLE(ExpDataConfig);

void ExpGroup::AfterRead(const DataReader& reader) {
    if (datas.empty()) reader.Fail("a curve needs at least one level");
    for (int level = 1; ExpData & data : datas) data.id = level++;
}

void ExpDataConfig::SetupExpGroup() {
    expGroup = ChooseFightGroup(All());
    if (!expGroup) throw DataError(Format("{0} has no curve for this fight", FileName()));
}

void ExpProperty::Initialize() {
    ExpDataConfig::Instance().SetupExpGroup();
    Reset();
}

void ExpProperty::Reset() {
    id = 1;
    extraRate = 0;
    upgradeLimit = ExpDataConfig::Instance().GetExpGroup()->GetExpDataByID(id).upgradeExp;
    current.SetValue(0);
}

bool ExpProperty::AddExp(int val) {
    constexpr int Percent = 100;
    current.Add((extraRate / Percent + 1) * val);
    // With 8 gathered, a need of 10 and a gain of 5, the surplus is 3, which starts the next
    // level. A surplus above the new need as well waits there until the next call.
    const int surplus = current.Value() - upgradeLimit;
    if (surplus < 0) return false;
    const ExpGroup& group = *ExpDataConfig::Instance().GetExpGroup();
    id = group.GetNextLevelExpDataId(id);
    upgradeLimit = group.GetExpDataByID(id).upgradeExp;
    current.SetValue(surplus); // last, so that listeners see it against the new level's need
    return true;
}

} // namespace kelp
