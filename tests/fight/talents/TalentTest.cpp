/*
 * Checks that bought talent nodes open layer after layer and that their bonuses reach the fight.
 * The first fixture replaces the tables with four nodes in two layers and works on the systems
 * without a fight. The last test takes the shipped nodes into a real fight and asks of each that
 * the mecha or one of its parts uses it.
 */
#include "fight/talents/TalentSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "shooter/mecha/MechaPart.h"
#include "shooter/mecha/Player.h"
#include "support/PlayTest.h"

namespace kelp {
namespace {

TalentSystem& Talents() {
    return GetSystem<TalentSystem>();
}

void Buy(int id) {
    // Ids run from 1 in table order, so node n is at index n - 1.
    Talents().GetAllTalentUpDatas().at(id - 1).Unlocking();
}

class TalentTest : public EngineTest {
protected:
    TalentTest() {
        WriteContent("tables/TalentDataConfig.json", R"([{"id": 1, "singleType": "BulletHurt", "basicValue": 3}])");
        WriteContent("tables/TalentUpDataConfig.json", R"([
            {"id": 1, "upLayer": 1, "singleType": "BulletHurt", "upValue": 5},
            {"id": 2, "upLayer": 1, "singleType": "BulletHurt", "upValue": 10},
            {"id": 3, "upLayer": 2, "singleType": "BulletHurt", "upValue": 7, "talentType": "Aircraft", "isAdd": true},
            {"id": 4, "upLayer": 2, "singleType": "Live", "upValue": 20}])");
    }
};

TEST_F(TalentTest, ALayerOpensWhenAllOfTheOneBelowIsBought) {
    Buy(2);
    EXPECT_EQ(Talents().currentLayer.Value(), 1);
    Buy(1);
    Restart();
    // Two nodes are bought but one layer is finished, and the count follows the layers.
    EXPECT_EQ(Talents().GetLevelUpTalentCount(), 1);
    Buy(3);
    Buy(4);
    Talents().UpgradeLayerWithCheck(); // nothing lies above the top
    EXPECT_EQ(Talents().currentLayer.Value(), 3);
    EXPECT_EQ(GetSystem<TaskSystem>().DailyModel.TalentLevelUpCount.Value(), 2);
}

TEST_F(TalentTest, BonusesAddUpByWeaponWithTheBaseOnceForEachNode) {
    Buy(3);
    EXPECT_EQ(Talents().GetTotalIntensify(SingleType::BulletHurt), Intensify()) << "its layer is not reached";
    Buy(1);
    Buy(2);
    // Each of the two nodes brings the base of 3 along: (5 + 3) + (10 + 3) = 21. Node 3 adds a
    // flat 7 for Aircraft and takes no base.
    EXPECT_EQ(Talents().GetIntensify(TalentType::Mecha, SingleType::BulletHurt), Intensify(0, 21));
    EXPECT_EQ(Talents().GetIntensify(TalentType::Aircraft, SingleType::BulletHurt), Intensify(7, 0));
    EXPECT_EQ(Talents().GetTotalIntensify(SingleType::BulletHurt), Intensify(7, 21));
    EXPECT_EQ(Talents().GetTotalIntensify(SingleType::Live), Intensify());
}

using TalentFightTest = PlayTest;

TEST_F(TalentFightTest, EveryShippedNodeIsAskedForByTheFight) {
    Do("level 4");
    for (TalentUpData& node : Talents().GetAllTalentUpDatas()) node.Unlocking();
    // The fight under way began before the nodes were bought; a new one starts with them.
    Do("quit\nlevel 4");

    const Player& mecha = *Scene::Current().FindFirst<Player>();
    EXPECT_GE(mecha.liveConfig.currentFull, 400);
    EXPECT_GE(mecha.bulletHurtConfig.currentFull, 40);
    const std::vector<MechaPart*> parts = mecha.Object().FindAllInChildren<MechaPart>(Search::IncludeInactive);
    for (const TalentUpData& node : Talents().GetAllTalentUpDatas()) {
        const auto raisesPart = [&node](const MechaPart* part) {
            // A bonus on a basic value of 0 is not accepted as use of the node: the part must have
            // the value and also receive a bonus for it.
            return part->GetData(node.singleType).basic > 0 && part->GetIntensify(node.singleType) != Intensify();
        };
        const bool raisesMecha = node.talentType == TalentType::Mecha && mecha.GetData(node.singleType).basic > 0;
        EXPECT_TRUE(raisesMecha || std::ranges::any_of(parts, raisesPart)) << "node " << node.id;
    }
}

} // namespace
} // namespace kelp
