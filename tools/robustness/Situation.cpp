/*
 * Answers where the player stands by asking the current scene, the stage and the rover afresh on
 * each call, keeping no state of its own. The narrow checks combine into IsFreeToPlay, which
 * StartAtHome uses as its final test after driving the game from launch to the base.
 */
#include "robustness/Situation.h"

#include "autoplay/BaseSurvey.h"
#include "autoplay/Hand.h"
#include "core/helpers/Layers.h"
#include "engine/scene/Scene.h"
#include "fight/levelup/UpgradeDialog.h"
#include "home/zones/BuildingStoreArea.h"
#include "pilots/RoverPilot.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

constexpr double LongestLaunch = 60;  // seconds
constexpr double SettlingSeconds = 1; // the screens that greet the player come a moment after the base

// The order matters: the instance is touched only once the main scene is current and the stage
// reports itself initialised.
bool HasStage() {
    return Scene::Current().Name() == Scenes::MAIN && STGMain::IsInited() && STGMain::Instance().GetPlayer();
}

bool IsRoverWalledIn() {
    const auto isWithinReach = [](const BuildingStoreArea* pad) {
        return !RoverPilot::FindWay(BaseSurvey::PlaceOf(*pad)).empty();
    };
    const std::vector<BuildingStoreArea*> pads = Scene::Current().FindAll<BuildingStoreArea>();
    // One reachable pad out of three is enough to return false. With no pads there is nothing to
    // measure against, so the rover counts as not walled in.
    return !pads.empty() && std::ranges::none_of(pads, isWithinReach);
}

} // namespace

bool Situation::IsLaunching() {
    return Scene::Current().Name() == StartScene;
}

bool Situation::IsAtHome() {
    return RoverPilot::CanSteer();
}

bool Situation::IsFighting() {
    return HasStage() && GameManager::Instance().IsPlaying() && !DialogManager::Instance().HaveActiveDialog();
}

bool Situation::IsChoosingCard() {
    const auto isCards = [](const Ref<Dialog>& screen) { return screen && screen->Object().Find<UpgradeDialog>(); };
    return HasStage() && std::ranges::all_of(DialogManager::Instance().ListActiveDialog, isCards);
}

bool Situation::IsFreeToPlay() {
    // A time scale of 0 rules out both cases, and the way search runs only when the rover can be
    // steered.
    return Time::Scale() > 0 && (IsFighting() || (IsAtHome() && !IsRoverWalledIn()));
}

std::string Situation::Describe() {
    std::string text = Format("scene {0}, time scale {1}", Scene::Current().Name(), Time::Scale());
    if (HasStage()) text += Format(", game state {0}", static_cast<int>(GameManager::Instance().gameState.Value()));
    if (IsAtHome()) text += Format(", the rover at {0}, {1}", RoverPilot::Place().x, RoverPilot::Place().y);
    for (const Dialog* screen : Scene::Current().FindAll<Dialog>()) text += ", " + screen->Object().Name();
    return text;
}

void Situation::StartAtHome(Driver& driver) {
    driver.Start();
    driver.PlayUntil([] { return !IsLaunching(); }, LongestLaunch);
    Hand hand(driver);
    // This result is ignored because more screens may open while settling; the second call
    // decides.
    hand.ReturnToBase();
    driver.Play(SettlingSeconds);
    if (!hand.ReturnToBase() || !IsFreeToPlay())
        throw std::runtime_error("the home base is not reached: " + Describe());
}

} // namespace kelp
