/*
 * Draws the running fight from two sources: a timed message moves the clock and its bar, and
 * change listeners on the mecha move the rest. Initialize needs the stage's current player, draws
 * the starting values and then subscribes. Clear undoes the subscriptions and the ability items,
 * both on disabling and before each new binding. Ability items are copies of one inactive
 * template, kept by slot.
 */
#include "fight/display/ShootMainUI.h"

#include "core/events/MessageCenter.h"
#include "core/time/DataFormater.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "fight/display/SettingGameDialog.h"
#include "fight/display/TargetFinder.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/mecha/Player.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/stage/STGMain.h"
#include "shooter/utils/TweenExtend.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/toggles/Swap.h"

namespace kelp {

KELP_COMPONENT(AbilityItem);
KELP_COMPONENT(ShootMainUI);

namespace {

constexpr float ProgressFillTime = 0.2f; // seconds

} // namespace

void AbilityItem::Initialize(const AbilityData& data) {
    iconImage->SetSprite(data.icon);
    FreshLevel(data);
}

void AbilityItem::FreshLevel(const AbilityData& data) {
    // `displayInfo` carries the slot in x and the level in y. A y of 3 shows "3"; a y of 0 or less
    // shows the text for the highest level.
    const int level = data.displayInfo.y;
    levelText->SetText(level >= 1 ? std::to_string(level) : LocalizationManager::GetTextByTag("level_max"));
}

void ShootMainUI::HandleAwake() {
    // The template only serves to be copied; UpdateAbility switches each copy on.
    abilityItemTpl->Object().SetActive(false);
    AmmunitionPanel().SetActive(false);
}

void ShootMainUI::OnEnable() {
    WhileActive(MessageCenter::Instance().On(MessageCenter::EventOneSecond, this, [this] { OnOneSecond(); }));
    WhileActive(pauseButton->OnClick, OnPauseGame);
}

SceneObject& ShootMainUI::AmmunitionPanel() const {
    // The panel has no field of its own and is found as the parent of the swap, so the swap must
    // stay its direct child.
    return hasBulletSwap->GetTransform().Parent()->Object();
}

void ShootMainUI::Initialize() {
    // Without this a second call would leave the old listeners in place beside the new ones.
    Clear();
    ShowInfo(true);
    AmmunitionPanel().SetActive(true);
    levelFillImage->SetFillAmount(0);
    levelText->SetText("00:00");

    Player& mecha = *STGMain::Instance().currentPlayer;
    hasBulletSwap->Set(true);
    bulletCountText->SetText(std::to_string(mecha.bulletCapacityConfig.Value()));
    // Drawn by hand once, so that the bars are right before the first change comes in.
    OnExpChange();
    OnLifeChange();

    // Keeps each subscription in `mechaListeners`, the list that Clear cancels. A listener added
    // past this helper would outlive the binding.
    const auto listen = [this](auto& value, auto handler) {
        mechaListeners.push_back(value.onChanged.Subscribe(this, handler));
    };
    listen(mecha.bulletCapacityConfig.current, [this](int, int now) { OnBulletChange(now); });
    // A mecha that offers no load rate gets no listener, and the slider is then left as it is.
    if (Variate<float>* loadRate = nullptr; mecha.TryGetBulletLoadRate(loadRate))
        listen(*loadRate, [this](float, float now) { OnLoadBulletChange(now); });
    listen(mecha.expConfig.current, [this] { OnExpChange(); });
    listen(mecha.liveConfig.current, [this] { OnLifeChange(); });
}

void ShootMainUI::Clear() {
    // The map is emptied before the loop body runs, so no slot still refers to an item being
    // destroyed.
    for (const auto& [slot, item] : std::exchange(abilities, {}))
        if (item) item->Object().Destroy();
    for (Subscription& listener : std::exchange(mechaListeners, {})) listener.Cancel();
}

void ShootMainUI::ShowInfo(bool show) {
    infoPanel->SetActive(show);
}

void ShootMainUI::UpdateAbility(const AbilityData& data) {
    // A new slot yields an empty reference, filled below. A known slot only has its level
    // refreshed.
    Ref<AbilityItem>& item = abilities[data.displayInfo.x];
    if (item) return item->Refresh(data);
    item = &Instantiate(*abilityItemTpl, abilityItemTpl->GetTransform().Parent());
    item->Object().SetActive(true);
    item->Initialize(data);
}

void ShootMainUI::AddTargetBox(const BoxItem& box) {
    targetFinder->Object().SetActive(true);
    targetFinder->AddTarget(box.GetTransform());
}

void ShootMainUI::RemoveTargetBox(const BoxItem& box) {
    // RemoveTarget returns false once no target remains; the finder then rests until AddTargetBox
    // switches it on again.
    if (!targetFinder->RemoveTarget(box.GetTransform())) targetFinder->Object().SetActive(false);
}

void ShootMainUI::ShowExpPickUpTutor() {
    if (!GameManager::Instance().hasFinishedExpTutor.Value()) expTutorObject->SetActive(true);
}

void ShootMainUI::FinishingExpPickUpTutor() {
    GameManager::Instance().hasFinishedExpTutor.SetValue(true);
    expTutorObject->SetActive(false);
}

void ShootMainUI::OnOneSecond() {
    // Outside play the clock and its bar keep their last reading.
    if (!GameManager::Instance().IsPlaying()) return;
    const STGMain& stage = STGMain::Instance();
    const int seconds = stage.playedTime.Value();
    levelText->SetText(DataFormater::ToTimeString(seconds));
    // Both sides are floats, as whole numbers would give 0 until the end: 90 of 300 seconds gives
    // 0.3. The lower bound of 1 prevents division by a total of 0.
    const float progress =
        static_cast<float>(seconds) / static_cast<float>(std::max(stage.currentSpawnerData->totalTime, 1));
    // Ends the previous fill first, so that two tweens never pull at the same bar.
    Tween::KillAll(levelFillImage.Life());
    TweenExtend::ToValueWithAnimate(*levelFillImage, progress, ProgressFillTime);
}

void ShootMainUI::OnExpChange() {
    expFillImage->SetFillAmount(STGMain::Instance().currentPlayer->expConfig.GetPercentage());
}

void ShootMainUI::OnLifeChange() {
    lifeFillImage->SetFillAmount(STGMain::Instance().currentPlayer->liveConfig.GetPercentage());
}

void ShootMainUI::OnBulletChange(int now) {
    bulletCountText->SetText(std::to_string(now));
    hasBulletSwap->Set(now > 0);
}

void ShootMainUI::OnLoadBulletChange(float now) {
    reloadBulletSlider->SetValue(now);
}

void ShootMainUI::OnPauseGame() {
    GetDialog<SettingGameDialog>().Show();
}

} // namespace kelp
