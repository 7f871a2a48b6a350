/*
 * Gives the game one named operation per analytics event, so that callers never spell an event or
 * parameter name themselves. The inline operations pass fixed text to the private Send helpers,
 * which lead to IStaticDelegate and from there to the sinks; those that need a condition or a
 * calculation are defined in the source file. The class holds no data: what must be remembered
 * between calls lies in Storage. Numbers usually travel as text, and a few go through SendInt to
 * stay numbers.
 */
#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace kelp {

/// What a currency was spent on; reported by name.
KELP_ENUM(UseCurrencyType, TalentLevelUp, Build, BuyLife, Exchange, OpenChest, Relive);

/// The catalogue of analytics events: one operation each, which fixes the event's name and parameters.
/// The names, misspellings included, are what the dashboards know.
class StaticModule {
    using Word = const std::string&;

public:
    // Ends the saved keys of the game-flow events. Changing it makes those keys unknown to
    // existing installs, so their once-only events would be sent again.
    static constexpr const char* GameFlowKey = "StaticModule_GameFlowKey";

    /// Five digits with leading zeros, so that stages sort as text.
    static std::string StageNumToString(int num);

    // Game flow and screens
    static void GameFlow_LoadingCompleted() {
        // The key is the prefix joined to GameFlowKey, while the event goes out under the short
        // name.
        SendOnce(FlowKey("GameFlow_LoadingCompleted_"), "GameFlow_LoadingCompleted");
    }
    // May be called at every entry to the home scene, as App::EnterHome does; SendOnce lets only
    // the first one through.
    static void GameFlow_EnterHome() { SendOnce(FlowKey("GameFlow_EnterHome_"), "GameFlow_EnterHome"); }
    static void GameFlow_EnterGame() { SendOnce(FlowKey("GameFlow_EnterGame_"), "GameFlow_EnterGame"); }
    static void GameFlow_InitSuccess() { SendOnce(FlowKey("GameFlow_InitSuccess_"), FlowKey("GameFlow_InitSuccess_")); }
    static void UIPoint_Home_Enter() { Send("UIPoint_Home_Enter"); }
    static void UIPoint_Home_Exit() { Send("UIPoint_Home_Exit"); }
    // The dialog's name becomes part of the event's name, so each dialog has its own event: "Shop"
    // gives "UIPoint_Shop_Enter". Renaming a dialog therefore starts a new event.
    static void UIPoint_Dialog_Enter(Word dialogName) { Send("UIPoint_" + dialogName + "_Enter"); }
    static void UIPoint_Dialog_Exit(Word dialogName) { Send("UIPoint_" + dialogName + "_Exit"); }
    static void BeginTutorial() { Send("Tutorial_Begin"); }
    static void FinishTutorial() { Send("Tutorial_Finish"); }
    // The argument is the whole event name, and no parameter goes with it.
    static void ABTestPlayer(Word ABTestType) { Send(ABTestType); }

    // Stages and lives
    static void BeginStage(int num);
    // The cause reaches the sinks as given, while the number is padded by StageNumToString.
    static void FailedStage(int num, Word cause);
    static void CompletedStage(int num);
    /// Sent on the player's first three days only.
    static void CompletedStageNewPlayer(int num);
    static void CompletedStageGreater10() { Send("CompletedStageGreater10"); }
    static void CompletedStageGreater5() { Send("CompletedStageGreater5"); }
    // The padded stage is the parameter's name, not its value: stage 12 finished with 3 steps left
    // sends "00012" with "3". The next two events are built the same way.
    static void CompletedStageRemainStep(int num, int remainStep) {
        Send("CompletedStageRemainStep", StageNumToString(num), remainStep);
    }
    static void CompletedStageRemainLife(int num, int remainLife) {
        Send("CompletedStageRemainLife", StageNumToString(num), remainLife);
    }
    static void CompletedStageFailCount(int num, int failCount) {
        Send("CompletedStageFailCount", StageNumToString(num), failCount);
    }
    // Goes through SendInt, so the sinks get the star count as a number, unlike the counts above,
    // which arrive as text.
    static void CompletedStageGetStarCount(int starCount) { SendInt("CompletedStageGetStarCount", "star", starCount); }
    // Stage ids are padded wherever they are reported, so the same stage reads alike in all these
    // events.
    static void LifeNo(int stageID) { Send("Life_No", "level", StageNumToString(stageID)); }
    static void UsePropStage(int stageID) { Send("UsePropStage", "level", StageNumToString(stageID)); }
    // Also stays a number on its way to the sinks.
    static void LifeUse(int value) { SendInt("Life_Use", "value", value); }
    static void LifeBuyByDiamond() { Send("Life_Buy_By_Diamond"); }
    static void LifeBuyByAD() { Send("Life_Buy_By_AD"); }
    static void UseProp(Word id) { Send("UseProp", "id", id); }
    // Here too the stage is the parameter's name, and the place of purchase is its value.
    static void InAppPurchaseStageInfo(int stageID, Word pos) {
        Send("IAP_Successs_Stage_Info", StageNumToString(stageID), pos);
    }

    // Ads and revenue
    static void RewardTriger(Word pos) { Send("AD_Reward_Triger", "pos", pos); }
    // Triggering and watching are separate events with the same "pos" parameter, so the two can be
    // compared place by place.
    static void WatchRewardAds(Word pos) { Send("AD_Reward_Watch", "pos", pos); }
    static void ADInsertitialTriger(Word pos) { Send("AD_Insertitial_Triger", "pos", pos); }
    static void WatchInsertitialAds(Word pos) { Send("AD_Insertitial_Watch", "pos", pos); }
    // The step is part of the event's name, so a further step needs an operation of its own.
    static void ADInsertitialTrigerBegin1(Word pos) { Send("AD_Insertitial_Triger_Begin_1", "pos", pos); }
    static void ADInsertitialTrigerBegin2(Word pos) { Send("AD_Insertitial_Triger_Begin_2", "pos", pos); }
    static void ADInsertitialNo() { Send("AD_Insertitial_No"); }
    // The loading events carry no position; only the trigger and watch events say where an ad was
    // asked for.
    static void RewardLoading() { Send("AD_Reward_Loading"); }
    static void RewardLoadingYes() { Send("AD_Reward_Loading_Yes"); }
    static void RewardLoadingNo() { Send("AD_Reward_Loading_No"); }
    static void RewardLoadingReplace() { Send("AD_Reward_Loading_Replace"); }
    static void RewardCompleted() { Send("AD_Reward_Completed"); }
    static void RewardCancel() { Send("AD_Reward_Cancel"); }
    /// Revenue is in US dollars.
    static void ADImpressionRevenue(double revenue, Word networkName, Word adFormat);
    /// Adds to the saved sum of unreported revenue, and reports the sum once it reaches a cent.
    static void ADCheckTotalRevenue(float revenue);
    // Called by ADCheckTotalRevenue with the whole sum gathered so far. It only sends: calling it
    // directly leaves the saved sum as it is.
    static void ADTotalRevenue001(double revenue);
    // These four count nothing themselves. GameStatic::WatchADPlus keeps the lifetime count and
    // calls the one that matches it, so a new milestone needs both an operation here and a case
    // there.
    static void WatchAd1() { Send("WatchAd1"); }
    static void WatchAd5() { Send("WatchAd5"); }
    static void WatchAd10() { Send("WatchAd10"); }
    static void WatchAd20() { Send("WatchAd20"); }
    static void PurchaseRemoveAD() { Send("PurchaseRemoveAD"); }

    // Purchases, shop and offers
    static void OpenInAppPurchaseUI() { Send("IAP_OpenUI"); }
    // Records the press only; a finished purchase is reported by InAppPurchaseSuccess.
    static void ClickInAppPurchaseButton(Word pos) { Send("IAP_ClickButton", "pos", pos); }
    static void InAppPurchaseSuccess(Word pos) { Send("IAP_Successs", "pos", pos); }
    // A separate event, so free items do not add to the count of purchases under "IAP_Successs".
    static void InAppPurchaseFreeItemSuccess(Word pos) { Send("IAP_Successs_Free_Item", "pos", pos); }
    static void ShopShow() { Send("ShopShow"); }
    // An int as third argument selects the Send overload that turns it into text.
    static void ShopOpenChest(int id) { Send("ShopOpenChest", "id", id); }
    // The event's text differs from the operation's name in this and the next two, so look for
    // "FirstPayRewad" and "SecondPayRewad" when tracing them in reports.
    static void FirstPayRewardShow() { Send("FirstPayRewadShow"); }
    static void FirstPayRewardClaim() { Send("FirstPayRewadClaim"); }
    static void SecondPayRewardClaim() { Send("SecondPayRewadClaim"); }
    static void LuckyChestShow() { Send("LuckyChestShow"); }
    static void LuckyChestGetFreeReward() { Send("LuckyChestGetFreeReward"); }
    static void LuckyChestGetRewardByAD() { Send("LuckyChestGetRewardByAD"); }
    static void OpenStarChest() { Send("OpenStarChest"); }
    static void OpenLevelChest() { Send("OpenLevelChest"); }
    static void OpenHalloweenChest() { Send("OpenHalloweenChest"); }
    static void GameSkinOpenUI() { Send("GameSkinOpenUI"); }
    static void GameSkinFreeOpenUI() { Send("GameSkinFreeOpenUI"); }
    static void GameSkinFreeClaim() { Send("GameSkinFreeClaim"); }
    // The parameter is "ID" in capitals for skins and backgrounds but "id" for most other items.
    // Parameter names are part of the reported data, so evening them out would split the series.
    static void GameSkinBuy(int id) { Send("GameSkinBuy", "ID", id); }
    static void GameSkinUse(int id) { Send("GameSkinUse", "ID", id); }
    static void ShowUnlockBG(int id) { Send("Unlock_BG", "ID", id); }

    // Currencies
    static void GetCoin(int num, Word pos) { SendIncome("Coin_Get_Pos", "Coin", num, pos); }
    static void GetGem(int num, Word pos) { SendIncome("Gem_Get_Pos", "Gem", num, pos); }
    static void GetDiamond(int num, Word pos) { SendIncome("Diamond_Get_Pos", "Diamond", num, pos); }
    // Spending takes an enum rather than free text, and the enumerator's name is what gets
    // reported. Renaming a UseCurrencyType value therefore changes the data.
    static void UseCoin(int num, UseCurrencyType type) { SendSpending("Coin_Use", "Coin", num, type); }
    static void UseGem(int num, UseCurrencyType type) { SendSpending("Gem_Use", "Gem", num, type); }
    static void UseDiamond(int num, UseCurrencyType type) { SendSpending("Diamond_Use", "Diamond", num, type); }

    // Player, progress and features
    static void LevelUp(int level);
    // Passes the level to the sinks without the "LevelUp" event that LevelUp adds.
    static void SetLevel(int level);
    // Passes the id on unchanged, with no event beside it.
    static void SetAccount(Word accountId);
    /// `buildingType` is the number of a BuildingType.
    static void BuildingLevelUp(int buildingType, int index, int level);
    // Reports which technology rose, not the level it reached; the talent and equipment events
    // below do the same.
    static void TechLevelUp(int id) { Send("TechLevelUp", "techID", id); }
    static void TalentLevelUp(int id) { Send("TalentLevelUp", "id", id); }
    static void FlyShopShow() { Send("FlyShopShow"); }
    // The count comes as text from the caller, so no conversion takes place here.
    static void FlyShopClaim(Word count) { Send("FlyShopClaim", "count", count); }
    static void EquipShow() { Send("EquipShow"); }
    static void EquipMergeShow() { Send("EquipMergeShow"); }
    // The equipment events share the "id" parameter, so one item can be followed from getting it
    // to merging it.
    static void EquipGet(int id) { Send("EquipGet", "id", id); }
    static void EquipLevelUp(int id) { Send("EquipLevelUp", "id", id); }
    static void EquipReset(int id) { Send("EquipReset", "id", id); }
    static void EquipMerge(int id) { Send("EquipMerge", "id", id); }
    static void TaskOpen() { Send("TaskOpen"); }
    static void TaskNewPlayerShowDialog() { Send("TaskNewPlayerShowDialog"); }
    // Task ids are ints here and are sent as text; the new-player tasks below already have text
    // ids.
    static void TaskGetDailyReward(int id) { Send("TaskGetDailyReward", "id", id); }
    static void TaskGetWeeklyReward(int id) { Send("TaskGetWeeklyReward", "id", id); }
    static void TaskGetAchievementReward(int id) { Send("TaskGetAchievementReward", "id", id); }
    static void TaskGetAchievementTaskReward(int id) { Send("TaskGetAchievementTaskReward", "id", id); }
    static void TaskNewPlayerFinish(Word id) { Send("TaskNewPlayerFinish", "id", id); }
    static void TaskNewPlayerClaim(Word id) { Send("TaskNewPlayerClaim", "id", id); }
    static void CheckInShow() { Send("CheckInShow"); }
    // The day is the parameter's value; the 7 belongs to the event's name and stays the same for
    // each day.
    static void CheckInClaimDay7(int day) { Send("CheckInClaimDay7", "value", day); }
    static void CheckInOpenChest(int day) { Send("CheckInOpenChest", "value", day); }
    static void CheckInDaySum(int sum) { Send("CheckInDaySum", "value", sum); }

    // New players; all but the first are sent on the first day only
    static void NewPlayer();
    // The day test lies inside these operations, so callers need not check it; after the first day
    // the call does nothing.
    static void NewPlayerOpenApp(int count);
    static void NewPlayerBackHome(int stageID);
    // Also requires that the app has been opened no more than once, so a second opening on the
    // first day sends nothing.
    static void NewPlayerFirstOpenBackHome(int ABTestID, int openAPPCount);
    static void NewPlayerFirstOpenBackHomeStage(int ABTestID, int openAPPCount, int stageID);
    // The test group is the parameter's name and the padded stage its value, as in the completion
    // event below, so starts and completions can be matched.
    static void NewPlayerFirstDayStageBegin(int ABTestID, int stageID);
    static void NewPlayerFirstDayStageComplete(int ABTestID, int stageID);

    // Lifecycle and services
    static void LoginSecondDay() { SendOnce("LoginSecondDay_StaticModule", "LoginSecondDay"); }
    static void LoginThirdDay() { SendOnce("LoginThirdDay_StaticModule", "LoginThirdDay"); }
    static void LoginSevenDay() { SendOnce("LoginSevenDay_StaticModule", "LoginSevenDay"); }
    // Only switching off has an event; switching back on is not reported by these three.
    static void SwitchMusicOff() { Send("MusicOff"); }
    static void SwitchSoundOff() { Send("SoundOff"); }
    static void SwitchVibrateOff() { Send("VibrateOff"); }
    static void RemoteNotificationReceive() { Send("RemoteNotification_Receive"); }
    static void LocalNofificationScheduled() { Send("LocalNofification_Scheduled"); }
    static void LocalNofificationCancel() { Send("LocalNofification_Cancel"); }
    static void LocalNofificationInvokeApp() { Send("LocalNofification_InvokeApp"); }
    // The three attribution events forward text from the caller unaltered, each under a parameter
    // name of its own.
    static void AttributionInstallStatus(Word status) { Send("Attribution_Install_Type", "status", status); }
    static void AttributionMediaSource(Word mediaSource) {
        Send("Attribution_Media_Source", "media_source", mediaSource);
    }
    static void AttributionPlayerType(Word type) { Send("Attribution_Player_Type", "type", type); }
    static void ShareSuccess() { Send("ShareSuccess"); }
    static void ShareClick() { Send("ShareClick"); }
    static void Rating_Popup() { Send("Rating_Popup"); }
    static void Rating_Cancle() { Send("Rating_Cancle"); }
    static void Click_EmailFeedback() { Send("Click_EmailFeedback"); }
    static void Rating_GoToGP() { Send("Rating_GoToGP"); }
    static void Rating_GoToAppStore() { Send("Rating_GoToAppStore"); }
    // Sent as "Rating_RatingStarUnder4", which a search for the operation's name does not find.
    static void Rating_StarUnder4() { Send("Rating_RatingStarUnder4"); }
    static void RemoteSuccessUsedDefaultTheme() { Send("RemoteSuccessUsedDefaultTheme"); }
    static void BindSocial() { Send("BindSocial"); }

private:
    // The helpers are private, so a new event has to be added as an operation of this class and
    // its name stays in one place.
    static void Send(Word name);
    static void Send(Word name, Word parameter, Word value);
    /// The number goes as text, as nearly all do.
    static void Send(Word name, Word parameter, int value) { Send(name, parameter, std::to_string(value)); }
    // Has a name of its own because Send with an int already means sending it as text.
    static void SendInt(Word name, Word parameter, int value);
    /// Once per install: `key` is saved when the event has gone.
    static void SendOnce(Word key, Word name);
    // `pos` serves both as the event's parameter and as the item id given to the currency call.
    static void SendIncome(Word name, Word currency, int num, Word pos);
    static void SendSpending(Word name, Word currency, int num, UseCurrencyType type);
    // Returns a new string by value. Passed straight to SendOnce it lives until that call ends,
    // which is long enough for the reference taken there.
    static std::string FlowKey(Word prefix) { return prefix + GameFlowKey; }
};

} // namespace kelp
