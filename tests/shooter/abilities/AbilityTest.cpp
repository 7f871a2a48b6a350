/*
 * Checks which abilities a group offers and what taking them does. Most groups here are small and
 * parsed from JSON text; the last two tests use the one that AbilityDataConfig sets up for a
 * level. Asking for an offer uses nothing up: Mecha().OnUpgrade is what moves an ability towards
 * its limit, so the tests alternate between the two.
 */
#include "core/app/App.h"
#include "shooter/MechaTest.h"
#include "shooter/abilities/AbilityDataConfig.h"

namespace kelp {
namespace {

using testing::UnorderedElementsAreArray;

class AbilityTest : public MechaTest {
protected:
    static AbilityGroup Group(const std::string& abilities) {
        auto group = FromJsonText<AbilityGroup>(R"({"datas": )" + abilities + "}");
        group.Initialize();
        return group;
    }
    static std::vector<int> Offer(AbilityGroup& group, int count) {
        std::vector<int> ids;
        for (const AbilityData* ability : group.GetAbilitiesRandom(count)) ids.push_back(ability->id);
        return ids;
    }
};

TEST_F(AbilityTest, DrawsFollowTheWeights) {
    AbilityGroup group =
        Group(R"([{"id": 0}, {"id": 1, "showRate": 10}, {"id": 2, "showRate": 30}, {"id": 3, "showRate": 60}])");
    int drawn[4] = {};
    // Weights 10, 30 and 60 add up to 100, so 5000 draws should give about 500, 1500 and 3000. The
    // margins below are over four standard deviations wide.
    for (int i = 0; i < 5000; ++i) ++drawn[Offer(group, 1).at(0)];
    EXPECT_EQ(drawn[0], 0);
    EXPECT_NEAR(drawn[1], 500, 100);
    EXPECT_NEAR(drawn[2], 1500, 150);
    EXPECT_NEAR(drawn[3], 3000, 150);
}

TEST_F(AbilityTest, OffersLeaveOutWhatIsLockedUsedUpOrAtItsCap) {
    AbilityGroup group = Group(R"([
        {"id": 1, "maxUpgradeTimes": 2, "starInfo": [1, 5], "skillGroups": [{"BulletHurt": "50%"}]},
        {"id": 2, "follows": 1},
        {"id": 3, "prevIds": [99]},
        {"id": 4, "maxUpgradeTimes": 9, "skillGroups": [{"Live": 1}, {"StlBodyCount": 100}]}])");
    Set(Mecha().bulletHurtConfig, 20);
    // 2 waits for 1, whereas 3 is offered although no row has the id 99 that it names.
    EXPECT_THAT(Offer(group, 9), UnorderedElementsAreArray({1, 3, 4}));
    Mecha().OnUpgrade(group.datas[0]);
    EXPECT_THAT(Offer(group, 9), UnorderedElementsAreArray({1, 2, 3, 4}));
    // This second 1 reaches its limit of 2. 4 drops out after one of nine because a value it
    // raises is then at its cap, which is also why the reset below does not bring it back.
    for (const int place : {0, 1, 3}) Mecha().OnUpgrade(group.datas[place]);
    EXPECT_THAT(Offer(group, 9), UnorderedElementsAreArray({2, 3}));
    EXPECT_EQ(Mecha().bulletHurtConfig.Value(), 50);
    // 2 has no stars of its own in the JSON: it carries on from the [1, 5] of 1 with one more.
    EXPECT_EQ(group.datas[1].starInfo, Vec2Int(2, 5));
    group.ResetUpgradeTimes();
    EXPECT_THAT(Offer(group, 9), UnorderedElementsAreArray({1, 3}));
}

TEST_F(AbilityTest, MistakesInTheTableAreErrors) {
    // In turn: a repeated id, a row that follows a later one, an unknown value name, and a number
    // given as text.
    for (const char* abilities : {R"([{"id": 1}, {"id": 1}])", R"([{"id": 1, "follows": 2}, {"id": 2}])",
                                  R"([{"skillGroups": [{"Life": 1}]}])", R"([{"skillGroups": [{"Live": "1"}]}])"})
        EXPECT_THROW(Group(abilities), DataError) << abilities;
}

TEST_F(AbilityTest, ATutorialLevelBeyondTheTableOffersNothing) {
    App::Instance().Model.GetCurrentLevel().SetValue(50);
    AbilityDataConfig::Instance().SetupAbilityGroup();
    EXPECT_TRUE(Offer(AbilityDataConfig::Instance().GetAbilityGroup(), 3).empty());
}

using ShippedAbilityTest = ArenaTest;

TEST_F(ShippedAbilityTest, EveryAbilityOfEveryGroupCanBeReached) {
    for (const int level : {1, 2, 3, 4}) {
        Begin(level);
        AbilityGroup& group = AbilityDataConfig::Instance().GetAbilityGroup();
        EXPECT_EQ(group.id, level);
        // Ends once nothing is left to offer, so an ability whose conditions cannot be met is left
        // without an upgrade.
        for (AbilityData* drawn = nullptr; group.TryGetAbilityRandom({}, drawn);) Mecha().OnUpgrade(*drawn);
        for (const AbilityData& ability : group.datas) {
            EXPECT_TRUE(ability.HasApplyOnceAtLeast()) << ability.id;
            for (const int needed : ability.prevIds)
                EXPECT_EQ(std::ranges::count(group.datas, needed, &AbilityData::id), 1);
        }
        driver.Quit();
    }
}

} // namespace

} // namespace kelp
