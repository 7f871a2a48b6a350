#pragma once

#include "core/config/ScriptableConfigGroup.h"

namespace kelp {

/// The strength of a fighter on the home map.
struct FightActorData {
    KELP_FIELDS(id, nowHP, maxHP, attack, attackSpeed, attackDis, moveSpeed)

    int ID() const { return id; }
    bool IsDead() const { return nowHP <= 0; }

    int id = 0;
    int nowHP = 0;
    int maxHP = 0;
    int attack = 0;
    float attackSpeed = 0;
    float attackDis = 0;
    float moveSpeed = 0;
};

KELP_ENUM(EnemyType, TypeA, TypeB);

/// A fighter of the swarm.
struct FightEnemyData : FightActorData {
    KELP_FIELDS_FROM(FightActorData, enemyType)

    EnemyType enemyType = EnemyType::TypeA;
};

/// The enemies of skirmishes on the home map.
class FightEnemyConfig : public ScriptableConfigGroup<FightActorData, FightEnemyConfig> {};

/// A group of enemies, and when it comes.
struct FightLevelEnemyData {
    KELP_FIELDS(delayTime, enemyID, enemyCount)

    float delayTime = 0; // seconds
    int enemyID = 0;
    int enemyCount = 0;
};

/// So many enemies of one kind to beat.
struct FightLevelTarget {
    KELP_FIELDS(enemyID, count)

    int enemyID = 0;
    int count = 0;
};

/// One skirmish.
struct FightLevelData {
    KELP_FIELDS(id, enemyDatas, levelTargets)

    int ID() const { return id; }

    int id = 0;
    std::vector<FightLevelEnemyData> enemyDatas;
    std::vector<FightLevelTarget> levelTargets;
};

/// The skirmishes on the home map.
class FightLevelConfig : public ScriptableConfigGroup<FightLevelData, FightLevelConfig> {};

/// A skirmish keeps no state of its own.
struct FightModel {};

/// Names a reward that robots win.
struct RobotFightRewardData {
    KELP_FIELDS(IntID)

    int IntID = 0;
};

/// The size of that reward at one building level.
struct RobotFightRewardBuildingLevelData {
    KELP_FIELDS(Level, RewardCount)

    int Level = 0;
    float RewardCount = 0;
};

} // namespace kelp
