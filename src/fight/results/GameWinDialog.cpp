#include "fight/results/GameWinDialog.h"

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
    Activate();
    AudioClipHelper::Instance().PlayVictory();
    RecordFight(true);
    FreshAwardsUI(); // while the level is still the one just played

    PersistenceData<int>& unlocked = App::Instance().Model.GetUnlockLevel();
    if (level.Value() == unlocked.Value()) unlocked.Add(1);
    level.Add(1);
}

void GameWinDialog::OnEnable() {
    GameResultDialog::OnEnable();
    WhileActive(adsButton->OnClick, [this] { OnAdsClicked(); });
    WhileActive(continueButton->OnClick, [this] { OnContiuneClicked(); });
}

void GameWinDialog::HandOver(const std::vector<RewardData>& awards) {
    GetSystem<GameFightSystem>().GameWin(awards, false);
}

} // namespace kelp
