/*
 * Sells lives for a fixed price in diamonds or for a watched ad. Show writes the amounts and hides
 * the ad button when the day's ads are used up, and only then opens the dialog. Either purchase
 * has JiJiaLifeSystem add the lives, closes the dialog and reports itself to the statistics.
 */
#include "fight/lives/BuyLifeDialog.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "fight/lives/JiJiaLifeConfig.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "meta/shop/screens/ShopDialog.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(BuyLifeDialog);

void BuyLifeDialog::Show() {
    RefreshUI();
    Activate();
}

void BuyLifeDialog::OnEnable() {
    WhileActive(btnBuyByDiamond->OnClick, [this] { ClickBuyLifeByDiamond(); });
    WhileActive(btnBuyByAD->OnClick, [this] { ClickBuyLifeByAD(); });
}

void BuyLifeDialog::RefreshUI() {
    const auto& lives = GetSystem<JiJiaLifeSystem>();
    btnBuyByAD->Object().SetActive(lives.CanGetLifeByAD());
    textADRemain->SetText(
        Format("{0}{1}", LocalizationManager::GetTextByTag("buy_life_remain"), lives.GetLifeByADRemainCount()));
    textDiamondLife->SetText(Format("x{0}", lives.GetLifeData().getLifeCost100Diamond));
    textADLife->SetText(Format("x{0}", lives.GetLifeData().getLifeByAD));
}

void BuyLifeDialog::ClickBuyLifeByDiamond() {
    PersistenceData<int>& diamonds = App::Instance().CurrencyModel.Diamond;
    // Too few diamonds lead to the shop, with nothing taken and this dialog left open. Exactly 100
    // are enough, as only a smaller balance is turned away.
    if (diamonds.Value() < DiamondPrice) return GetDialog<ShopDialog>().Show();
    diamonds.Add(-DiamondPrice);
    GetSystem<JiJiaLifeSystem>().HandleGetLifeByDiamond();
    StaticModule::LifeBuyByDiamond();
    DeactivateDirectly();
    StaticModule::UseDiamond(DiamondPrice, UseCurrencyType::BuyLife);
    GetSystem<TaskSystem>().AddCostDiamondCount(DiamondPrice);
}

void BuyLifeDialog::ClickBuyLifeByAD() {
    // A watched ad pays even if this screen has gone meanwhile.
    ADMudule::ShowRewardedAd(EnumName(RewardPos::BuyLife), [screen = Ref<BuyLifeDialog>(this)](bool watched) {
        // An ad that was not watched uses up none of the day's ads, since only HandleGetLifeByAD
        // raises that count.
        if (!watched) return;
        GetSystem<JiJiaLifeSystem>().HandleGetLifeByAD();
        if (screen) screen->DeactivateDirectly();
        StaticModule::LifeBuyByAD();
    });
}

} // namespace kelp
