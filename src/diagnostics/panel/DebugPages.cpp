/*
 * Fills the tabs of the debug panel with buttons that act straight on the running game. Each
 * page's Draw hands a list of labels and effects to DrawCheats, which draws the buttons and runs
 * the effect of a pressed one. The longer effects are free functions that look up the systems they
 * need at the moment of the press. Filling the bag needs an active actor at home, and ending a
 * fight needs a stage in the main scene; without these the press changes nothing.
 */
#include "diagnostics/panel/DebugPages.h"

#include "core/ads/ADMudule.h"
#include "core/app/App.h"
#include "core/helpers/Layers.h"
#include "engine/debug/DebugGui.h"
#include "engine/device/CredentialStore.h"
#include "engine/device/SaveStore.h"
#include "engine/scene/Scene.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "fight/lives/SelectLevelDialog.h"
#include "fight/results/GameWinDialog.h"
#include "home/actor/ActorBagController.h"
#include "home/actor/BagSystem.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/GameActor.h"
#include "home/areas/MapAreaSystem.h"
#include "home/records/BuildingSystem.h"
#include "services/account/LocalUserData.h"
#include "services/ads/ADLoadingDialog.h"
#include "services/rating/RatingDialogs.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/WarningDialog.h"

namespace kelp {
namespace {

constexpr Vec2 ButtonSize{DebugGui::Fill, 38};
constexpr int AreaBeyondAll = 10;
constexpr int UnlockedMaxLevel = 3;
constexpr const char* AdPlacement = "test";

struct Cheat {
    const char* label;
    Action effect; // may be empty
};

void DrawCheats(DebugGui& gui, std::initializer_list<Cheat> cheats) {
    for (const Cheat& cheat : cheats)
        if (gui.Button(cheat.label, ButtonSize)) Invoke(cheat.effect);
}

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

void FillBag(GoodIDs goods) {
    const BuildActorManager* actors = BuildActorManager::Existing(); // only at home
    const GameActor* rover = actors ? actors->GetActiveActor() : nullptr;
    // Without an actor the loop is never entered. It ends only once CanAddResource turns false, so
    // each picked resource has to count against that limit.
    while (rover && GetSystem<BagSystem>().CanAddResource())
        rover->GetBag().PickResource(
            BuildingSystem::CreateResource(goods, actors->GetTransform(), Vec3(0), Vec3(0), 0));
}

// Ends a fight through the given member function, GameWin or GameFail, and passes it the rewards.
// The parameter blocks is the count for each of three goods, and money the count for both Money
// and Gem: the win button's 10 and 5 give 10 YeKe, 10 GangCai, 10 TaiKuai, 5 Money and 5 Gem.
void EndFight(void (GameFightSystem::*result)(const std::vector<RewardData>&, bool), int blocks, int money) {
    STGMain* stage = STGMain::Existing();
    if (!stage || Scene::Current().Name() != Scenes::MAIN) return;
    stage->UnloadFPS();
    const std::vector<RewardData> awards{{GoodIDs::YeKe, blocks},
                                         {GoodIDs::GangCai, blocks},
                                         {GoodIDs::TaiKuai, blocks},
                                         {GoodIDs::Money, money},
                                         {GoodIDs::Gem, money}};
    (GetSystem<GameFightSystem>().*result)(awards, true);
}

void UnlockAllBuildings() {
    GetSystem<MapAreaSystem>().Model->MapAreaNextUnlockID.SetValue(AreaBeyondAll);
    BuildingSystem& buildings = GetSystem<BuildingSystem>();
    for (const BuildingType type : EnumValues<BuildingType>()) {
        const BuildingData* first = buildings.GetBuildingData(type, 0);
        // Types without data at index 0 are passed over, and so are those whose levelMax is
        // already 1 or more, so this loop leaves their levels alone.
        if (!first || first->levelMax >= 1) continue;
        buildings.SetBuildingMaxLevel(type, UnlockedMaxLevel);
        buildings.BuildingLevelUp(type, 0, 1);
    }
}

void DeleteSave() {
    // The token is kept through the credential store and not through SaveStore, so it needs a step
    // of its own.
    CredentialStore::Current().Set(LocalUserData::TokenSaveID, "");
    SaveStore::Current().DeleteAll();
    SaveStore::Current().Seal(); // the running game still holds its progress, and would write it back
}

} // namespace

void DebugPlayer::Draw(DebugGui& gui) {
    // Each lambda fetches its wallet, system or dialog when its button is pressed, so drawing the
    // tab needs none of them.
    DrawCheats(gui, {
                        {"Add 100 虫族结晶", [] { Wallet().Gem.Add(100); }},
                        {"Add 1000 金币", [] { Wallet().Coin.Add(1000); }},
                        {"Add 1000 装备货币", [] { Wallet().ZhuangBeiMoney.Add(1000); }},
                        {"Add 10 体力", [] { GetSystem<JiJiaLifeSystem>().LifeCount.Add(10); }},
                        {"玩家背包加满 液氪", [] { FillBag(GoodIDs::YeKe); }},
                        {"玩家背包加满 钛块", [] { FillBag(GoodIDs::TaiKuai); }},
                        {"玩家背包加满 钢材", [] { FillBag(GoodIDs::GangCai); }},
                        {"战斗胜利进入建造界面", [] { EndFight(&GameFightSystem::GameWin, 10, 5); }},
                        {"战斗失败进入建造界面", [] { EndFight(&GameFightSystem::GameFail, 5, 2); }},
                        {"Unlock All Building", UnlockAllBuildings},
                        {"Show FailDialog"},
                        {"Show WinDialog", [] { GetDialog<GameWinDialog>().Show(); }},
                        {"Show ADLoadingDialog", [] { GetDialog<ADLoadingDialog>().Activate(); }},
                        {"Show Rating IOS", [] { GetDialog<RatingSimpleDialog>().Activate(); }},
                        {"Show Rating Android", [] { GetDialog<RatingStarDialog>().Activate(); }},
                        {"Show WarningDialog", [] { GetDialog<WarningDialog>().ShowAll({}); }},
                        {"Show Select Level Dialog", [] { GetDialog<SelectLevelDialog>().Show(); }},
                        {"Add Prop"},
                        {"Show Special Offer Way 1"},
                    });
}

void DebugAD::Draw(DebugGui& gui) {
    // The banner calls are passed as they are; the other two are wrapped to hand over the
    // placement.
    DrawCheats(gui, {
                        {"ShowBanner", ADMudule::ShowBanner},
                        {"HideBanner", ADMudule::HideBanner},
                        {"ShowInterstitial", [] { ADMudule::ShowInterstitialAds(AdPlacement); }},
                        {"ShowRewarded", [] { ADMudule::ShowRewardedAd(AdPlacement); }},
                    });
}

void DebugGoldenKey::Draw(DebugGui& gui) {
    DrawCheats(gui, {{"Delegate All SaveStore", DeleteSave}, {"Add 1000 Coin", [] { Wallet().Coin.Add(1000); }}});
}

void DebugLevel::Draw(DebugGui& gui) {
    DrawCheats(gui, {{"Pass Level"}, {"Fail Level"}, {"Last Level"}, {"Next Level"}});
}

} // namespace kelp
