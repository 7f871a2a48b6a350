#include "core/goods/RewardClaimHandle.h"
#include "home/level/PlayerLevelSystem.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using PlayerLevelTest = EngineTest;

TEST_F(PlayerLevelTest, EachGainRaisesOneLevelAtMostAndNoneAtTheTop) {
    WriteContent(
        "tables/LevelUpDataConfig.json",
        R"([{"id": 1, "expToNextLevel": 100}, {"id": 2, "expToNextLevel": 100}, {"id": 3, "expToNextLevel": 200}])");
    PlayerLevelSystem& levels = GetSystem<PlayerLevelSystem>();
    const struct {
        int gain, level, exp;
        bool isLevelUp;
    } steps[] = {{99, 1, 99, false}, {151, 2, 150, true}, {0, 3, 50, true}, {149, 3, 199, false}, {1, 3, 0, false}};
    for (const auto& step : steps) {
        RewardClaimHandle::ClaimReward({GoodIDs::PlayerExp, step.gain}, GetRewardWay::Other, false, false);
        EXPECT_EQ(std::tuple(levels.PlayerLevel.Value(), levels.PlayerExp.Value(), levels.IsLevelUp.Value()),
                  std::tuple(step.level, step.exp, step.isLevelUp));
    }
    levels.AddExp(50);
    EXPECT_EQ(levels.GetTotalExp(), 250);
    EXPECT_EQ(levels.GetExpProgress(), 0.25f);

    levels.PlayerLevel.SetValue(7);
    EXPECT_FALSE(levels.AddExp(500));
    EXPECT_EQ(levels.PlayerExp.Value(), 50);
}

} // namespace
} // namespace kelp
