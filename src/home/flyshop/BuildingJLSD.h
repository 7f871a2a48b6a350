#pragma once

#include "core/save/PersistenceData.h"
#include "engine/base/DateTime.h"
#include "home/buildings/BuildingItem.h"

namespace kelp {

class NeedResourceInfoPanel;

/// Left is away; Leaving and Landing are the flights up and down.
KELP_ENUM(FlyShopState, Left, Leaving, Landing, Landed, GiveReward);

/// The Trading Post, beside which the flying shop comes down now and then with an offer.
class BuildingJLSD : public BuildingItem {
public:
    KELP_FIELDS_FROM(BuildingItem, flyShop, rewardInfoPanel, rewardInfoUITran, watchADAreaObj, storeAreaYeKe,
                     storeAreaGangCai, storeAreaTaiKuai, landedEffectObj, rewardAnimBeginPoint)

    /// Lands the shop if the post stands and there are an offer and an ad.
    void CheckAndShowShop();
    void ChangeShopState(FlyShopState state);
    void ClaimReward();

    /// Makes a store stack its blocks on a small pad.
    static void UseRewardLayout(BuildingStoreArea& store);

    FlyShopState ShopState = FlyShopState::Left;

private:
    void HandleAwake() override;
    void OnFrame() override;
    void FinishCreateAnim() override;
    void SetAreaInfo();
    /// Lays the blocks of the saved count back into the store, and from then on saves its count there.
    void RestoreStore(BuildingStoreArea& store, PersistenceData<int>& saved);
    /// Saves the blocks in the store together with those of the gift still to land there, so that the save holds the
    /// whole gift from the moment of the claim.
    void SaveStoreCount(const BuildingStoreArea& store);
    void CheckShopState();
    void RefreshShop();
    void Land();
    void Leave();
    void GiveReward();
    /// Null for goods that are not blocks.
    const Ref<BuildingStoreArea>* StoreOf(GoodIDs goods) const;
    void DropBlock(GoodIDs goods, BuildingStoreArea& store);
    void FlyToCounter(ResourceInfoData entry);

    Ref<Transform> flyShop;
    Ref<NeedResourceInfoPanel> rewardInfoPanel;
    Ref<Transform> rewardInfoUITran; // the offer floats here, and the camera watches it during the landing
    Ref<SceneObject> watchADAreaObj;
    Ref<BuildingStoreArea> storeAreaYeKe;
    Ref<BuildingStoreArea> storeAreaGangCai;
    Ref<BuildingStoreArea> storeAreaTaiKuai;
    Ref<SceneObject> landedEffectObj;
    Ref<Transform> rewardAnimBeginPoint;

    Vec3 flyShopLandPoint{0};
    DateTime lastShopLeftTime;
    DateTime lastShopLandedTime;
    DateTime lastCheckTime;
    std::map<GoodIDs, int> blocksToLand; // of the gift being paid: claimed and saved, not yet in their store
};

} // namespace kelp
