/*
 * Reads the home scene once, in the constructor, into plain lists and maps that hold places and
 * counts instead of scene objects. The market and the output stacks have to be known before
 * SeeProjects runs, because it keeps only the orders that they or the bag can supply. The figures
 * on the bag are static and read live, so they move on while a survey stays as it was.
 */
#include "autoplay/BaseSurvey.h"

#include "core/app/App.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "home/actor/BagSystem.h"
#include "home/areas/MapAreaManager.h"
#include "home/flyshop/BuildingJLSD.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingExchangeArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/BuildingStoreNotPutArea.h"
#include "pilots/RoverPilot.h"

namespace kelp {
namespace {

// A store that can pay for 5 sets or more is left out of the refills; one with 4 is listed.
constexpr int FewSets = 5;

} // namespace

int Order::Worth() const {
    int coins = 0;
    // The floor of one coin keeps goods without a price from counting as nothing: 10 of them add
    // 10 coins.
    for (const auto& [goods, count] : wants) coins += count * std::max(1, GoodsConfig::Instance().GetPrice(goods));
    return coins;
}

BaseSurvey::BaseSurvey() {
    const auto distanceTo = [](Vec2 place) { return Distance(RoverPilot::Place(), place); };
    for (const BuildingExchangeArea* market : Scene::Current().FindAll<BuildingExchangeArea>())
        if (!nearestMarket || distanceTo(PlaceOf(*market)) < distanceTo(*nearestMarket))
            nearestMarket = PlaceOf(*market);
    if (const auto* entry = Scene::Current().FindFirst<BuildingFightEnterArea>()) burrow = PlaceOf(*entry);
    SeeStacks();
    SeeProjects();
    SeeRefills();
}

Vec2 BaseSurvey::PlaceOf(const Component& component) {
    return Flatten(component.GetTransform().Position(), PhysicsPlane::XZ);
}

int BaseSurvey::Carried(GoodIDs goods) {
    return static_cast<int>(GetSystem<BagSystem>().GetResources(goods).size());
}

int BaseSurvey::RoomInBag() {
    return BagSystem::MaxH * BagSystem::MaxW - GetSystem<BagSystem>().BagResources.Count();
}

void BaseSurvey::SeeStacks() {
    for (const BuildingStoreArea* store : Scene::Current().FindAll<BuildingStoreArea>()) {
        if (store->Object().FindInParents<BuildingJLSD>()) continue; // only ads fill the flying shop's
        const Stack stack{PlaceOf(*store), store->Data.storedCount, store->Data.GetEmptyPlaceInStore()};
        auto& stacks = store->GetBuildingType() == BuildingType::ResourceStoreCost ? inputs : outputs;
        // The first store of a kind is entered as it is, and a later one replaces it only with a
        // higher count. Counts of 3, 8 and 8 leave the second store.
        Stack& known = stacks.try_emplace(store->GetStoreGoodID(), stack).first->second;
        if (stack.count > known.count) known = stack;
    }
}

void BaseSurvey::SeeProjects() {
    // With a market on the map any sum of money counts as within reach, since goods can be sold
    // there. Other goods need an output store, even one that is empty now, or the whole amount in
    // the bag.
    const auto canBeHad = [&](const auto& want) {
        const auto [goods, count] = want;
        if (goods == GoodIDs::Money) return nearestMarket || App::Instance().CurrencyModel.Coin.Value() >= count;
        return outputs.contains(goods) || Carried(goods) >= count;
    };
    for (const BuildingDeliveryArea* zone : Scene::Current().FindAll<BuildingDeliveryArea>()) {
        Order order{PlaceOf(*zone)};
        for (const ResourceInfoData& owed : zone->NeedResources())
            if (owed.count > 0) order.wants[owed.itemID] = owed.count;
        // all_of is true for an empty range, so a zone that is owed nothing has to be ruled out
        // first.
        if (!order.wants.empty() && std::ranges::all_of(order.wants, canBeHad)) projects.push_back(order);
    }
}

void BaseSurvey::SeeRefills() {
    for (const BuildingStoreNotPutArea* store : Scene::Current().FindAll<BuildingStoreNotPutArea>()) {
        if (store->GetCanCostResourceCount() >= FewSets) continue;
        const bool isCell = store->Object().FindInParents<BuildingItem>()->GetBuildingType() == BuildingType::NLFSQ;
        // The entry is made only after the check above, so a key in refills means that its store
        // is running low.
        Order& order = refills[isCell ? GoodIDs::DianChi : GoodIDs::ZhuangBeiMoney];
        order.place = PlaceOf(*store);
        for (const BuildingStoreData& each : store->GetStoreDatas())
            order.wants[each.storeItemID] = each.GetEmptyPlaceInStore();
    }
}

} // namespace kelp
