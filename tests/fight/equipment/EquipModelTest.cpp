/*
 * Checks how equipment is kept, saved, repaired on load, priced, turned into fight bonuses and
 * dropped by a level. The tests go straight to the equipment system and the data tables: they
 * write a table or a save, act on the system, restart where the save matters, and compare pieces
 * by value. A table is written before its first use, and a planted save is followed by a restart
 * that reads it.
 */
#include "core/app/App.h"
#include "fight/equipment/EquipCost.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipDropDataConfig.h"
#include "fight/equipment/EquipSystem.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using namespace testing;
using enum EquipType;
using enum EquipQuality;

constexpr const char* BagKey = "EquipSystem_allEquipsStr";
constexpr const char* LoadedKey = "EquipSystem_loadedEquipsStr";

class EquipModelTest : public EngineTest {
protected:
    static EquipSystem& Equips() { return GetSystem<EquipSystem>(); }
    static std::string Saved(const std::string& key) { return PersistenceData<std::string>(key).Value(); }

    static EquipPtr Piece(int id, EquipQuality quality, int level = 1) {
        EquipPtr piece = Equip::Create(id, quality);
        piece->level = level;
        return piece;
    }

    static std::vector<Equip> Bag() {
        std::vector<Equip> pieces;
        for (const EquipPtr& piece : Equips().GetSortEquipsInBag()) pieces.push_back(*piece);
        return pieces;
    }

    // A cost entry is a name, a base, a step and a cap: reaching level n costs base + step * n,
    // cut to the cap. A level entry is a bonus type, a base and a step, and the quality of the
    // piece picks the entry. Format turns the doubled braces into single ones.
    static std::string Row(int id, EquipType type, const std::string& steps) {
        return Format(R"({{"id": {0}, "type": "{1}", "skillInfos": {2},
            "levelInfos": [["Live", 1, 1], ["Live", 2, 1], ["BulletHurt", 10, 2], ["Live", 4, 1], ["Live", 5, 1], ["Live", 6, 1]],
            "levelUpCostDatas": [["Money", 100, 50, 400], ["Gem", 9, 0, 9], ["ZhuangBeiMoney", 7, 0, 7]]}})",
                      id, type, steps);
    }

    /// A weapon, a piece with an early id and one with a late id; step k of each is worth 2^(k-1) percent.
    void UseSmallTable() {
        // Powers of two let a sum name its steps: 18 can only be 2 and 16, steps two and five. The
        // fifth is split into 0.06 and 0.1, so both arguments have to be added to reach 16.
        const std::string steps = "[[0.01], [0.02], [0.04, 0], [0.08, 0], [0.06, 0.1], [0.32, 0]]";
        WriteContent("tables/EquipDataConfig.json",
                     "[" + Row(1, Weapon, steps) + "," + Row(13, Armor, steps) + "," + Row(14, Thruster, steps) + "]");
    }
};

TEST_F(EquipModelTest, ANewPlayerHasOnlyTheStartingWeapon) {
    EXPECT_THAT(Bag(), IsEmpty());
    EXPECT_EQ(Saved(LoadedKey), R"({"target":[{"id":1,"level":1,"type":1,"quality":1}]})");
}

TEST_F(EquipModelTest, EqualPiecesAreToldApartAndEveryChangeOutlastsTheRun) {
    // first and twin hold the same values but are separate objects. Adding first again leaves one
    // entry, and removing twin has to leave first in the bag, still at level 1.
    const EquipPtr first = Piece(2, Quality2), twin = first->Copy(), armor = Piece(14, Quality1);
    for (const EquipPtr& piece : {first, twin, first, armor}) Equips().AddEquipToBag(piece);
    Equips().AddLoadedEquip(twin);
    Equips().RemoveEquipFromBag(twin);

    std::string events;
    Equips().onEquipInBagChanged.Subscribe(Owner(), [&] { events += "bag "; });
    Equips().onEquipLoadedChanged.Subscribe(Owner(), [&] { events += "loaded "; });
    Equips().HandleLevelUp(twin);
    Equips().HandleLevelUp(armor);
    Equips().RemoveEquipFromBag(twin);
    EXPECT_EQ(events, "loaded bag ");

    Restart();
    EXPECT_EQ(*Equips().GetEquipByType(Weapon), (Equip{2, 2, Weapon, Quality2}));
    // Higher quality comes first, then higher level: the level 1 piece of Quality2 stands before
    // the level 2 armor of Quality1. The starting weapon is in the bag because twin took its slot.
    EXPECT_THAT(Bag(), ElementsAre(Equip{2, 1, Weapon, Quality2}, Equip{14, 2, Armor, Quality1},
                                   Equip{1, 1, Weapon, Quality1}));
    EXPECT_EQ(Equips().EquipLevelUpCount.Value(), 2);
}

TEST_F(EquipModelTest, ADamagedSaveIsBroughtIntoRange) {
    // The unknown id 999 is dropped, levels below 1 become 1, qualities are pulled into 1 to 6,
    // and type 77 gives way to the type that belongs to id 14.
    PersistenceData<std::string>(BagKey).SetValue(R"({"target":[{"id":999,"level":1,"type":1,"quality":1},
        {"id":14,"level":0,"type":77,"quality":0}, {"id":2,"level":3,"type":1,"quality":9}, {"id":3,"level":-4,"type":1,"quality":-1}]})");
    PersistenceData<std::string>(LoadedKey).SetValue(R"({"target":[{"id":999,"level":1,"type":1,"quality":1},
        {"id":16,"level":2,"type":4,"quality":0}, {"id":21,"level":1,"type":4,"quality":6}]})");
    Restart();

    EXPECT_THAT(Bag(), ElementsAre(Equip{2, 3, Weapon, Quality6}, Equip{3, 1, Weapon, Quality1},
                                   Equip{14, 1, Armor, Quality1}));
    EXPECT_EQ(*Equips().GetEquipByType(Armor), (Equip{16, 2, Armor, Quality1}));
    EXPECT_EQ(Equips().GetEquipByType(Weapon)->id, 1);
}

TEST_F(EquipModelTest, CostsAreCappedAndRefundsCutFromTheirSum) {
    UseSmallTable();
    const EquipData& row = EquipDataConfig::Instance().GetEquipDataById(1);
    EXPECT_THAT(row.GetLevelUpCostData(1), IsEmpty());
    EXPECT_EQ(EquipCost::Of(row.GetLevelUpCostData(2)), (EquipCost{200, 7}));
    EXPECT_EQ(EquipCost::Of(row.GetLevelUpCostData(8)), (EquipCost{400, 7}));
    // Levels 2 to 5 cost 200 + 250 + 300 + 350 = 1100 coins and 4 * 7 = 28 gears. 60 percent of
    // that is 660 and 16.8, cut to 16.
    EXPECT_EQ(EquipCost::RefundFor({Piece(1, Quality1, 5)}), (EquipCost{660, 16}));
    // 28 and 21 gears: cut one by one they would give 16 + 12.
    EXPECT_EQ(EquipCost::RefundFor({Piece(1, Quality1, 5), Piece(1, Quality1, 4)}), (EquipCost{1110, 29}));
}

TEST_F(EquipModelTest, BonusesFollowSlotIdAndQuality) {
    UseSmallTable();
    const auto rates = [](int id, SingleType type) {
        std::vector<int> byQuality;
        for (const EquipQuality quality : EnumValues<EquipQuality>())
            byQuality.push_back(EquipDataConfig::Instance().GetEquipDataById(id).GetRateAddition(quality, type));
        return byQuality;
    };
    EXPECT_THAT(rates(1, SingleType::BulletHurt), ElementsAre(0, 2, 2, 2, 18, 18));
    EXPECT_THAT(rates(1, SingleType::Live), Each(0));
    EXPECT_THAT(rates(13, SingleType::Live), ElementsAre(0, 2, 2, 2, 18, 18));
    // A late id counts steps three and six where an early one counts two and five: 4 from
    // Quality3, then 4 + 32 = 36.
    EXPECT_THAT(rates(14, SingleType::Live), ElementsAre(0, 0, 4, 4, 4, 36));
    EXPECT_THAT(rates(14, SingleType::MoveSpeed), Each(0));

    Equips().AddLoadedEquip(Piece(13, Quality3, 4));
    Equips().AddLoadedEquip(Piece(14, Quality4, 2));
    // Id 13 at Quality3 uses the third level entry: 10 + 2 * 4 = 18. Live is 1 + 1 * 1 = 2 from
    // the starting weapon, which is still worn, and 4 + 1 * 2 = 6 from id 14.
    EXPECT_EQ(Equips().GetBasicLevelAddition(SingleType::BulletHurt), 18);
    EXPECT_EQ(Equips().GetBasicLevelAddition(SingleType::Live), 2 + 6);
    EXPECT_EQ(Equips().GetSkillRateAddition(SingleType::BulletHurt), 2 + 4);
}

TEST_F(EquipModelTest, TheLastTimeReachedDecidesTheDrops) {
    WriteContent("tables/EquipDropDataConfig.json",
                 R"([{"id": 4, "stageTimes": [30, 60, 120], "stageEquips": [[0, 5, 1], [100, 2, 3], [100, 1, 4]]}])");
    // At 30 seconds the entry's leading 0 lets nothing drop; at 60 the entry gives two pieces of
    // quality 3. At 500 the last entry replaces the earlier ones instead of adding to them, and
    // level 5 has no row.
    const struct {
        int level, seconds;
        std::vector<int> qualities;
    } cases[] = {{4, 29, {}}, {4, 30, {}}, {4, 60, {3, 3}}, {4, 119, {3, 3}}, {4, 500, {4}}, {5, 500, {}}};
    for (const auto& [level, seconds, qualities] : cases) {
        App::Instance().Model.GetCurrentLevel().SetValue(level);
        std::vector<RewardData> awards;
        EquipDropDataConfig::Instance().AddDropedEquipsWithCheck(seconds, awards);
        std::vector<int> dropped;
        for (const RewardData& award : awards)
            if (award.Type == RewardType::Equip && EquipDataConfig::Instance().HasConfigByID(award.GoodsID))
                dropped.push_back(award.Count);
        EXPECT_EQ(dropped, qualities) << level << " " << seconds;
    }
}

TEST_F(EquipModelTest, ASkillWithTooFewArgumentsOrAZeroDivisorIsAContentFault) {
    WriteContent("tables/EquipDataConfig.json", "[" + Row(42, Skeleton, "[[], [], [], [5, 0.02], [5, 0.02, 3], []]") +
                                                    "," + Row(23, Battery, "[[], [], [], [5, 0.02], [0.5, 0.02], []]") +
                                                    "]");
    // The faults are raised as this call loads the table. Positions in them count from 0, so
    // [0].skillInfos[3] is the fourth step of the first row.
    EquipDataConfig::Instance();
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("[0].skillInfos[3]"), HasSubstr("reads 3 arguments")),
                                          AllOf(HasSubstr("[1].skillInfos[4]"), HasSubstr("divides"))));
}

TEST_F(EquipModelTest, SkillTextsShowTheirArguments) {
    EXPECT_EQ(EquipDataConfig::Instance().GetEquipDataById(14).DescribeSkill(4), "Nearby enemies are 20% slower");
    EXPECT_EQ(EquipDataConfig::Instance().GetEquipDataById(14).DescribeSkill(1), "");
}

} // namespace
} // namespace kelp
