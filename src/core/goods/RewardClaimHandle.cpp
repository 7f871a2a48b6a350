/*
 * Turns a reward record into what the player owns. ClaimReward branches on the record's type:
 * goods go through GrantGoods to the wallet, the ad switch or the RewardCreditors, and equipment
 * goes through GrantEquip to its creditor. Coins, gems, diamonds and equipment are also reported
 * to StaticModule. Two events, kept per run, let other code react to a claim.
 */
#include "core/goods/RewardClaimHandle.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "engine/base/Log.h"

namespace kelp {
namespace {

constexpr int MinutesPerHour = 60;
constexpr int LeastCoinsPerOfflineHour = 3000;

struct RewardEvents {
    Event<GoodIDs> onShow;
    Event<int> onEquipClaimed;
};

RewardCreditors& Creditors() {
    return Needs<RewardCreditors>();
}

// Shared by Money and offline hours, so both are credited and reported alike.
void GrantCoins(int coins, GetRewardWay way) {
    App::Instance().CurrencyModel.Coin.Add(coins);
    StaticModule::GetCoin(coins, EnumName(way));
}

void GrantOfflineHours(int hours, GetRewardWay way) {
    // The floor applies per hour: at a rate of 2000, 4 hours pay 4 * 3000 = 12000 coins; at 5000
    // they pay 20000.
    const int rate = std::max(Creditors().offlineCoins(MinutesPerHour), LeastCoinsPerOfflineHour);
    GrantCoins(SaturateToInt(std::int64_t{hours} * rate), way);
}

void GrantGoods(GoodIDs goods, int amount, GetRewardWay way) {
    AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    switch (goods) {
        case GoodIDs::Money: return GrantCoins(amount, way);
        case GoodIDs::Gem: wallet.Gem.Add(amount); return StaticModule::GetGem(amount, EnumName(way));
        // A switch and not a count, so the amount plays no part.
        case GoodIDs::RemoveAD: return App::Instance().Model.SetAdRemoved();
        case GoodIDs::Diamond: wallet.Diamond.Add(amount); return StaticModule::GetDiamond(amount, EnumName(way));
        case GoodIDs::DianChi: return Creditors().lives(amount);
        case GoodIDs::ZhuangBeiMoney: return wallet.ZhuangBeiMoney.Add(amount);
        case GoodIDs::SilverKey: return wallet.SilverKey.Add(amount);
        case GoodIDs::GoldenKey: return wallet.GoldenKey.Add(amount);
        case GoodIDs::PlayerExp: return Creditors().experience(amount);
        case GoodIDs::OfflineRewardOneHourMoney: return GrantOfflineHours(amount, way);
        default: return; // blocks exist only on the map
    }
}

void GrantEquip(int id, int quality) {
    Creditors().equipment(id, quality);
    StaticModule::EquipGet(id);
    RewardClaimHandle::OnEquipClaimed().Raise(quality);
}

} // namespace

KELP_NEEDS(RewardCreditors);

void RewardClaimHandle::ClaimReward(RewardData reward, GetRewardWay rewardWay, bool isDouble, bool showAnimInMainUI) {
    Log::Info("ClaimReward reward:{0},count:{1},isDouble:{2}", reward.GoodsID, reward.Count, isDouble);
    // Widened to 64 bits before doubling: a count of 1500000000 becomes 3000000000, which an int
    // cannot hold, and is then capped.
    if (reward.Type == RewardType::Good)
        GrantGoods(reward.Goods(), SaturateToInt(std::int64_t{reward.Count} * (isDouble ? 2 : 1)), rewardWay);
    else if (reward.Type == RewardType::Equip)
        GrantEquip(reward.GoodsID, reward.Count);
    if (showAnimInMainUI) ShowAnim(reward);
}

Event<GoodIDs>& RewardClaimHandle::OnShowAnim() {
    return PerRun<RewardEvents>().onShow;
}

Event<int>& RewardClaimHandle::OnEquipClaimed() {
    return PerRun<RewardEvents>().onEquipClaimed;
}

void RewardClaimHandle::ShowAnim(const RewardData& reward) {
    // Goods() is Null for draws and equipment, so an equipment id that equals the number of Money
    // cannot set off the coin animation.
    const GoodIDs goods = reward.Goods();
    if (goods == GoodIDs::Money || goods == GoodIDs::Diamond || goods == GoodIDs::DianChi) OnShowAnim().Raise(goods);
}

} // namespace kelp
