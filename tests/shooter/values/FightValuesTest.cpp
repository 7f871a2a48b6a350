/*
 * Checks the arithmetic behind fight values: stacked upgrades, life, damage reduction, experience
 * and burns. Property holds a value with its layers of bonuses, STGUtils applies one property to a
 * number, and ExpProperty walks a level table. The inputs are picked to land on halves, caps and
 * zero, where a change of rounding or order shows.
 */
#include "core/app/App.h"
#include "shooter/values/ExpProperty.h"
#include "shooter/values/Property.h"
#include "shooter/values/STGUtils.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using FightValuesTest = EngineTest;

Property Plain(int value) {
    return Property(value, value);
}

TEST_F(FightValuesTest, TheFullValueStacksItsLayersAndRoundsHalvesToEven) {
    struct Case {
        const char* data;
        Intensify talent, equip, ability;
        bool up;
        int full;
    };
    const Case cases[] = {
        {"100", {0, 10}, {0, 10}, {}, true, 120},
        {"100", {0, 10}, {0, 10}, {5, 0}, true, 125}, // an ability's points are not multiplied,
        {"100", {5, 10}, {5, 10}, {}, true, 132},     // but those of talents and equipment are
        {"[100, 110]", {0, 10}, {0, 10}, {5, 0}, true, 110},
        {"3", {}, {}, {0, 50}, false, 2}, // 1.5
        {"5", {}, {}, {0, 50}, false, 2}, // 2.5
        {"7", {}, {}, {0, 50}, false, 4}, // 3.5
    };
    for (const Case& c : cases) {
        Property value(FromJsonText<SingleData>(c.data), c.talent, c.equip);
        value.Upgrade(c.ability.add, true, c.up);
        value.Upgrade(c.ability.rate, false, c.up);
        EXPECT_EQ(value.Value(), c.full) << c.data;
        EXPECT_EQ(value.IsLimitFull(), c.full == 110);
    }
}

TEST_F(FightValuesTest, LifeIsSpentHealedAndRefilledWithinItsBounds) {
    Property life = Plain(95);
    EXPECT_FALSE(life.Cost(45));
    life.Add(10, false);
    // Ten percent of 95 is 9.5. Add gains 9 of it here, while Recover below gains 10.
    EXPECT_EQ(life.Value(), 59);
    life.Recover(0.1f);
    EXPECT_EQ(life.Value(), 69);
    life.Add(500, true);
    EXPECT_EQ(life.Value(), 95);
    EXPECT_TRUE(life.Cost(300));
    EXPECT_EQ(life.Value(), 0);
    life.UpgradeTempIntensify(100, false);
    EXPECT_EQ(life.Value(), 190) << "refilled, and a value made in code has no cap";
}

TEST_F(FightValuesTest, ReductionExperienceAndBurnFollowTheirPercentages) {
    for (const auto& [reduction, hurt, taken] :
         {std::array{25, 100, 75}, {150, 40, 0}, {0, 7, 7}, {-50, 7, 7}, {50, 5, 2}})
        EXPECT_EQ(STGUtils::GetHurtAfterReductionApply(Plain(reduction), hurt), taken);
    // The halves go to even: 4.5 becomes 4 and 1.5 becomes 2.
    for (const auto& [addition, exp, gained] : {std::array{0, 3, 3}, {50, 3, 4}, {50, 1, 2}, {-20, 10, 10}})
        EXPECT_EQ(STGUtils::GetExpAfterExpAdditionApply(Plain(addition), exp), gained);
    for (int i = 0; i < 300; ++i) {
        // The rate acts as a chance, so only 100 and 0 have a certain result to repeat.
        ASSERT_EQ(STGUtils::GetBurnHurtAfterRateApply(Plain(100), Plain(9)), 9);
        ASSERT_EQ(STGUtils::GetBurnHurtAfterRateApply(Plain(0), Plain(9)), 0);
    }
}

TEST_F(FightValuesTest, ExperienceClimbsTheFightsCurveOneLevelAtATime) {
    WriteContent("tables/ExpDataConfig.json", R"([{"id": 7, "isForTutor": true, "datas": [1]},
        {"id": 3, "isForTutor": true, "datas": [2]}, {"id": 9, "datas": [100, 40]}])");
    ExpProperty exp;
    App::Instance().Model.GetCurrentLevel().SetValue(2);
    exp.Initialize();
    // Level 2 takes the second tutorial row, whose id is 3, so rows are matched by position and
    // not by id.
    EXPECT_EQ(exp.upgradeLimit, 2) << "a tutorial level takes the curve in its place";

    App::Instance().Model.GetUnlockLevel().SetValue(4);
    exp.Initialize();
    exp.UpgradeTempIntensify(99);
    // At 99 the 90 points go in unchanged and stay below 100. At 150 the next 30 count as 60, and
    // 90 + 60 - 100 leaves 50.
    EXPECT_FALSE(exp.AddExp(90));
    exp.UpgradeTempIntensify(51);
    EXPECT_TRUE(exp.AddExp(30));
    EXPECT_EQ(exp.current.Value(), 50) << "doubled, and the surplus waits";
    // One call climbs one level at most. The waiting 50 already exceed the next limit of 40, so
    // adding nothing completes it and leaves 10.
    EXPECT_TRUE(exp.AddExp(0));
    EXPECT_EQ(exp.current.Value(), 10);
    EXPECT_EQ(exp.upgradeLimit, 40) << "the last level repeats";
}

} // namespace
} // namespace kelp
