#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/RewardData.h"
#include "engine/render/Sprite.h"

namespace kelp {

KELP_ENUM(NewPlayerTaskTargetType, Building = 1, Fight = 2, NewPlayerTask = 3, Tech = 4, TalentLevelUp = 5,
          EquipLevelUp = 6, ResourcePick = 7, ResourcePut = 8, BuyShopChest = 9);
/// Only a Fight condition reads it.
KELP_ENUM(NewPlayerTaskValueType, Null, BuildingLevel, FightFinish, FightWin);
KELP_ENUM(NewPlayerTaskStatus, Lock, Unlock, Finish, Claimed);

/// A test of the saved progress that opens or finishes a new player's task.
struct NewPlayerTaskCondition {
    KELP_FIELDS(targetType, id, valueType, value)

    NewPlayerTaskTargetType targetType = NewPlayerTaskTargetType::Building;
    int id = 0; // by type: a kind of building, a level, a task, a research step or a kind of goods
    NewPlayerTaskValueType valueType = NewPlayerTaskValueType::Null;
    int value = 0; // the target
};
using NewPlayerTaskUnlockData = NewPlayerTaskCondition;
using NewPlayerTaskFinishData = NewPlayerTaskCondition;

/// One task of the line.
struct NewPlayerTaskData {
    KELP_FIELDS(IntID, newPlayerTaskUnlockData, newPlayerTaskFinishDatas, rewards, desTag, icon)
    int ID() const { return IntID; }

    int IntID = 0;
    NewPlayerTaskUnlockData newPlayerTaskUnlockData;
    /// All must hold. The first says where the go-to leads, the last what progress is shown.
    std::vector<NewPlayerTaskFinishData> newPlayerTaskFinishDatas;
    std::vector<RewardData> rewards;
    TextTag desTag;
    Sprite icon;
};

/// The one-time tasks that lead a new player through the game.
class NewPlayerTaskConfig : public ScriptableConfigGroup<NewPlayerTaskData, NewPlayerTaskConfig> {};

} // namespace kelp
