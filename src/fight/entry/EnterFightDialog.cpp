/*
 * Asks the question that fits the gate and, on a yes, enters the fight after a short delay. Show
 * stores the callback and the type before activating; hiding runs the callback, whichever way the
 * screen was closed.
 */
#include "fight/entry/EnterFightDialog.h"

#include "core/app/App.h"
#include "core/jobs/JobUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(EnterFightDialog);

namespace {

constexpr float EnterDelay = 0.1f; // seconds

} // namespace

void EnterFightDialog::Show(EnterFightType type, Action callBack) {
    closeCallBack = std::move(callBack);
    Log::Info("EnterFightDialog Show {0},time:{1}", type, Clock::Now().ToString());
    enterType = type;
    textInfo->SetText(LocalizationManager::GetTextByTag(type == EnterFightType::DiDong ? "enter_fight_question_burrow"
                                                                                       : "enter_fight_question"));
    Activate();
}

void EnterFightDialog::OnEnable() {
    WhileActive(btnSure->OnClick, [this] { OnClickSure(); });
}

void EnterFightDialog::OnDisable() {
    // Emptied as it is taken, so it runs once per Show.
    Invoke(std::exchange(closeCallBack, nullptr));
}

void EnterFightDialog::OnClickSure() {
    DeactivateDirectly();
    // Copies the type, since another Show could change `enterType` during the delay.
    JobUtils::Delay(Owner(), EnterDelay, [type = enterType] {
        AppModel& model = App::Instance().Model;
        // Must precede EnterFightScene, which reads the current level. Other types keep the level
        // already chosen.
        if (type == EnterFightType::DiDong) model.GetCurrentLevel().SetValue(model.GetUnlockLevel().Value());
        GetSystem<GameFightSystem>().EnterFightScene(type);
    });
}

} // namespace kelp
