#include "fight/results/GameWinDialog.h"

#include <utility>

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/results/AwardItem.h"

namespace kelp {

KELP_COMPONENT(GameWinDialog);

void GameWinDialog::Show() {
    PersistenceData<int>& level = App::Instance().Model.GetCurrentLevel();
    StaticModule::CompletedStage(level.Value());
    StaticModule::CompletedStageNewPlayer(level.Value());
    ActivateUnasked(); // as the last wave falls, under a finger that steers
    AudioClipHelper::Instance().PlayVictory();
    RecordFight(true);
    FreshAwardsUI(*adsButton);
    levelsRaised = false;
}

void GameWinDialog::OnEnable() {
    GameResultDialog::OnEnable();
    WhileActive(adsButton->OnClick, [this] { OnAdsClicked(); });
    WhileActive(continueButton->OnClick, [this] { OnContiuneClicked(); });
}

// The levels move on together with the awards, not when the screen opens: a game closed on this screen plays the
// same level again instead of losing its awards and skipping a burrow's reward.
void GameWinDialog::HandOver(const std::vector<RewardData>& awards) {
    if (!std::exchange(levelsRaised, true)) {
        PersistenceData<int>& level = App::Instance().Model.GetCurrentLevel();
        PersistenceData<int>& unlocked = App::Instance().Model.GetUnlockLevel();
        if (level.Value() == unlocked.Value()) unlocked.Add(1);
        level.Add(1);
    }
    GetSystem<GameFightSystem>().GameWin(awards, false);
}

} // namespace kelp
