/*
 * Picks one errand for each call of WorkOn, trying them in a fixed order: earning coins, feeding a
 * converter, delivering, making room, fetching. FeedFor works back from the order to the blocks
 * that the converters lack, and these are added to what has to be fetched. Goods change hands
 * while the rover stands at a place, so an errand is a drive followed by a wait. The bag and the
 * wallet are read live but the survey is not, so each call needs a recent one.
 */
#include "autoplay/Hauler.h"

#include "core/app/App.h"
#include "home/records/BuildingCostOutputConfig.h"
#include "home/records/BuildingSystem.h"

namespace kelp {
namespace {

constexpr std::array Blocks{GoodIDs::YeKe, GoodIDs::GangCai, GoodIDs::TaiKuai};
constexpr int WorthwhileLoad = 12; // blocks
constexpr float StopLength = 25;   // what a stop costs, as a distance in map units

// In seconds.
constexpr double LookAround = 0.5;
constexpr double HandOverGap = 0.6;
constexpr double LongestWait = 12;
constexpr double TakingOneBlock = 0.12;

int Coins() {
    return App::Instance().CurrencyModel.Coin.Value();
}

int CountIn(const Load& load, GoodIDs goods) {
    return load.contains(goods) ? load.at(goods) : 0;
}

int CountIn(const std::map<GoodIDs, Stack>& stacks, GoodIDs goods) {
    return stacks.contains(goods) ? stacks.at(goods).count : 0;
}

/// The steel that the cart takes for the trips that bring so much titanium.
int SteelFor(int titanium) {
    const int level = GetSystem<BuildingSystem>().GetBuildingLevel(BuildingType::TaiChe);
    if (titanium <= 0 || level == 0) return 0;
    const auto& trip = BuildingCostOutputConfig::Instance().Get(BuildingType::TaiChe, level).CostOutputSumData;
    // Rounds up to whole trips. For 5 titanium at 2 a trip, with 3 steel each, that is (5 + 2 - 1)
    // / 2 = 3 trips and 9 steel.
    return (titanium + trip.OutputSum - 1) / trip.OutputSum * trip.CostSum;
}

} // namespace

void Hauler::WorkOn(Order& order, const BaseSurvey& base) {
    const int coinsShort = CountIn(order.wants, GoodIDs::Money) - Coins();
    // Without a market the shortage is passed over, and the blocks are seen to instead.
    if (coinsShort > 0 && base.nearestMarket) return Earn(coinsShort, base);

    const Load feed = FeedFor(order.wants, base);
    Load missing;
    int deliverable = 0;
    for (const GoodIDs goods : Blocks) {
        const int wanted = CountIn(order.wants, goods), carried = BaseSurvey::Carried(goods);
        deliverable += std::min(wanted, carried);
        // The bag is set against the order and the feed together. With 10 wanted, 5 to feed and 8
        // carried, 8 are deliverable and 7 are missing.
        if (const int lack = wanted + CountIn(feed, goods) - carried; lack > 0) missing[goods] = lack;
    }
    if (FeedConverter(feed, base)) return;
    // A full bag is delivered early if the order takes some of it, as that makes room. An order
    // for coins alone has no blocks missing and also ends up here.
    if (missing.empty() || (deliverable > 0 && BaseSurvey::RoomInBag() == 0)) return Deliver(order);
    if (BaseSurvey::RoomInBag() == 0) return MakeRoom(base);
    Fetch(missing, base);
}

Load Hauler::FeedFor(const Load& wants, const BaseSurvey& base) {
    const auto toMake = [&](GoodIDs goods) {
        return CountIn(wants, goods) - BaseSurvey::Carried(goods) - CountIn(base.outputs, goods);
    };
    Load feed;
    const auto add = [&](GoodIDs goods, int needed) {
        if (!base.inputs.contains(goods)) return;
        const Stack& input = base.inputs.at(goods);
        // Refills an input only while it is less than half full, and counts what lies there
        // already. With 25 needed, 10 inside and 40 free it asks for 15; with 30 inside and 20
        // free it asks for nothing.
        if (const int count = std::min(needed - input.count, input.room); count > 0 && input.count < input.room)
            feed[goods] = count;
    };
    // Has to come before the YeKe, whose amount includes the GangCai that is fed on. Spare GangCai
    // makes toMake negative and so lowers that amount.
    add(GoodIDs::GangCai, SteelFor(toMake(GoodIDs::TaiKuai)));
    add(GoodIDs::YeKe, toMake(GoodIDs::GangCai) + CountIn(feed, GoodIDs::GangCai));
    return feed;
}

bool Hauler::FeedConverter(const Load& feed, const BaseSurvey& base) {
    for (const auto& [goods, count] : feed) {
        // A small feed must be carried whole, a large one only up to 12 blocks: 5 will do for a
        // feed of 5, and 12 for a feed of 30.
        if (BaseSurvey::Carried(goods) < std::min(count, WorthwhileLoad)) continue;
        Unload(base.inputs.at(goods).place);
        return true;
    }
    return false;
}

void Hauler::Deliver(Order& order) {
    Load before;
    for (const GoodIDs goods : Blocks) before[goods] = BaseSurvey::Carried(goods);
    Unload(order.place);
    // Only what has left the bag comes off: with 18 wanted, 20 carried before and 5 after, 3
    // remain. Money is not among the blocks, so its count stays.
    for (auto& [goods, count] : order.wants)
        if (before.contains(goods)) count -= before[goods] - BaseSurvey::Carried(goods);
    std::erase_if(order.wants, [](const auto& want) { return want.second <= 0; });
}

void Hauler::Fetch(const Load& missing, const BaseSurvey& base) {
    const auto appeal = [&](const Load::value_type& lack) {
        if (!base.outputs.contains(lack.first)) return -1.0f;
        const Stack& stack = base.outputs.at(lack.first);
        return std::min(lack.second, stack.count) / (StopLength + Distance(RoverPilot::Place(), stack.place));
    };
    // Among empty stacks the first wins, which is the one that the others wait for.
    const auto& [goods, lack] = *std::ranges::max_element(missing, {}, appeal);
    // Goods without an output score -1, below even an empty stack, so if they win there is nothing
    // to drive to.
    if (!base.outputs.contains(goods)) return driver.Play(LookAround);
    const int enough = BaseSurvey::Carried(goods) + lack;
    if (!GoTo(base.outputs.at(goods).place)) return;
    const auto isDone = [&, wanted = goods] {
        return BaseSurvey::Carried(wanted) >= enough || BaseSurvey::RoomInBag() == 0;
    };
    driver.PlayUntil(isDone, LongestWait);
}

void Hauler::MakeRoom(const BaseSurvey& base) {
    // Prefers a converter that can take at least 12 of the carried blocks, and sells only if there
    // is none.
    for (const auto& [goods, input] : base.inputs)
        if (std::min(BaseSurvey::Carried(goods), input.room) >= WorthwhileLoad) return Unload(input.place);
    if (base.nearestMarket) return Unload(*base.nearestMarket);
    driver.Play(LookAround);
}

void Hauler::Earn(int coins, const BaseSurvey& base) {
    Order cargo;
    for (const GoodIDs goods : Blocks) cargo.wants[goods] = BaseSurvey::Carried(goods);
    const int coinsShort = coins - cargo.Worth();
    // The division rounds down, so one more is added: 50 coins at a price of 20 take 50 / 20 + 1 =
    // 3 blocks. Fetch brings them on top of those carried, whose worth is already taken off.
    if (coinsShort > 0 && BaseSurvey::RoomInBag() > 0)
        return Fetch({{GoodIDs::YeKe, coinsShort / GoodsConfig::Instance().GetPrice(GoodIDs::YeKe) + 1}}, base);
    const int before = Coins();
    Unload(*base.nearestMarket);
    // Coins may arrive after the last block has left the bag, so this waits for them unless they
    // have come already.
    driver.PlayUntil([&] { return Coins() > before; }, Driver::PatienceSeconds);
}

void Hauler::Collect(const Stack& stack) {
    if (GoTo(stack.place)) driver.Play(stack.count * TakingOneBlock);
}

void Hauler::Unload(Vec2 place) {
    if (!GoTo(place)) return;
    const auto holdings = [] { return std::pair(BaseSurvey::RoomInBag(), Coins()); };
    // Each change in the bag or the wallet starts the wait afresh; it ends when 0.6 seconds pass
    // without one.
    for (auto before = holdings(); driver.PlayUntil([&] { return holdings() != before; }, HandOverGap);)
        before = holdings();
}

bool Hauler::GoTo(Vec2 place) {
    driver.Play(LookAround);
    return RoverPilot(driver).TryDriveTo(place);
}

} // namespace kelp
