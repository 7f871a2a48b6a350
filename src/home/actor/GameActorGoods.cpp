// What the actor does with goods: picking up, putting down, delivering and selling.
#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "core/goods/GoodsConfig.h"
#include "core/goods/PendingCredit.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Transform.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/actor/ActorBagController.h"
#include "home/actor/BagSystem.h"
#include "home/actor/BuildActorSystem.h"
#include "home/actor/GameActor.h"
#include "home/display/BuildMainUIPanel.h"
#include "home/production/Interval.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingExchangeArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/BuildingStoreNotPutArea.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/FloatingWindow.h"
#include "ui/wallet/CoinFlyAnim.h"

namespace kelp {
namespace {

constexpr double FullNoticeSeconds = 5;
constexpr int MostFlyingCoins = 10;

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

/// Null for goods that come as blocks.
PersistenceData<int>* BalanceOf(GoodIDs good) {
    switch (good) {
        case GoodIDs::Money: return &Wallet().Coin;
        case GoodIDs::Gem: return &Wallet().Gem;
        case GoodIDs::Diamond: return &Wallet().Diamond;
        default: return nullptr;
    }
}

void ReportUnitSpent(GoodIDs currency) {
    if (currency == GoodIDs::Money) StaticModule::UseCoin(1, UseCurrencyType::Build);
    if (currency == GoodIDs::Gem) StaticModule::UseGem(1, UseCurrencyType::Build);
    if (currency == GoodIDs::Diamond) {
        StaticModule::UseDiamond(1, UseCurrencyType::Build);
        GetSystem<TaskSystem>().AddCostDiamondCount(1);
    }
}

/// For goods that go to the display instead of the bag.
void UseUpTopBlock(BuildingStoreArea& store) {
    // Needs a store that has a block; PickResource has checked that before either caller gets
    // here.
    GameResourceItem& block = *store.GetCanRemoveResource();
    store.RemoveStoreResource(block);
    GetSystem<BuildActorSystem>().HandlePickResource(block.data.itemID);
    // Freed last, since the line above still reads the block's goods.
    block.Free();
}

} // namespace

void GameActor::PickResource(BuildingStoreArea& store) {
    if (!TakeInterval(lastPickResourceTime, BlockBag::TurnSeconds) || !store.HasStoredResource()) return;
    const GoodIDs good = store.GetCanRemoveResource()->data.itemID;
    // These two are sorted out before the test for room, so a full bag does not stop them.
    if (good == GoodIDs::ZhuangBeiMoney) return PickZhuangBeiMoney(store);
    if (good == GoodIDs::DianChi) return PickDianChi(store);
    if (!GetSystem<BagSystem>().CanAddResource()) return;
    GetSystem<BuildActorSystem>().HandlePickResource(good);
    AudioClipHelper::Instance().PlayPickResource();
    bagController->TakeFrom(store);
}

void GameActor::PickZhuangBeiMoney(BuildingStoreArea& store) {
    UseUpTopBlock(store);
    // The block is already gone from the store, while the unit reaches the wallet only when this
    // action is run.
    const Action credit = PendingCredit::Owe([] { Wallet().ZhuangBeiMoney.Add(1); });
    BuildMainUIPanel::Instance().ShowGetZhuangBeiMoneyRewardAnim(GamePosToUI(GetTransform().Position()), credit, 1);
}

void GameActor::PickDianChi(BuildingStoreArea& store) {
    // Lives are added only when a battery's credit runs, so those under way are counted too: with
    // two in flight, this one asks about three.
    if (GetSystem<JiJiaLifeSystem>().CheckAddLifeFull(++pickDianChiCount)) {
        // The store keeps its battery on either way out of this branch; the interval only limits
        // how often the player is told.
        if (!TakeInterval(lastNoticeTime, FullNoticeSeconds)) return;
        FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag("life_full"));
        return BuildMainUIPanel::Instance().ShowDianChiFullAnim();
    }
    UseUpTopBlock(store);
    const Action credit = PendingCredit::Owe([actor = Ref(*this)] {
        GetSystem<JiJiaLifeSystem>().LifeCount.Add(1);
        // Starting to run sets the count to 0 while batteries may still be in flight, and their
        // credits must not take it below that.
        if (actor && actor->pickDianChiCount > 0) --actor->pickDianChiCount;
    });
    BuildMainUIPanel::Instance().ShowGetDianChiRewardAnim(GamePosToUI(GetTransform().Position()), credit);
}

bool GameActor::MayHandOver(const BuildingBase& pad, DateTime& stamp) const {
    // Rest is tested first, so that driving over a pad does not use up the turn.
    return IsAtRestOn(pad) && TakeInterval(stamp, BlockBag::TurnSeconds);
}

void GameActor::SoundHandOver() {
    AudioClipHelper::Instance().PlaySubmitResource(deliveryResourceIndex++);
}

void GameActor::PutResourceToCostStore(BuildingStoreArea& store) {
    // The sound and its rising index follow only when a block was really put down.
    if (MayHandOver(store, lastPutResourceTime) && bagController->PutInto(store)) SoundHandOver();
}

void GameActor::PutResourceToNotPutCostStore(BuildingStoreNotPutArea& store) {
    if (!MayHandOver(store, lastPutResourceTime)) return;
    // One turn covers a block of each kind: with three kinds wanted and carried, three blocks
    // leave together.
    for (const GoodIDs good : store.GetStoreIDs())
        if (bagController->PutInto(store, good)) SoundHandOver();
}

void GameActor::DeliveryResource(BuildingDeliveryArea& area) {
    if (!MayHandOver(area, lastDeliveryResourceTime)) return;
    for (const GoodIDs good : area.GetNeedResourceID()) {
        // Goods with a balance are paid from the wallet, one unit a turn; the others must come
        // from the bag as blocks.
        if (BalanceOf(good)) {
            HandleDeliveryOtherResource(area, good);
        } else if (GameResourceItem* block = bagController->GetResource(good)) {
            SoundHandOver();
            // The zone is held by a Ref because it may be gone when this runs; Pause then simply
            // gets null. The index restarts so that the next delivery begins at the lowest sound.
            bagController->DeliverTo(area, *block, [this, zone = Ref<BuildingBase>(area)] {
                Pause(zone.Get());
                deliveryResourceIndex = 0;
            });
        }
    }
}

void GameActor::HandleDeliveryOtherResource(BuildingDeliveryArea& area, GoodIDs good) {
    PersistenceData<int>& balance = *BalanceOf(good);
    // Paying a single unit, and only from a positive balance, keeps this from taking it below 0.
    if (balance.Value() <= 0) return;
    balance.Add(-1);
    ReportUnitSpent(good);
    area.DeliveryResource(good, 1, [this, &area] { Pause(&area); });
}

void GameActor::ExchangeResource(BuildingExchangeArea& area) {
    // While the coins of the last sale are flying, no block is taken, as its value would mix with
    // a sum not yet paid out.
    if (exchangeState == ExchangeState::EndAnim || !MayHandOver(area, lastDeliveryResourceTime)) return;
    // Running out of blocks ends the sale; with none in progress the call does nothing.
    if (!bagController->HasResource()) return CheckExchangeReward();
    // The exchange stores the new state and returns the old one, so this setup runs on the first
    // turn of a sale only. The payment reads the sum when it is run, so one action covers all
    // blocks sold until then.
    if (std::exchange(exchangeState, ExchangeState::Exchanging) == ExchangeState::Null) {
        payForSale = PendingCredit::Owe(IfAlive(this, [this] { HandleAddExchangeReward(); }));
        area.RefreshExchangeReward(0);
    }
    exchangeArea = area;
    area.ShowExchangeRewardUI();
    for (const GoodIDs good : area.GetCanExchangeIDs()) {
        GameResourceItem* block = bagController->GetResource(good);
        if (!block) continue;
        // Counted as the block leaves, so that a sale settled during its flight is whole.
        exchageCoinValue += GoodsConfig::Instance().GetPrice(good);
        // Each block carries the total as it stood when that block left: prices of 5 and 7 show 5,
        // then 12.
        bagController->SellTo(area, *block,
                              [zone = Ref(area), sum = exchageCoinValue] { zone->RefreshExchangeReward(sum); });
    }
}

void GameActor::CheckExchangeReward() {
    // Both an empty bag and starting to run lead here, and this test lets a sale be settled only
    // once.
    if (exchangeState != ExchangeState::Exchanging) return;
    // Must precede the payment, which can run at once below and sets the state back to Null; set
    // afterwards, EndAnim would stay and block further sales.
    exchangeState = ExchangeState::EndAnim;
    const Transform* from = exchangeArea->GetExchangeRewardAnimBeginPoint();
    const Transform* to = exchangeArea->GetExchangeRewardAnimEndPoint();
    // The clamp limits only the coins shown: a sum of 7 flies as 7 coins, 250 as 10, and the full
    // sum is still paid. Without both end points the payment is made with no flight.
    if (from && to)
        CoinFlyAnim::Instance().Play(FlyObjType::Coin, std::clamp(exchageCoinValue, 1, MostFlyingCoins),
                                     LocalToScreen(*from), LocalToScreen(*to), payForSale);
    else
        Invoke(payForSale);
    std::exchange(exchangeArea, nullptr)->HideExchangeRewardUI();
}

void GameActor::HandleAddExchangeReward() {
    Wallet().Coin.Add(exchageCoinValue);
    StaticModule::GetCoin(exchageCoinValue, "Exchange");
    // Null lets the next turn open a new sale, which must start from a sum of 0.
    exchangeState = ExchangeState::Null;
    exchageCoinValue = 0;
}

} // namespace kelp
