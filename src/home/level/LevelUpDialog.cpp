/*
 * Offers and pays level rewards one level at a time. LevelUpChecker compares the last claimed
 * level with the player's level and opens the dialog for the next one. Claiming pays the rewards
 * and runs the checker's callback, which records the claim and checks again until the two levels
 * meet.
 */
#include "home/level/LevelUpDialog.h"

#include "core/audio/AudioClipHelper.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/helpers/Utils.h"
#include "core/save/SavedRange.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/results/AwardItem.h"
#include "home/level/LevelUpDataConfig.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/startup/BuildingGameManager.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_COMPONENT(LevelUpDialog);
KELP_COMPONENT(LevelUpChecker);

void LevelUpDialog::AwakeHandle() {
    // FillAwards destroys the row's active children, so the template has to be inactive to survive
    // it.
    awardItemTpl->Object().SetActive(false);
}

void LevelUpDialog::OnEnable() {
    WhileActive(claimButton->OnClick, [this] { OnClaimClicked(); });
}

void LevelUpDialog::Show(int level, Action onClaimed) {
    if (IsHiding()) DeactivateDirectly(); // the level before has only just been claimed
    afterClaim = std::move(onClaimed);
    ActivateUnasked(); // as the level rises, often while the rover is being driven
    AudioClipHelper::Instance().PlayPlayerLevelUpClip();
    FillAwards(level);
    levelText->SetText(std::to_string(level));
}

void LevelUpDialog::FillAwards(int level) {
    Transform& row = *awardItemTpl->GetTransform().Parent();
    Utils::DestroyActiveChildren(row);
    LevelUpDataConfig::Instance().TryGetAwards(level, gameAwards);
    for (const RewardData& award : gameAwards) {
        AwardItem& cell = Instantiate(*awardItemTpl, &row);
        // A copy starts inactive like its template.
        cell.Object().SetActive(true);
        cell.Initialize(award);
        cell.SetBackImage(award.Goods() != GoodIDs::Diamond);
    }
}

void LevelUpDialog::OnClaimClicked() {
    // Taking the list out first leaves it empty, so a second click while the dialog closes pays
    // nothing.
    for (const RewardData& award : std::exchange(gameAwards, {}))
        RewardClaimHandle::ClaimReward(award, GetRewardWay::Other, false, false);
    Deactivate();
    // The callback may call Show for the next level, which sets a new afterClaim. Clearing the old
    // one beforehand keeps the new one intact, and closing first lets Show find the dialog hiding.
    Invoke(std::exchange(afterClaim, nullptr));
}

void LevelUpChecker::OnWake() {
    lastLevel.Open(PlayerLevelSystem::LastRewardedLevelKey, 1);
    KeepWithin(lastLevel, 1);
}

void LevelUpChecker::OnEnable() {
    WhileActive(GetSystem<PlayerLevelSystem>().IsLevelUp.OnValueChange, [this] { Checking(); });
}

// A claim that nobody records could be made twice. The next checker offers the level again.
void LevelUpChecker::OnDisable() {
    if (openDialog && DialogManager::IsInited()) openDialog->DeactivateDirectly();
    openDialog = nullptr;
}

Routine LevelUpChecker::CheckAfterReveal() {
    const Ref<BuildingGameManager> home = BuildingGameManager::Existing();
    while (home && home->IsRevealingArea()) co_yield Wait::Frame();
    Checking();
}

void LevelUpChecker::Checking() {
    // With level 2 claimed and the player at 4, this offers 3, and after that claim 4. An open
    // dialog blocks a second offer.
    if (openDialog || lastLevel.Value() >= GetSystem<PlayerLevelSystem>().PlayerLevel.Value()) return;
    openDialog = GetDialog<LevelUpDialog>();
    openDialog->Show(lastLevel.Value() + 1, IfAlive(this, [this] {
                         // The count must rise before the next check, or the same level would be
                         // offered again; openDialog must be null, or that check would return at
                         // once.
                         lastLevel.Add(1);
                         openDialog = nullptr;
                         Checking();
                     }));
}

} // namespace kelp
