#include "core/goods/RewardClaimHandle.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "engine/base/Log.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/offline/OfflineRewardSystem.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {
namespace {

constexpr int MinutesPerHour = 60;
constexpr int LeastCoinsPerOfflineHour = 3000;

struct RewardAnimations {
    Event<GoodIDs> onShow;
};

void GrantCoins(int coins, GetRewardWay way) {
    App::Instance().CurrencyModel.Coin.Add(coins);
    StaticModule::GetCoin(coins, EnumName(way));
}

void GrantOfflineHours(int hours, GetRewardWay way) {
    const int rate = std::max(OfflineRewardSystem::GetOfflineRewardByTime(MinutesPerHour), LeastCoinsPerOfflineHour);
    GrantCoins(SaturateToInt(std::int64_t{hours} * rate), way);
}

void GrantGoods(GoodIDs goods, int amount, GetRewardWay way) {
    AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    switch (goods) {
        case GoodIDs::Money: return GrantCoins(amount, way);
        case GoodIDs::Gem: wallet.Gem.Add(amount); return StaticModule::GetGem(amount, EnumName(way));
        case GoodIDs::RemoveAD: return App::Instance().Model.SetAdRemoved();
        case GoodIDs::Diamond: wallet.Diamond.Add(amount); return StaticModule::GetDiamond(amount, EnumName(way));
        case GoodIDs::DianChi: return GetSystem<JiJiaLifeSystem>().LifeCount.Add(amount);
        case GoodIDs::ZhuangBeiMoney: return wallet.ZhuangBeiMoney.Add(amount);
        case GoodIDs::SilverKey: return wallet.SilverKey.Add(amount);
        case GoodIDs::GoldenKey: return wallet.GoldenKey.Add(amount);
        case GoodIDs::PlayerExp: GetSystem<PlayerLevelSystem>().AddExp(amount); return;
        case GoodIDs::OfflineRewardOneHourMoney: return GrantOfflineHours(amount, way);
        default: return; // blocks exist only on the map
    }
}

void GrantEquip(int id, EquipQuality quality) {
    GetSystem<EquipSystem>().AddEquipToBag(Equip::Create(id, quality));
    StaticModule::EquipGet(id);
    GetSystem<TaskSystem>().AddEquipGetCount();
    GetSystem<TaskSystem>().AddEquipByQuality(quality);
}

} // namespace

void RewardClaimHandle::ClaimReward(RewardData reward, GetRewardWay rewardWay, bool isDouble, bool showAnimInMainUI) {
    Log::Info("ClaimReward reward:{0},count:{1},isDouble:{2}", reward.GoodsID, reward.Count, isDouble);
    if (reward.Type == RewardType::Good)
        GrantGoods(reward.Goods(), SaturateToInt(std::int64_t{reward.Count} * (isDouble ? 2 : 1)), rewardWay);
    else if (reward.Type == RewardType::Equip)
        GrantEquip(reward.GoodsID, static_cast<EquipQuality>(reward.Count));
    if (showAnimInMainUI) ShowAnim(reward);
}

Event<GoodIDs>& RewardClaimHandle::OnShowAnim() {
    return PerRun<RewardAnimations>().onShow;
}

void RewardClaimHandle::ShowAnim(const RewardData& reward) {
    const GoodIDs goods = reward.Goods();
    if (goods == GoodIDs::Money || goods == GoodIDs::Diamond || goods == GoodIDs::DianChi) OnShowAnim().Raise(goods);
}

} // namespace kelp
