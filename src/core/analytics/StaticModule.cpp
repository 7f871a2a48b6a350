/*
 * Turns game happenings into analytics calls, filling in names, parameters and conditions before
 * IStaticDelegate spreads them to the sinks. Most events end in one of the Send helpers; stages,
 * levels, accounts and currencies also have calls of their own on the delegate. New-player events
 * first ask the App's model for the player's day, and drop out when it is past. Storage holds the
 * two things that must outlast a run: the unreported ad revenue and the marks of events already
 * sent.
 */
#include "core/analytics/StaticModule.h"

#include "core/analytics/IStaticDelegate.h"
#include "core/app/App.h"
#include "core/app/Product.h"
#include "core/goods/BuildingType.h"
#include "core/save/Storage.h"
#include "engine/base/Log.h"

namespace kelp {
namespace {

// Holds only revenue not yet reported, not a lifetime total. Renaming the key would abandon the
// sum that players have pending.
constexpr const char* TotalRevenueKey = "ADTotalRevenue";
constexpr float ReportedRevenue = 0.01f; // US dollars
constexpr const char* CurrencyItemType = "Game";

double NewPlayerDay() {
    return App::Instance().Model.GetNewPlayerDay();
}
// The day count starts at 0, so day 1 already fails this test.
bool IsFirstDay() {
    return NewPlayerDay() <= 0;
}

std::vector<StaticParameter> RevenueParameters(double dollars) {
    return {{"value", dollars}, {"currency", "USD"}};
}

} // namespace

// Pads on the left: 42 gives three zeros and "00042". A number of six digits, such as 123456,
// comes back unpadded.
std::string StaticModule::StageNumToString(int num) {
    constexpr int Width = 5;
    const std::string text = std::to_string(num);
    const int digits = static_cast<int>(text.size()) - (num < 0 ? 1 : 0);
    // The floor of 0 matters for long numbers: a negative count would turn into a huge unsigned
    // length, and the string constructor would throw.
    return std::string(std::max(Width - digits, 0), '0') + text;
}

void StaticModule::BeginStage(int num) {
    IStaticDelegate::BeginStage(StageNumToString(num));
}
void StaticModule::FailedStage(int num, Word cause) {
    IStaticDelegate::FailedStage(StageNumToString(num), cause);
}
void StaticModule::CompletedStage(int num) {
    IStaticDelegate::CompletedStage(StageNumToString(num));
}

// The model's day counts from 0 and the event names from 1: day 0 sends Day1, day 1 sends Day2,
// day 2 sends Day3, and a later day sends nothing.
void StaticModule::CompletedStageNewPlayer(int num) {
    const double day = NewPlayerDay();
    if (day > 2) return;
    Send(day <= 0   ? "CompletedStageNewPlayerDay1"
         : day <= 1 ? "CompletedStageNewPlayerDay2"
                    : "CompletedStageNewPlayerDay3",
         "Level", StageNumToString(num));
}

void StaticModule::ADImpressionRevenue(double revenue, Word networkName, Word adFormat) {
    std::vector<StaticParameter> parameters = RevenueParameters(revenue);
    parameters.emplace_back("adNetwork", networkName);
    parameters.emplace_back("adFormat", adFormat);
    IStaticDelegate::LogEvent("Ad_Impression_Revenue", parameters);
    // The event above carries the full double; the running sum is kept as a float, as Storage
    // holds it.
    ADCheckTotalRevenue(static_cast<float>(revenue));
    Log::Info("ADImpressionRevenue revenue:{0:0.000000},networkName:{1},adFormat:{2}", revenue, networkName, adFormat);
}

// With 0.004 saved, an impression of 0.003 only saves 0.007. A further 0.006 makes 0.013, which is
// reported whole, and the saved sum returns to 0.
void StaticModule::ADCheckTotalRevenue(float revenue) {
    float total = Storage::Instance().GetFloat(TotalRevenueKey, 0) + revenue;
    Log::Info("ADCheckTotalRevenue totalRevenue:{0:0.000000},revenue:{1:0.000000}", total, revenue);
    // std::exchange hands the old sum to the event and leaves 0 in `total`, which the line below
    // then stores. Without the reset the same revenue would be reported again with the next
    // impression.
    if (total >= ReportedRevenue) ADTotalRevenue001(std::exchange(total, 0));
    Storage::Instance().SetFloat(TotalRevenueKey, total);
}

void StaticModule::ADTotalRevenue001(double revenue) {
    IStaticDelegate::LogEvent("Total_Ads_Revenue_001", RevenueParameters(revenue));
}

// Informs the sinks twice, by their own level call and by a named event. SetLevel makes the first
// call alone, for a level that should not count as an event.
void StaticModule::LevelUp(int level) {
    IStaticDelegate::LevelUp(level);
    Send("LevelUp", "level", level);
}

void StaticModule::SetLevel(int level) {
    IStaticDelegate::LevelUp(level);
}
void StaticModule::SetAccount(Word accountId) {
    IStaticDelegate::SetAccount(accountId);
}

// Sends two events: a common one with type, index and level together, and one whose name contains
// the type and which carries a single number.
void StaticModule::BuildingLevelUp(int buildingType, int index, int level) {
    const auto type = static_cast<BuildingType>(buildingType);
    // The numbers go through ToText because StaticParameter has no constructor that takes a plain
    // int without ambiguity.
    IStaticDelegate::LogEvent("BuildingLevelUp",
                              {{"buildingType", EnumName(type)}, {"index", ToText(index)}, {"level", ToText(level)}});
    const std::string name = Format("Building_{0}_LevelUp", type);
    // These kinds grow by number rather than by level.
    if (type == BuildingType::TYNBan || type == BuildingType::JBFYD)
        Send(name, "BuildingIndex", index);
    else
        Send(name, "BuildingLevel", level);
}

void StaticModule::NewPlayer() {
    Send("NewPlayer", "version", Product::Version);
}

void StaticModule::NewPlayerOpenApp(int count) {
    if (IsFirstDay()) Send("NewPlayerOpenApp", "count", count);
}

void StaticModule::NewPlayerBackHome(int stageID) {
    if (IsFirstDay()) Send("NewPlayerBackHome", "level", StageNumToString(stageID));
}

// A count of 0 passes as well as 1, so it does not matter whether the current opening has been
// counted yet.
void StaticModule::NewPlayerFirstOpenBackHome(int ABTestID, int openAPPCount) {
    if (IsFirstDay() && openAPPCount <= 1) Send("NewPlayerFirstOpenBackHome", "ABTestID", ABTestID);
}

// The test group serves as the parameter's name and the stage as its value: group 2 at stage 7
// sends "2" with "00007".
void StaticModule::NewPlayerFirstOpenBackHomeStage(int ABTestID, int openAPPCount, int stageID) {
    if (IsFirstDay() && openAPPCount <= 1)
        Send("NewPlayerFirstOpenBackHomeStage", ToText(ABTestID), StageNumToString(stageID));
}

void StaticModule::NewPlayerFirstDayStageBegin(int ABTestID, int stageID) {
    if (IsFirstDay()) Send("NewPlayerFirstDayStageBegin", ToText(ABTestID), StageNumToString(stageID));
}

void StaticModule::NewPlayerFirstDayStageComplete(int ABTestID, int stageID) {
    if (IsFirstDay()) Send("NewPlayerFirstDayStageComplete", ToText(ABTestID), StageNumToString(stageID));
}

void StaticModule::Send(Word name) {
    IStaticDelegate::LogEvent(name);
}
void StaticModule::Send(Word name, Word parameter, Word value) {
    IStaticDelegate::LogEvent(name, parameter, value);
}
// Picks the int overload of LogEvent, so the sinks receive a number rather than text.
void StaticModule::SendInt(Word name, Word parameter, int value) {
    IStaticDelegate::LogEvent(name, parameter, value);
}

// Only the presence of the key is tested; the stored 1 has no meaning of its own.
void StaticModule::SendOnce(Word key, Word name) {
    if (Storage::Instance().HasKey(key)) return;
    Storage::Instance().SetInt(key, 1);
    Send(name);
}

// The event tells where the currency came from but not how much; the amount goes only with
// SourceCurrency. The cast to float is exact up to 16,777,216.
void StaticModule::SendIncome(Word name, Word currency, int num, Word pos) {
    Send(name, "pos", pos);
    IStaticDelegate::SourceCurrency(currency, static_cast<float>(num), CurrencyItemType, pos);
}

// Mirrors SendIncome, with the purpose of the spending in place of the position, both as the
// event's value and as the sink's item id.
void StaticModule::SendSpending(Word name, Word currency, int num, UseCurrencyType type) {
    Send(name, "type", EnumName(type));
    IStaticDelegate::SinkCurrency(currency, static_cast<float>(num), CurrencyItemType, EnumName(type));
}

} // namespace kelp
