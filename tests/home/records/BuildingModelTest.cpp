#include "core/save/SavedText.h"
#include "core/save/Storage.h"
#include "home/records/BuildingModel.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using BuildingModelTest = EngineTest;

/// A level-3 Crystal Well with a dozen crystal in its store, as the game saves it.
constexpr const char* SoundWell = R"({"type":102,"index":0,"level":3,"levelMax":3,"outPutStoreRemainCount":12,)"
                                  R"("costStoreRemainData":[],"createAreaData":[],"levelUpAreaData":[]})";

/// The Crystal Well as the game reads it back, after the members of the JSON object `changes` replaced those of its
/// record and its kind's top was saved as `kindTop`.
BuildingData ReadWell(const std::string& changes, int kindTop = 3) {
    Json record = Json::Parse(SoundWell);
    const Json changed = Json::Parse(changes);
    for (const Json::Member& change : changed.Members()) record.Set(change.key, change.value);
    SavedText::Cell("BuildingModel_KeJing").SetValue(Format(R"({{"target":[{0}]}})", record.Dump()));
    PersistenceData<int>("BuildingModel_MaxLevel_KeJing").SetValue(kindTop);
    BuildingModel model;
    const BuildingModel::Records& wells = model.BuildingDatas.at(BuildingType::KeJing);
    if (wells.size() != 1) throw std::runtime_error("the Crystal Well's record was set aside");
    return *wells[0];
}

TEST_F(BuildingModelTest, AStoreCountThatCannotBeReadEmptiesTheStoreAndKeepsTheBuilding) {
    const struct {
        const char* count;
        int read;
    } cases[] = {{"12", 12},      {"1e12", 0}, {"1000000000000", 0}, {"-1000000000000", 0},
                 {R"("abc")", 0}, {"true", 0}, {"[12]", 0},          {"2147483647", 500}};
    for (const auto& damaged : cases) {
        const BuildingData well = ReadWell(Format(R"({{"outPutStoreRemainCount":{0}}})", damaged.count));
        EXPECT_EQ(std::tuple(well.level, well.levelMax, well.outPutStoreRemainCount), std::tuple(3, 3, damaged.read))
            << damaged.count;
    }
    const BuildingData well =
        ReadWell(R"({"costStoreRemainData":[{"itemID":1,"count":"abc"},{"itemID":2,"count":4}]})");
    EXPECT_EQ(std::pair(well.GetCostStoreRemainCount(GoodIDs::YeKe), well.GetCostStoreRemainCount(GoodIDs::GangCai)),
              std::pair(0, 4));
    EXPECT_FALSE(
        Storage::Instance().HasKey(SavedText::Cell("BuildingModel_KeJing").GetKey() + SavedText::UnreadableSuffix));
}

TEST_F(BuildingModelTest, ALevelStaysWithinTheTopThatTheSaveGives) {
    const struct {
        int level, levelMax, kindTop; // as saved
        int readLevel, readLevelMax;
    } cases[] = {
        {3, 3, 3, 3, 3},   {2, 2, 3, 2, 2},  {1, 2, 1, 1, 2},  // sound: a record's top may differ from its kind's
        {999, 3, 3, 3, 3}, {4, 3, 3, 3, 3},  {-7, 3, 3, 0, 3}, // a damaged level
        {3, -7, 3, 3, 3},  {3, 0, 3, 3, 3},                    // a damaged top of the record
        {3, 3, 999, 3, 3}, {3, 3, -7, 3, 3},                   // a damaged top of the kind
    };
    for (const auto& saved : cases) {
        const BuildingData well =
            ReadWell(Format(R"({{"level":{0},"levelMax":{1}}})", saved.level, saved.levelMax), saved.kindTop);
        EXPECT_EQ(std::pair(well.level, well.levelMax), std::pair(saved.readLevel, saved.readLevelMax))
            << saved.level << " " << saved.levelMax << " " << saved.kindTop;
    }
}

} // namespace
} // namespace kelp
