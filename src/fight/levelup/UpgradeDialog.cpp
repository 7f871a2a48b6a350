/*
 * Queues level-ups and turns them, one at a time, into a hand of ability cards. UpgradeQueue holds
 * the count and tries every frame to open the dialog; while that is open, the dialog works through
 * the count itself. A tapped card reports to ProcessFirstChoosed, and ConfirmSkillsChoose then
 * applies the chosen cards and either deals the next hand or closes. Redraws, paid with an ad or
 * coins, replace the hand without using up a level-up.
 */
#include "fight/levelup/UpgradeDialog.h"

#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "core/helpers/Utils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/display/ShootMainUI.h"
#include "fight/levelup/UpgradeItem.h"
#include "fight/levelup/WeaponTipsDialog.h"
#include "meta/shop/screens/ShopDialog.h"
#include "shooter/abilities/AbilityDataConfig.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/STGUtils.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(UpgradeQueue);
KELP_COMPONENT(UpgradeDialog);

namespace {

constexpr int CardsPerOffer = 3;

} // namespace

void STGUtils::ShowUpgradeDialogWithCheck() {
    UpgradeQueue::Instance().Add();
}

void UpgradeQueue::Add() {
    ++chooseCount;
    // If the offer cannot be made now, the count keeps it and OnFrame tries again.
    OfferIfPlaying();
}

void UpgradeQueue::OfferIfPlaying() const {
    if (chooseCount <= 0 || !GameManager::Instance().IsPlaying()) return;
    if (DialogManager::Instance().IsActive<UpgradeDialog>()) return;
    STGMain::Instance().ClearMoveStates();
    GetDialog<UpgradeDialog>().Show();
}

void UpgradeDialog::AwakeHandle() {
    // The template stays inactive so that it is not seen, and so that DestroyActiveChildren spares
    // it when a hand is cleared.
    UpgradeItemTpl->Object().SetActive(false);
}

void UpgradeDialog::OnEnable() {
    StageDialog::OnEnable();
    WhileActive(freshButton->OnClick, [this] { OnFreshClicked(); });
    WhileActive(coinButton->OnClick, [this] { OnCoinFreshClicked(); });
    WhileActive(weaponButton->OnClick, OnWeaponTipsClicked);
}

void UpgradeDialog::Show() {
    AudioClipHelper::Instance().PlaySkillUpgrade();
    ActivateUnasked(); // in the middle of a fight, under a finger that steers
    // Comes after the activation, because Fresh may find no ability to offer and close the dialog
    // again.
    Fresh();
}

void UpgradeDialog::Fresh() {
    // The limit on redraws holds for each level-up, so the count starts again with every new
    // offer.
    skillFreshedTimes = 0;
    coinCostText->SetText(std::to_string(freshCoinCost));
    // The redraw buttons stay hidden until the level tutorial is finished.
    freshRoot->SetActive(GameManager::HasFinishLevelTutor());
    FreshSkillList();
    ShootMainUI::Instance().FinishingExpPickUpTutor();
}

void UpgradeDialog::FreshSkillList() {
    Transform& hand = *UpgradeItemTpl->GetTransform().Parent();
    upgradeItems.clear();
    Utils::DestroyActiveChildren(hand);
    levelText->SetText(
        LocalizationManager::GetTextByTag("upper_level", STGMain::Instance().currentPlayer->currentLevel.Value()));
    for (AbilityData* ability : AbilityDataConfig::Instance().GetAbilityGroup().GetAbilitiesRandom(CardsPerOffer)) {
        UpgradeItem& card = Instantiate(*UpgradeItemTpl, &hand);
        card.Object().SetActive(true);
        card.Initialize(*this, *ability);
        upgradeItems.emplace_back(&card);
    }
    if (!upgradeItems.empty()) return;
    // Nothing is left to learn, for this level-up or those behind it.
    UpgradeQueue::Instance().chooseCount = 0;
    DeactivateDirectly();
}

void UpgradeDialog::ProcessFirstChoosed() {
    AudioClipHelper::Instance().PlaySkillSelect();
    freshRoot->SetActive(false);
    for (const Ref<UpgradeItem>& card : upgradeItems) card->ProcessFirstChoosed();
    // With a single choice the tap settles the offer at once. With several, the dialog waits for
    // OnConfirmClicked, so that more cards can be unlocked first.
    if (!Constant::IsOpenMultipleSkills) ConfirmSkillsChoose();
}

void UpgradeDialog::ConfirmSkillsChoose() {
    // A reference, so the queue's own count goes down. With two level-ups waiting, it drops to 1
    // and a fresh hand is dealt; the next confirmation brings it to 0 and closes the dialog.
    int& chooseCount = UpgradeQueue::Instance().chooseCount;
    --chooseCount;
    Player& mecha = *STGMain::Instance().currentPlayer;
    for (const Ref<UpgradeItem>& card : upgradeItems) {
        if (!card->HasChoosed()) continue;
        mecha.OnUpgrade(*card->GetAbilityData());
        // The level rises once for each card taken, so an offer with two chosen cards raises it by
        // two.
        mecha.currentLevel.Add(1);
        ShootMainUI::Instance().UpdateAbility(*card->GetAbilityData());
    }
    if (chooseCount > 0)
        Fresh();
    else
        Deactivate();
}

void UpgradeDialog::StartFreshSkills() {
    ++skillFreshedTimes;
    FreshSkillList();
    // The count has already gone up, so the buttons vanish together with the last redraw allowed.
    freshRoot->SetActive(skillFreshedTimes < Constant::MaxSkillFreshTimes);
}

void UpgradeDialog::OnFreshClicked() {
    WatchAd(RewardPos::FreshSkills, [this](bool success) {
        // The limit is checked again when the ad ends, since the count may have changed since the
        // tap.
        if (success && skillFreshedTimes < Constant::MaxSkillFreshTimes) StartFreshSkills();
    });
}

void UpgradeDialog::OnCoinFreshClicked() {
    PersistenceData<int>& coins = App::Instance().CurrencyModel.Coin;
    // Too few coins open the shop instead, and neither coins nor a redraw are used.
    if (coins.Value() < freshCoinCost) return GetDialog<ShopDialog>().Show();
    coins.Add(-freshCoinCost);
    StartFreshSkills();
}

void UpgradeDialog::OnWeaponTipsClicked() {
    GetDialog<WeaponTipsDialog>().Show();
}

} // namespace kelp
