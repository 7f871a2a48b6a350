/*
 * Checks where a store puts its next item and how a store with a count limit takes, spends and
 * refuses goods. The first test works on plain store data, the second on a spawned store that
 * carries one record per accepted good.
 */
#include "home/zones/BuildingStoreNotPutArea.h"
#include "support/EngineTest.h"

namespace kelp {

namespace {

using enum GoodIDs;
using StoreTest = EngineTest;

TEST_F(StoreTest, BlocksStackInRowsAndLayersByTheirKind) {
    // Five items make a row and five rows a layer: 56 DianChi are two layers (2 * 0.64 up), one
    // row (0.32 back) and one item along.
    const std::tuple<GoodIDs, int, Vec3> cases[] = {
        {YeKe, 1, {0.32f, 0, 0}},    {YeKe, 5, {0, 0, -0.32f}},   {YeKe, 25, {0, 0.64f, 0}},
        {GangCai, 1, {0.72f, 0, 0}}, {GangCai, 25, {0, 0.3f, 0}}, {DianChi, 56, {0.32f, 1.28f, -0.32f}},
    };
    for (const auto& [goods, count, offset] : cases) {
        BuildingStoreData store;
        store.storeItemID = goods;
        store.storedCount = count;
        EXPECT_LT(Distance(store.GetNextStorePos(Vec3(1)), Vec3(1) + offset), 1e-5f) << EnumName(goods) << count;
    }
}

TEST_F(StoreTest, ACountedStoreIsUsedInWholeSets) {
    auto& store =
        Spawn(R"({"BuildingStoreNotPutArea": {"canStoreIDs": ["YeKe", "GangCai"]}})").Get<BuildingStoreNotPutArea>();
    // The limit of 3 holds for each good, not for the sum: YeKe is full at 3 while GangCai still
    // has place.
    store.SetMaxStoreCount(3);
    store.AddStoreResource(YeKe, 3);
    store.AddStoreResource(GangCai);
    store.AddStoreResource(TaiKuai);
    EXPECT_FALSE(store.HasPlaceInStore(YeKe));
    EXPECT_TRUE(store.HasPlaceInStore(GangCai));
    EXPECT_FALSE(store.HasPlaceInStore(TaiKuai));
    // A set takes one of each accepted good, so 3 YeKe and 1 GangCai make only one.
    EXPECT_EQ(store.GetCanCostResourceCount(), 1);

    store.HandleCostResource();
    // GangCai is already at 0 here, and taking one more must not bring it below. The 2 YeKe left
    // are no whole set, so the store reports nothing stored.
    store.RemoveStoreResource(GangCai);
    EXPECT_FALSE(store.HasStoredResource());
    EXPECT_EQ(store.GetStoreDatas()[0].storedCount, 2);
    EXPECT_EQ(store.GetStoreDatas()[1].storedCount, 0);
    EXPECT_FALSE(Spawn(R"({"BuildingStoreNotPutArea": {}})").Get<BuildingStoreNotPutArea>().HasStoredResource());
}

} // namespace

} // namespace kelp
