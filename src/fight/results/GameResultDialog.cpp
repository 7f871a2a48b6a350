/*
 * Lists a stage's awards and hands them over as the player leaves. FreshAwardsUI has to run first:
 * it fills gameAwards and works out moreRewardData, the extra coins for an ad. Leave then passes
 * gameAwards to HandOver, which each kind of result screen defines for itself. LeaveWithMoreCoins
 * adds the extra coins before it does the same.
 */
#include "fight/results/GameResultDialog.h"

#include "core/helpers/Utils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "fight/equipment/EquipDropDataConfig.h"
#include "fight/results/AwardItem.h"
#include "fight/results/InGameStaticsDialog.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/stage/InGameStatistics.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

namespace {

constexpr double MoreCoinsRate = 0.3; // of the stage's coins

} // namespace

void GameResultDialog::AwakeHandle() {
    // An inactive template is not seen as a row, and DestroyActiveChildren passes over it.
    awardItemTpl->Object().SetActive(false);
}

void GameResultDialog::OnEnable() {
    StageDialog::OnEnable();
    WhileActive(staticButton->OnClick, OnStaticClicked);
}

void GameResultDialog::RecordFight(bool isWin) {
    InGameStatistics& statistics = InGameStatistics::Instance();
    statistics.playedTime.SetValue(STGMain::Instance().playedTime.Value());
    statistics.isGameWin.SetValue(isWin);
    (isWin ? statistics.totalWinTimes : statistics.totalFailTimes).Add(1);
}

void GameResultDialog::CountingAwards() {
    STGMain& stage = STGMain::Instance();
    gameAwards = stage.GetGameAwards(false);
    // Comes before the dropped equipment is added, so those pieces, whose Count is a quality, take
    // no part in the combining.
    Utils::CombineAwards(gameAwards);
    EquipDropDataConfig::Instance().AddDropedEquipsWithCheck(stage.playedTime.Value(), gameAwards);
    for (RewardData& award : gameAwards) {
        if (award.Goods() != GoodIDs::Money) continue;
        award.Count += ESkillUtils::StartingE41S5(award.Count);
        // Works on the count that the line above has already raised. If each bonus were a tenth,
        // 100 coins would become 110 and then 121.
        award.Count += ESkillUtils::StartingE43S5(award.Count);
    }
}

void GameResultDialog::FreshAwardsUI(Button& adButton) {
    CountingAwards();
    Transform& row = *awardItemTpl->GetTransform().Parent();
    // Clears the rows of an earlier opening, which would otherwise stand beside the new ones.
    Utils::DestroyActiveChildren(row);
    int coins = 0;
    for (const RewardData& award : gameAwards) {
        AwardItem& item = Instantiate(*awardItemTpl, &row);
        item.Object().SetActive(true);
        item.Initialize(award);
        if (award.Goods() == GoodIDs::Money) coins += award.Count;
    }
    noAwardsObject->SetActive(gameAwards.empty());
    moreRewardData = CreateEmptyRewardData(GoodIDs::Money);
    // 250 coins offer 75 more. A single coin gives 0.3, which rounds to 0 and locks the ad button.
    moreRewardData.Count = RoundToInt(coins * MoreCoinsRate);
    moreCoinsText->SetText(Format("+{0}", moreRewardData.Count));
    adButton.SetInteractable(moreRewardData.Count > 0);
}

void GameResultDialog::Leave() {
    oriGameState = GameState::BeReady;
    STGMain::Instance().UnloadFPS();
    // The awards are this dialog's own list, so they are still there after the stage is unloaded.
    HandOver(gameAwards);
    Deactivate();
}

void GameResultDialog::LeaveWithMoreCoins(RewardPos pos) {
    WatchAd(pos, [this](bool success) {
        // Without a reward the screen stays as it is, and the player can still leave with the
        // plain awards.
        if (!success) return;
        gameAwards.push_back(moreRewardData);
        Leave();
    });
}

void GameResultDialog::OnStaticClicked() {
    GetDialog<InGameStaticsDialog>().Show();
}

} // namespace kelp
