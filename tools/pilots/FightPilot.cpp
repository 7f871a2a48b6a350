/*
 * Plays a fight as a loop of short decisions: Play asks whether there is an outcome yet, and if
 * not lets Act do one thing and spend some frames. Act steers while the stage runs and picks a
 * card while the upgrade dialog is active. The optional heading is also the record of whether the
 * finger is down, so Steer fills it when it presses and LetGo clears it when it lifts. The script
 * verb at the end runs the same loop and turns an unwanted outcome into an exception.
 */
#include "pilots/FightPilot.h"

#include "drive/Script.h"
#include "engine/canvas/Button.h"
#include "fight/levelup/UpgradeDialog.h"
#include "fight/levelup/UpgradeItem.h"
#include "pilots/Battlefield.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/stage/GameInput.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

constexpr int ReactionFrames = 10;
const Vec2 Grip{0.5f, 0.25f};   // where it puts its finger, in fractions of the screen
constexpr float Travel = 0.12f; // how far it drags, as a share of the screen's width

bool HasStage() {
    return STGMain::IsInited() && STGMain::Instance().GetPlayer();
}

/// A super form before all, then whatever has the most stars, a weapon before a passive.
int AppealOf(const Ref<UpgradeItem>& card) {
    const AbilityData& ability = *card->GetAbilityData();
    const SingleType changed = ability.skillGroups.at(0).skillType;
    const bool isWeapon = changed >= SingleType::AirBodyCount && changed != SingleType::MechaPickRange &&
                          changed != SingleType::LiveRecoverTime;
    const bool addsDamage =
        changed == SingleType::BulletHurt || changed == SingleType::ShootSpeed || changed == SingleType::ShootRange;
    // The bonus of 2 lets a weapon with 3 stars (5) beat a passive with 4, and draw with a passive
    // that has 5.
    return ability.isSuper ? std::numeric_limits<int>::max() : ability.starInfo.x + (isWeapon || addsDamage ? 2 : 0);
}

} // namespace

FightOutcome FightPilot::Play(double seconds, const std::function<bool()>& shouldStop) {
    const double end = Time::RealNow() + seconds;
    // The order decides ties: a stop request comes before a win, and a win or a fall before the
    // time limit. Without a stage the state is Invalid, so the loop waits for one until the time
    // is up.
    const auto outcome = [&]() -> std::optional<FightOutcome> {
        if (shouldStop && shouldStop()) return FightOutcome::Stopped;
        const GameState state = HasStage() ? GameManager::Instance().gameState.Value() : GameState::Invalid;
        if (state == GameState::Success) return FightOutcome::Won;
        if (state == GameState::Failure) return FightOutcome::Fell;
        return Time::RealNow() >= end ? std::optional(FightOutcome::TimeUp) : std::nullopt;
    };
    std::optional<FightOutcome> result;
    while (!(result = outcome())) Act();
    LetGo();
    return *result;
}

void FightPilot::Act() {
    if (HasStage()) {
        const GameManager& manager = GameManager::Instance();
        // While the touch tutorial is unfinished the pilot steers even if the stage is not
        // playing, so the tutorial goes before the card dialog.
        if (manager.IsPlaying() || !manager.hasFinishedTouchTutor.Value())
            Steer();
        else if (const UpgradeDialog& dialog = GetDialog<UpgradeDialog>(); dialog.IsActive())
            ChooseCard(dialog);
    }
    // This runs in every case, also with no stage, so that the game moves on between two looks.
    driver.Step(ReactionFrames - 1);
}

void FightPilot::Steer() {
    const Vec2 screen = Device::Current().screenSize;
    // A screen that was still closing may have taken the last touch.
    if (!GameInput::Instance().IsControlPlayer()) LetGo();
    if (!heading) driver.Press(Grip * screen);
    // A standing pilot gets a zero heading, not an empty one: the finger counts as down and rests
    // on its grip.
    heading = standsStill ? Vec2(0) : Battlefield().BestDirection(heading.value_or(Vec2(0)));
    driver.Step(lagFrames);
    // Both axes scale with the width, so the drag is equally long in each direction. On a 1000 x
    // 2000 screen the finger rests at 500, 500, and a heading of 1, 0 takes it to 620, 500.
    driver.MoveTo(Grip * screen + *heading * Travel * screen.x);
}

void FightPilot::ChooseCard(const UpgradeDialog& dialog) {
    LetGo();
    const auto isChosen = [](const Ref<UpgradeItem>& card) { return !card || card->HasChoosed(); };
    // One chosen card means that the pick is already made, and an empty slot that the cards are
    // not ready; a tap would come too late or too early.
    if (dialog.upgradeItems.empty() || std::ranges::any_of(dialog.upgradeItems, isChosen)) return;
    const Ref<UpgradeItem> card = std::ranges::max(dialog.upgradeItems, {}, AppealOf);
    const Target button = Target::Of(card->Object().FindInChildren<Button>()->Object());
    // A button that cannot be reached yet is left alone, and the next Act tries again.
    if (button.TakeAim().position) driver.Tap(button);
}

void FightPilot::LetGo() {
    // The exchange clears the heading as it tests it, so a second call does not release again.
    if (std::exchange(heading, std::nullopt)) driver.Release();
}

KELP_VERB(fight, "[standing] [for DURATION | until CONDITION]") {
    FightPilot pilot(driver);
    pilot.standsStill = words.TakeIf("standing");
    if (words.TakeIf("for")) {
        // The outcome is dropped: with a fixed time even a lost fight passes.
        pilot.Play(words.TakeSeconds());
    } else if (words.TakeIf("until")) {
        const Words condition = std::exchange(words, Words(""));
        const FightOutcome outcome =
            pilot.Play(FightPilot::LongestFight, [&] { return script.Observe(condition).holds; });
        if (outcome != FightOutcome::Stopped)
            throw std::runtime_error(
                Format("the fight ended first ({0}): {1}", outcome, script.Observe(condition).seen));
    } else if (const FightOutcome outcome = pilot.Play();
               outcome != (pilot.standsStill ? FightOutcome::Fell : FightOutcome::Won)) {
        // With neither a time nor a condition, a standing pilot is expected to fall and a moving
        // one to win.
        throw std::runtime_error(Format("the fight ended with {0}", outcome));
    }
}

} // namespace kelp
