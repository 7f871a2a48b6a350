/*
 * Runs the flying shop's visits as a state machine: Left, Landing, Landed and Leaving, with
 * GiveReward before the departure when the offer is claimed. ChangeShopState does the entry work
 * of a state, and the flights and delayed jobs started there call it again for the next one.
 * OnFrame times only the two waiting states, Left and Landed. In a payout, blocks drop one by one
 * into their stores while blocksToLand keeps what is still due, and other goods are credited at
 * once.
 */
#include "home/flyshop/BuildingJLSD.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/audio/AudioClipHelper.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/jobs/JobUtils.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "home/cameras/OrbitCamera.h"
#include "home/display/BuildMainUIPanel.h"
#include "home/flyshop/FlyShopConfig.h"
#include "home/flyshop/FlyShopSystem.h"
#include "home/panels/BuildingInfoPanel.h"
#include "home/panels/NeedResourceInfoPanel.h"
#include "home/production/Interval.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingStoreArea.h"

namespace kelp {

KELP_COMPONENT(BuildingJLSD);

namespace {

constexpr float SkyHeight = 10;

// In seconds.
constexpr float CheckInterval = 1;
constexpr float StoreLayoutDelay = 0.2f;
constexpr float FlightTime = 3;
constexpr float FadeTime = 0.4f; // the top of the flight is in view, so the shop grows and shrinks there
constexpr float CameraMoveTime = 1;
constexpr float LandedEffectDelay = 2;
constexpr float BlockTime = 0.05f; // a block's flight, and the gap to the next
constexpr float GoodsTime = 0.5f;  // the gap after any other goods

bool HasPassed(DateTime stamp, int seconds) {
    return (Clock::Now() - stamp).TotalSeconds() >= seconds;
}

} // namespace

void BuildingJLSD::HandleAwake() {
    BuildingItem::HandleAwake();
    // Counted from now, so the timetable's first visit comes a whole offsetTime after this.
    lastShopLeftTime = lastShopLandedTime = lastCheckTime = Clock::Now();
    // Read before any flight moves the shop, since both flights change its position and Land needs
    // the place on the ground.
    flyShopLandPoint = flyShop->Position();
    ChangeShopState(FlyShopState::Left);
    SetAreaInfo();
}

void BuildingJLSD::SetAreaInfo() {
    JobUtils::Delay(this, StoreLayoutDelay, [this] {
        for (auto& [goods, saved] : GetSystem<BuildingSystem>().Model->FlyShopStoreRemainCounts) {
            // The keys of the map have to be goods that StoreOf knows, as it gives null for
            // others. A store that is not set is skipped.
            if (const Ref<BuildingStoreArea>& store = *StoreOf(goods)) {
                UseRewardLayout(*store);
                RestoreStore(*store, saved);
            }
        }
    });
}

void BuildingJLSD::RestoreStore(BuildingStoreArea& store, PersistenceData<int>& saved) {
    // Filled before subscribing, so that the handler does not save counts from the middle of the
    // restoring.
    store.Fill(saved.Value(), *store.GetTransform().Parent());
    store.onStoreCountChanged.Subscribe(this, [this, &store](GoodIDs, int) { SaveStoreCount(store); });
}

void BuildingJLSD::SaveStoreCount(const BuildingStoreArea& store) {
    const GoodIDs goods = store.GetStoreGoodID();
    // The sum holds steady while a gift lands: 12 blocks stored and 5 due save 17, and after two
    // have landed, 14 and 3 save 17 again. Goods with nothing due add 0.
    GetSystem<BuildingSystem>().Model->FlyShopStoreRemainCounts.at(goods).SetValue(store.GetCanCostResourceCount() +
                                                                                   blocksToLand[goods]);
}

void BuildingJLSD::UseRewardLayout(BuildingStoreArea& store) {
    constexpr int Side = 4;     // blocks
    constexpr int FlatSide = 2; // steel and titanium lie lengthwise
    const GoodIDs goods = store.GetStoreGoodID();
    store.Data.SetCustomRow(Side);
    store.Data.SetCustomCol(goods == GoodIDs::GangCai || goods == GoodIDs::TaiKuai ? FlatSide : Side);
}

void BuildingJLSD::OnFrame() {
    // While CheckAndShowShop declines, lastShopLeftTime stays as it is, so the shop is tried again
    // at every check.
    if (!TakeInterval(lastCheckTime, CheckInterval)) return;
    const FlyShopConfig& config = FlyShopConfig::Instance();
    if (ShopState == FlyShopState::Landed && HasPassed(lastShopLandedTime, config.showTime))
        ChangeShopState(FlyShopState::Leaving);
    else if (ShopState == FlyShopState::Left && HasPassed(lastShopLeftTime, config.offsetTime))
        CheckAndShowShop();
}

void BuildingJLSD::FinishCreateAnim() {
    BuildingItem::FinishCreateAnim();
    if (ShopState == FlyShopState::Left) CheckAndShowShop(); // the timetable may have been quicker
}

void BuildingJLSD::CheckAndShowShop() {
    if (!Data->CanShow() || !ADMudule::IsRewardedAdReady()) return;
    const FlyShopRewardData* offer = FlyShopSystem::GetFlyShopRewardData();
    if (!offer || offer->rewardDatas.empty()) return;
    // Set before the state changes, because Landed and GiveReward read the offer through
    // NowRewardData.
    GetSystem<FlyShopSystem>().SetNowRewradData(*offer);
    ChangeShopState(FlyShopState::Landing);
}

// Does not look at ShopState, since the ad may end when the shop is already on its way up. The
// payout then stops that flight and starts a new one when it is done.
void BuildingJLSD::ClaimReward() {
    PersistenceData<int>& claims = GetSystem<FlyShopSystem>().claimFlyShopCount;
    claims.Add(1);
    ChangeShopState(FlyShopState::GiveReward);
    StaticModule::FlyShopClaim(std::to_string(claims.Value()));
}

void BuildingJLSD::ChangeShopState(FlyShopState state) {
    Tween::KillAll(*flyShop); // an ad can outlast the stay, and a flight left running would end the payout's state
    ShopState = state;
    CheckShopState();
}

void BuildingJLSD::CheckShopState() {
    switch (ShopState) {
        case FlyShopState::Left:
            flyShop->Object().SetActive(false);
            landedEffectObj->SetActive(false);
            break;
        case FlyShopState::Landing: Land(); break;
        case FlyShopState::Landed:
            GetSystem<FlyShopSystem>().showFlyShopCount.Add(1);
            StaticModule::FlyShopShow();
            break;
        case FlyShopState::GiveReward: GiveReward(); break;
        case FlyShopState::Leaving: Leave(); break;
    }
    // Runs after every change, so the button and the offer show only while Landed and go as soon
    // as a claim or a departure begins.
    RefreshShop();
}

void BuildingJLSD::RefreshShop() {
    const bool isLanded = ShopState == FlyShopState::Landed;
    watchADAreaObj->SetActive(isLanded);
    rewardInfoPanel->Object().SetActive(isLanded);
    if (isLanded)
        rewardInfoPanel->RefreshResourceData(GetSystem<FlyShopSystem>().NowRewardData->rewardDatas, *rewardInfoUITran);
}

void BuildingJLSD::Land() {
    AudioClipHelper::Instance().PlayFlyShop();
    flyShop->SetPosition({flyShopLandPoint.x, SkyHeight, flyShopLandPoint.z});
    flyShop->Object().SetActive(true);
    flyShop->SetLocalScale(Vec3(0));
    Tween::Scale(*flyShop, 1, FadeTime);
    Tween::Move(*flyShop, flyShopLandPoint, FlightTime).OwnedBy(this).OnComplete([this] {
        // showTime counts from the touchdown, not from the start of the flight.
        lastShopLandedTime = Clock::Now();
        ChangeShopState(FlyShopState::Landed);
        HandleBeFocused(BeFocusedType::ShowInfo);
    });
    OrbitCamera::Instance().TurnToTargetAndBack(*rewardInfoUITran, {}, CameraMoveTime, FlightTime);
    // Comes 2 seconds into a flight of 3, so the effect starts a second before the touchdown. It
    // stays on until the state is Left.
    JobUtils::Delay(this, LandedEffectDelay, [this] { landedEffectObj->SetActive(true); });
}

void BuildingJLSD::Leave() {
    AudioClipHelper::Instance().PlayFlyShop();
    // Waits 3 - 0.4 = 2.6 seconds, so that the shrinking ends together with the climb.
    Tween::Scale(*flyShop, 0, FadeTime).Delay(FlightTime - FadeTime);
    Tween::MoveY(*flyShop, SkyHeight, FlightTime).OwnedBy(this).OnComplete([this] {
        lastShopLeftTime = Clock::Now();
        ChangeShopState(FlyShopState::Left);
    });
}

// `delay` adds up the whole payout. For 3 blocks followed by a coin entry, the blocks drop at 0,
// 0.05 and 0.1 seconds, the coin entry raises the sum from 0.15 to 0.65, and the shop leaves then.
// The coins themselves fly at once, whatever their place in the list.
void BuildingJLSD::GiveReward() {
    float delay = 0;
    for (const ResourceInfoData& entry : GetSystem<FlyShopSystem>().NowRewardData->rewardDatas) {
        const Ref<BuildingStoreArea>* store = StoreOf(entry.itemID);
        if (!store) {
            FlyToCounter(entry);
            delay += GoodsTime;
            continue;
        }
        if (!*store || entry.count < 1) continue;
        // Added to what is due and saved before the first block drops. Two entries of the same
        // goods add up.
        blocksToLand[entry.itemID] += entry.count;
        SaveStoreCount(**store);
        for (int i = 0; i < entry.count; ++i, delay += BlockTime)
            JobUtils::Delay(this, delay, [this, goods = entry.itemID, store] { DropBlock(goods, **store); });
    }
    JobUtils::Delay(this, delay, [this] { ChangeShopState(FlyShopState::Leaving); });
}

// There are two kinds of absence: a null pointer means the goods are not blocks, while a pointer
// to an empty reference means blocks whose store is not set. GiveReward sends the first to the
// counter and skips the second.
const Ref<BuildingStoreArea>* BuildingJLSD::StoreOf(GoodIDs goods) const {
    switch (goods) {
        case GoodIDs::YeKe: return &storeAreaYeKe;
        case GoodIDs::GangCai: return &storeAreaGangCai;
        case GoodIDs::TaiKuai: return &storeAreaTaiKuai;
        default: return nullptr;
    }
}

void BuildingJLSD::DropBlock(GoodIDs goods, BuildingStoreArea& store) {
    // Lowered before the block is added, because a change of the store's count saves the sum. The
    // other way round, 12 stored and 5 due would save 13 + 5 = 18 instead of 17.
    --blocksToLand[goods];
    Transform& root = *store.GetTransform().Parent();
    store.AddStoreResource(
        BuildingSystem::CreateResource(goods, root, flyShop->Position(), store.GetNextStorePos(), BlockTime));
}

// Credited with the claim, so that a kill during the flight neither loses the goods nor leaves the claim unpaid.
void BuildingJLSD::FlyToCounter(ResourceInfoData entry) {
    RewardClaimHandle::ClaimReward({entry.itemID, entry.count}, GetRewardWay::JLSD, false, false);
    // The coin flight serves whatever goods come here; the event raised by its callback carries
    // their real ID.
    BuildMainUIPanel::Instance().ShowGetCoinRewardAnim(
        rewardAnimBeginPoint.Get(), [goods = entry.itemID] { RewardClaimHandle::OnShowAnim().Raise(goods); });
}

} // namespace kelp
