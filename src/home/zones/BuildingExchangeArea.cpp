/*
 * Flies sold blocks to a target point and reports their price, and opens a store's sell zone along
 * with its building. A seller can test the goods with CanExchange, call HandleExchange and receive
 * the price in its callback when the flight ends. ExchangeStore works apart from that: it
 * refreshes prices and visibility when enabled and when its building reaches level 1.
 */
#include "home/zones/BuildingExchangeArea.h"

#include "core/goods/GoodsConfig.h"
#include "core/jobs/JobUtils.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "home/buildings/BuildingItem.h"
#include "home/display/BuildMainUIPanel.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/GameResourceItem.h"

namespace kelp {

KELP_COMPONENT(ExchangeRewardUI);
KELP_COMPONENT(BuildingExchangeArea);
KELP_COMPONENT(ExchangeStore);

namespace {

constexpr float OpeningDelay = 0.5f; // seconds

void ShowPrice(Text& text, GoodIDs goods) {
    text.SetText(Format("x{0}", GoodsConfig::Instance().GetPrice(goods)));
}

} // namespace

void ExchangeRewardUI::RefreshReward(int count) {
    // Zero or less empties the text, so no "+0" is shown.
    textReward->SetText(count > 0 ? Format("+{0}", count) : "");
}

bool BuildingExchangeArea::CanExchange(GoodIDs good) const {
    return std::ranges::count(canExchangeItems, good) > 0;
}

void BuildingExchangeArea::HandleExchange(GameResourceItem& resourceItem, std::function<void(int)> callBack,
                                          float animTime) {
    // Looked up before the flight and captured by value, so the callback does not depend on the
    // block still being there.
    const int price = GoodsConfig::Instance().GetPrice(resourceItem.data.itemID);
    Tween::Move(resourceItem.GetTransform(), exchangeTargetPoint->Position(), animTime).OnComplete([callBack, price] {
        Invoke(callBack, price);
    });
}

void BuildingExchangeArea::ShowExchangeRewardUI() {
    exchangeRewardUIObj->SetActive(true);
}

void BuildingExchangeArea::HideExchangeRewardUI() {
    exchangeRewardUIObj->SetActive(false);
}

Transform* BuildingExchangeArea::GetExchangeRewardAnimEndPoint() const {
    const BuildMainUIPanel* display = BuildMainUIPanel::Existing();
    return display ? display->coinTran.Get() : nullptr;
}

void ExchangeStore::OnEnable() {
    Refresh();
    WhileActive(GetSystem<BuildingSystem>().OnBuildingLevelUpAction,
                [this](BuildingType type, int, int, int newLevel) { OnBuildingLevelUp(type, newLevel); });
}

void ExchangeStore::OnBuildingLevelUp(BuildingType buildingType, int newLevel) {
    // Only the step to level 1 of this store's own building matters; later levels leave the zone
    // as it is.
    if (newLevel == 1 && buildingType == buildingItem->buildingType) Refresh();
}

void ExchangeStore::Refresh() {
    ShowPrice(*textYeKe, GoodIDs::YeKe);
    ShowPrice(*textGangCai, GoodIDs::GangCai);
    ShowPrice(*textTaiKuai, GoodIDs::TaiKuai);
    // CanShow is asked when the delay ends, not now, so a change made in the meantime counts.
    // Until then both objects keep their present state.
    JobUtils::Delay(this, OpeningDelay, [this] {
        exchangeAreaObj->SetActive(buildingItem->Data->CanShow());
        exchangeUIObj->SetActive(buildingItem->Data->CanShow());
    });
}

} // namespace kelp
