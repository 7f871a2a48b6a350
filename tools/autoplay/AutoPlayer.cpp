/*
 * Plays the game in turns until a goal is reached or time runs out. Each turn looks afresh at the
 * game and does one thing: fight, run an errand at the base, or answer whatever screen is open.
 * Little is remembered between turns beyond the chore under way, what was done since the last
 * fight, and the times by which news and standstill are judged. That is why an interrupted fight
 * or errand can simply be taken up again on a later turn.
 */
#include "autoplay/AutoPlayer.h"

#include "autoplay/Collector.h"
#include "autoplay/Outfitter.h"
#include "core/app/App.h"
#include "core/helpers/Layers.h"
#include "engine/scene/Scene.h"
#include "fight/levelup/UpgradeDialog.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "fight/lives/SelectLevelDialog.h"
#include "home/records/BuildingSystem.h"
#include "pilots/FightPilot.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

// In seconds.
constexpr double WorkBetweenFights = 4 * 60;
constexpr double SummaryInterval = 10 * 60;
constexpr double LongestLull = 30 * 60;
constexpr double LongestPlateau = 3 * 60 * 60;
constexpr double GateDelay = 1;

constexpr int FewLives = 60;
constexpr int WorthCollecting = 10; // batteries or gears

JiJiaLifeSystem& Lives() {
    return GetSystem<JiJiaLifeSystem>();
}

/// The cards of a level-up are part of the fight; any other screen interrupts it.
bool IsFightInterrupted() {
    const auto interrupts = [](const Ref<Dialog>& screen) { return screen && !screen->Object().Find<UpgradeDialog>(); };
    return std::ranges::any_of(DialogManager::Instance().ListActiveDialog, interrupts);
}

// The order of the tests matters: the stage is asked for its player only in the main scene and
// once it is initialised.
bool IsFightUndecided() {
    if (Scene::Current().Name() != Scenes::MAIN || !STGMain::IsInited() || !STGMain::Instance().GetPlayer())
        return false;
    const GameState state = GameManager::Instance().gameState.Value();
    return state != GameState::Success && state != GameState::Failure;
}

} // namespace

bool AutoPlayer::Play(Goal goal, double seconds) {
    // All clocks start now, so a second call to Play is not judged by the lull before it.
    lastFightEnd = lastSummary = lastActivity = lastAdvance = Time::RealNow();
    stopTime = Time::RealNow() + seconds;
    const std::vector<std::string> known = Progress::Milestones();
    // What the save has already reached is not news.
    milestones.insert(known.begin(), known.end());
    const auto hasArrived = [&] { return Progress::HasReached(goal) && RoverPilot::CanSteer(); };
    while (!hasArrived() && Time::RealNow() < stopTime) {
        TakeTurn();
        driver.Step();
        TellNews();
        ThrowIfStuck();
        Invoke(onTurn);
    }
    return hasArrived();
}

void AutoPlayer::TakeTurn() {
    // A fight that is decided or interrupted falls through to the last line, where its screen is
    // answered.
    if (IsFightUndecided() && !IsFightInterrupted()) return Fight();
    if (RoverPilot::CanSteer()) return PlayAtHome();
    hand.AnswerScreen();
}

void AutoPlayer::Fight() {
    const STGMain& stage = STGMain::Instance();
    float leastLife = 1;
    FightPilot pilot(driver);
    pilot.lagFrames = FightPilot::HumanLagFrames;
    const FightOutcome outcome = pilot.Play(FightPilot::LongestFight, [&] {
        leastLife = std::min(leastLife, stage.GetPlayer()->liveConfig.GetPercentage());
        // Only an undecided fight is stopped, so a win or a defeat still comes back as its own
        // outcome.
        return IsFightUndecided() && (IsFightInterrupted() || Time::RealNow() >= stopTime);
    });
    // The same fight may go on next turn, so nothing that marks the end of a fight is touched.
    if (outcome == FightOutcome::Stopped) return;
    if (outcome == FightOutcome::TimeUp) throw std::runtime_error("stuck in a fight that does not end");

    lostLastFight = outcome == FightOutcome::Fell;
    lastFightEnd = lastActivity = Time::RealNow();
    hasSpent = false;
    choresDone.clear();
    onNews(Format("    fight at level {0}: {1} after {2} s, least life {3}%", stage.GetSpawnerData()->id, outcome,
                  stage.playedTime.Value(), RoundToInt(leastLife * 100)));
}

void AutoPlayer::PlayAtHome() {
    BaseSurvey base;
    const bool isTimeToFight = base.burrow || IsTimeToFight(base);
    // On the first turn that is due for a fight, it collects and improves and then ends the turn,
    // as the base may have changed. hasSpent lets later turns go on to the fight until the next
    // one ends.
    if (isTimeToFight && !std::exchange(hasSpent, true)) {
        Collector(hand).Collect();
        return Outfitter(hand).Improve();
    }
    if (base.burrow) return EnterBurrow(*base.burrow);
    if (DoChore(base)) return;
    if (isTimeToFight) return EnterTeleporter();
    // The project with the lowest Worth goes first. With none left, the chores are opened again
    // and it waits a second.
    if (!base.projects.empty()) return hauler.WorkOn(*std::ranges::min_element(base.projects, {}, &Order::Worth), base);
    choresDone.clear();
    driver.Play(GateDelay);
}

// Without the building or enough lives there is no fight. With both, an empty project list is
// reason enough; otherwise a level must remain and four minutes must have passed since the last
// fight.
bool AutoPlayer::IsTimeToFight(const BaseSurvey& base) const {
    if (!GetSystem<BuildingSystem>().IsBuilt(BuildingType::ChuangSongMen) || !Lives().CheckLifeEnterFight())
        return false;
    if (base.projects.empty()) return true;
    return Progress::LevelsWon() < Progress::LastLevel() && Time::RealNow() - lastFightEnd >= WorkBetweenFights;
}

void AutoPlayer::EnterBurrow(Vec2 entry) {
    hauler.GoTo(entry);
    if (hand.Tap("EnterFightDialog/Fight")) driver.Play(GateDelay);
}

// After a defeat it earns its strength one level further back.
void AutoPlayer::EnterTeleporter() {
    const SceneObject* entry = Target::Path("Teleporter/Entry").Objects().at(0);
    hauler.GoTo(BaseSurvey::PlaceOf(entry->GetTransform()));
    driver.Play(GateDelay);
    if (lostLastFight && Progress::HasReached(Goal::Teleporter)) hand.Tap("SelectLevelDialog/Last");
    if (hand.Tap("SelectLevelDialog/Start")) driver.Play(GateDelay);
}

// Once between two fights it empties and refills the Gear Factory, and the Energy Cell if lives are running low.
bool AutoPlayer::DoChore(const BaseSurvey& base) {
    // The survey is new each turn, so the order under way is recognised by its place. It is
    // dropped once it wants nothing or the base no longer lists it.
    const auto isRefill = [&](const auto& each) { return each.second.place == refill.place; };
    if (!refill.wants.empty() && std::ranges::any_of(base.refills, isRefill)) {
        hauler.WorkOn(refill, base);
        return true;
    }
    refill = {};
    for (const GoodIDs goods : {GoodIDs::DianChi, GoodIDs::ZhuangBeiMoney}) {
        const bool isNeeded = goods != GoodIDs::DianChi || Lives().LifeCount.Value() < FewLives;
        // The insert stands last, so goods that are not needed or have no output yet are not
        // ticked off. With 80 lives DianChi is passed over, and at 59 it is still open.
        if (!isNeeded || !base.outputs.contains(goods) || !choresDone.insert(goods).second) continue;
        if (base.outputs.at(goods).count >= WorthCollecting) hauler.Collect(base.outputs.at(goods));
        if (base.refills.contains(goods)) refill = base.refills.at(goods);
        return true;
    }
    // Too few lives would block every fight, so this chore may be repeated before the next one.
    if (!Lives().CheckLifeEnterFight()) choresDone.erase(GoodIDs::DianChi);
    return false;
}

void AutoPlayer::TellNews() {
    for (const std::string& milestone : Progress::Milestones())
        if (milestones.insert(milestone).second) onNews(milestone);
    if (Time::RealNow() - lastSummary < SummaryInterval) return;
    lastSummary = Time::RealNow();
    onNews("    " + Progress::Summary());
}

// Growth of the base resets both clocks, the end of a fight only the first and a new level only
// the second. Half an hour with neither fight nor growth therefore counts as stuck, and so do
// three hours of fights that win no new level.
void AutoPlayer::ThrowIfStuck() {
    const double now = Time::RealNow();
    // exchange stores the new count and returns the old one. Both counts begin at 0, so a save
    // with progress registers as an advance on the first turn.
    if (std::exchange(baseSteps, Progress::BaseSteps()) != Progress::BaseSteps()) lastActivity = lastAdvance = now;
    if (std::exchange(levelsWon, Progress::LevelsWon()) != Progress::LevelsWon()) lastAdvance = now;
    if (now - lastActivity < LongestLull && now - lastAdvance < LongestPlateau) return;
    throw std::runtime_error(
        Format("stuck at {0}; {1}", Progress::Summary(), Target::Path("way on").DescribeAbsence()));
}

} // namespace kelp
