/*
 * Ends a lost stage: it settles the time record, counts the defeat and has the base class list the
 * awards. Both of its own buttons leave through the base class, which calls HandOver to pass the
 * awards on as a failed game.
 */
#include "fight/results/GameFailDialog.h"

#include "core/audio/AudioClipHelper.h"
#include "core/time/DataFormater.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/results/AwardItem.h"
#include "shooter/stage/STGMain.h"
#include "ui/toggles/Swap.h"

namespace kelp {

KELP_COMPONENT(GameFailDialog);

void GameFailDialog::Show() {
    ActivateUnasked(); // mostly as the mecha falls, or as the offer to relive runs out
    AudioClipHelper::Instance().PlayFail();
    UpdateTimeRecord();
    RecordFight(false);
    FreshAwardsUI(*relifeAdsButton);
}

void GameFailDialog::UpdateTimeRecord() {
    PersistenceData<int>& record = GameManager::Instance().currentLevelTimeRecord;
    const int seconds = STGMain::Instance().playedTime.Value();
    // Only a longer time counts: 90 seconds against a record of 90 is not a new one.
    const bool isNewRecord = record.Value() < seconds;
    if (isNewRecord) record.SetValue(seconds);
    newRecordSwapImage->Set(isNewRecord, true);
    // Read after the update, so 95 seconds against a record of 90 show 95, while 80 still show 90.
    newRecordText->SetText(DataFormater::ToTimeString(record.Value()));
}

void GameFailDialog::OnEnable() {
    GameResultDialog::OnEnable();
    WhileActive(relifeAdsButton->OnClick, [this] { OnRelifeAdsClicked(); });
    WhileActive(dropGameButton->OnClick, [this] { OnDropGameClicked(); });
}

void GameFailDialog::HandOver(const std::vector<RewardData>& awards) {
    GetSystem<GameFightSystem>().GameFail(awards, false);
}

} // namespace kelp
