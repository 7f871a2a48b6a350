/*
 * Replaces the JSON of a config table, asks for its singleton and checks the rows, the lookups and
 * the complaints. A test writes its content before the first Instance() call, as that is when the
 * table is expected to show it. Bad data ends up among the faults, while a missing asset is a line
 * in the log.
 */
#include "core/config/GameConfig.h"
#include "core/config/LogSwitcher.h"
#include "core/config/VDebug.h"
#include "core/goods/GoodsConfig.h"
#include "fight/lives/JiJiaLifeConfig.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using ConfigTest = EngineTest;

TEST_F(ConfigTest, BadRowsAreFaultsAndLeaveTheOthersReachable) {
    WriteContent("tables/GoodsConfig.json",
                 R"([{"IntID": 1}, null, {"IntID": 2, "Price": 5}, {"IntID": 2, "Price": 6}, {"IntID": 9}])");
    GoodsConfig& table = GoodsConfig::Instance();
    // The null row is named by its zero-based position. Of the two rows with ID 2 the first keeps
    // the ID, hence the price 5 rather than 6.
    EXPECT_THAT(TakeFaults(), ElementsAre(EndsWith("ScriptableConfigGroup [GoodsConfig]'s 1 item is null."),
                                          EndsWith("GoodsData config with same ID: 2")));
    EXPECT_EQ(table.GetPrice(GoodIDs::GangCai), 5);
    EXPECT_EQ(table.GetConfigByID(9), &table.All().back());
    EXPECT_EQ(table.GetConfigByID(3), nullptr);
    EXPECT_EQ(table.GetIDMax(), 9);
}

TEST_F(ConfigTest, RowsStartFromTheTemplateTheyUse) {
    WriteContent("tables/JiJiaLifeConfig.json", R"({"fields": {"watchADMaxCountPerDay": 7},
        "templates": {"dear": {"playGameCostLife": 9, "getLifeByAD": 2}},
        "rows": [{"intID": 1, "use": "dear", "getLifeByAD": 5}, {"intID": 2}]})");
    const auto& table = JiJiaLifeConfig::Instance();
    EXPECT_EQ(table.watchADMaxCountPerDay, 7);
    // Row 1 takes 9 from its template, but its own getLifeByAD of 5 wins over the template's 2.
    // Row 2 uses no template and keeps the default 0.
    EXPECT_EQ(table.GetConfigByID(1)->playGameCostLife, 9);
    EXPECT_EQ(table.GetConfigByID(1)->getLifeByAD, 5);
    EXPECT_EQ(table.GetConfigByID(2)->playGameCostLife, 0);

    WriteContent("tables/GoodsConfig.json", R"({"rows": [{"use": "cheap"}]})");
    GoodsConfig::Instance();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("rows[0].use: no such template")));
}

TEST_F(ConfigTest, AMissingAssetWarnsOnceAndKeepsItsDefaults) {
    // The old engine must be gone before the next is built; the assignment alone would have both
    // alive for a moment.
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{});
    const Lines& log = RecordLog();
    EXPECT_THAT(GoodsConfig::Instance().All(), IsEmpty());
    EXPECT_EQ(GoodsConfig::Instance().GetIDMax(), 0);
    EXPECT_EQ(GameConfig::Instance().DebugUserString, "+ab1");
    // GoodsConfig was asked for twice but warns once.
    EXPECT_THAT(log, ElementsAre("No instance of GoodsConfig found, using default values",
                                 "No instance of GameConfig found, using default values"));
}

TEST_F(ConfigTest, EveryKindOfGoodsHasARowWithAnIcon) {
    for (const GoodIDs goods : EnumValues<GoodIDs>()) {
        if (goods == GoodIDs::Null) continue;
        EXPECT_EQ(GoodsConfig::Instance().Get(goods).Name, EnumName(goods));
        EXPECT_TRUE(GoodsConfig::Instance().Get(goods).Icon);
    }
}

TEST_F(ConfigTest, DebugLinesObeyTheirSwitch) {
    const Lines& log = RecordLog();
    // The braces come out as written, so a message is not taken for a format.
    VDebug::Log("{x}");
    VDebug::LogWarning("App", "y");
    // The switch silences errors too, not just plain lines.
    LogSwitcher::Instance().Open = false;
    VDebug::LogError("App", "z");
    EXPECT_THAT(log, ElementsAre("<color=00FF2FF>Kelpwood:</color> {x}", "<color=FFF700>App:</color> y"));
}

} // namespace
} // namespace kelp
