#pragma once

#include "core/goods/GoodIDs.h"
#include "home/buildings/BuildingBase.h"

namespace kelp {

class BuildingItem;
class GameResourceItem;
class Text;

/// Shows the coins earned by the sale in progress.
class ExchangeRewardUI : public Component {
public:
    KELP_FIELDS(textReward, rewardAnimBegin)

    void RefreshReward(int count);

    Ref<Transform> rewardAnimBegin; // the coins fly from here

private:
    Ref<Text> textReward;
};

/// A sell zone. It only names the price: the seller frees the block and collects the coins.
class BuildingExchangeArea : public BuildingBase {
public:
    KELP_FIELDS_FROM(BuildingBase, canExchangeItems, exchangeTargetPoint, exchangeRewardUI, exchangeRewardUIObj)

    const std::vector<GoodIDs>& GetCanExchangeIDs() const { return canExchangeItems; }
    bool CanExchange(GoodIDs good) const;
    /// Flies the block in for `animTime` seconds, then calls back with its price in coins.
    void HandleExchange(GameResourceItem& resourceItem, std::function<void(int)> callBack, float animTime);

    void ShowExchangeRewardUI();
    void HideExchangeRewardUI();
    void RefreshExchangeReward(int count) { exchangeRewardUI->RefreshReward(count); }
    // The ends of the coins' flight; either may be null.
    Transform* GetExchangeRewardAnimBeginPoint() const { return exchangeRewardUI->rewardAnimBegin.Get(); }
    Transform* GetExchangeRewardAnimEndPoint() const;

private:
    void HandleOnEnable() override { HideExchangeRewardUI(); }

    std::vector<GoodIDs> canExchangeItems;
    Ref<Transform> exchangeTargetPoint;
    Ref<ExchangeRewardUI> exchangeRewardUI;
    Ref<SceneObject> exchangeRewardUIObj;
};

/// Opens a building's sell zone once it is built, and writes the prices on its board.
class ExchangeStore : public Component {
public:
    KELP_FIELDS(buildingItem, exchangeAreaObj, exchangeUIObj, textYeKe, textGangCai, textTaiKuai)

    void Refresh();

private:
    void OnEnable() override;
    void OnBuildingLevelUp(BuildingType buildingType, int newLevel);

    Ref<BuildingItem> buildingItem;
    Ref<SceneObject> exchangeAreaObj;
    Ref<SceneObject> exchangeUIObj;
    Ref<Text> textYeKe;
    Ref<Text> textGangCai;
    Ref<Text> textTaiKuai;
};

} // namespace kelp
