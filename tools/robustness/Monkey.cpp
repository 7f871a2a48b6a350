/*
 * Runs the random player: Play alternates stretches of random antics with a check that the game
 * can still be brought back to a playable state. Act draws an antic from a table weighted by the
 * situation, and WatchFrame, subscribed to the engine's layout phase, counts frames, checks
 * balances and collects the screens seen. Choices draw on one random stream, so an added or
 * reordered draw changes everything after it for a given seed.
 */
#include "robustness/Monkey.h"

#include <numeric>

#include "autoplay/AutoPlayer.h"
#include "core/app/App.h"
#include "engine/base/Log.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "robustness/Situation.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

constexpr int FramesBetweenWaysOut = 2500;
constexpr int MostTriesToLeave = 120;
constexpr int SoberTriesToLeave = 6; // one in so many is any touch, as a card or a hint wants
constexpr std::size_t TrailLength = 16;

void ReportNegativeBalances() {
    const AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    const PersistenceData<int>& lives = GetSystem<JiJiaLifeSystem>().LifeCount;
    for (const PersistenceData<int>* cell : {&wallet.Coin, &wallet.Gem, &wallet.Diamond, &wallet.ZhuangBeiMoney,
                                             &wallet.SilverKey, &wallet.GoldenKey, &lives})
        if (cell->Value() < 0) ReportFault(Format("{0} is {1}", cell->GetKey(), cell->Value()));
    // Negative room means more items than places; a full bag, with room for 0, is fine.
    if (BaseSurvey::RoomInBag() < 0) ReportFault("the bag holds more than it can");
}

} // namespace

Monkey::Monkey(Driver& driver, int seed) : driver(driver), random(seed) {
    Start();
}

void Monkey::Start() {
    // This comes before the start, so that the launch itself meets the failing services.
    UpsetServices();
    driver.Start();
    // Restart comes through here too, so the watch is set up again for each start of the game.
    Engine::Current().On(Phase::Layout).Subscribe(this, [this] { WatchFrame(); });
}

void Monkey::WatchFrame() {
    // Frames of the launch count toward Play's total, but the checks below wait until it is over.
    ++framesPlayed;
    if (Situation::IsLaunching()) return;
    ReportNegativeBalances();
    for (const Ref<Dialog>& screen : DialogManager::Instance().ListActiveDialog)
        if (screen) screensSeen.insert(screen->Object().Name());
}

void Monkey::Play(int frames) {
    // Play(6000) looks for a way out after about 2500, 5000 and 6000 frames. An antic is not cut
    // short, so each limit can be overrun, and the next stretch counts from where the last one
    // really ended.
    for (const int end = framesPlayed + frames; framesPlayed < end; FindWayOut())
        for (const int rest = std::min(end, framesPlayed + FramesBetweenWaysOut); framesPlayed < rest;) Act();
}

void Monkey::Act() {
    // The three numbers are weights at home, in a fight and on any other screen. They count
    // relative to their column: at home the sum is 92.7, so driving to a gate comes up about 17%
    // of the time. A weight of 0 rules an antic out there.
    static constexpr Antic Antics[] = {
        {"tap", 14, 2, 50, &Monkey::TapControl},
        {"double tap", 3, 1, 10, &Monkey::DoubleTap},
        {"two fingers", 3, 1, 6, &Monkey::TapTwoControls},
        {"tap anywhere", 8, 5, 6, &Monkey::TapAnywhere},
        {"drag", 15, 15, 10, &Monkey::Drag},
        {"wait", 10, 5, 25, &Monkey::Wait},
        {"key", 2, 1, 1, &Monkey::PressKey},
        {"drive to a pad", 6, 0, 0, &Monkey::DriveToPad},
        {"drive to a gate", 16, 0, 0, &Monkey::DriveToGate},
        {"work", 6, 0, 0, &Monkey::Work},
        {"fight", 0, 20, 0, &Monkey::Fight},
        {"fight to the end", 0, 2, 0, &Monkey::FightToTheEnd},
        {"stall", 2, 2, 1, &Monkey::Stall},
        {"pause", 2, 1, 1, &Monkey::Pause},
        {"lose the focus", 1, 1, 1, &Monkey::LoseFocus},
        {"resize", 1, 1, 0.5f, &Monkey::Resize},
        {"move the clock", 2, 1, 1, &Monkey::JumpClock},
        {"upset the services", 1, 1, 1, &Monkey::UpsetServices},
        {"restart", 0.7f, 0.3f, 0.2f, &Monkey::Restart},
    };
    const auto weight = Situation::IsAtHome()     ? &Antic::atHome
                        : Situation::IsFighting() ? &Antic::inFight
                                                  : &Antic::onScreen;
    std::vector<float> weights;
    for (const Antic& antic : Antics) weights.push_back(antic.*weight);
    const Antic& antic = Antics[ChooseByWeight(weights)];
    Note(antic.name);
    (this->*antic.perform)();
}

void Monkey::FindWayOut() {
    Note("find a way out");
    Hand hand(driver);
    for (int tries = 0; tries < MostTriesToLeave; ++tries) {
        if (Situation::IsFreeToPlay()) return;
        // Tries 5, 11, 17 and so on first make a random touch, for screens that the sensible
        // answer alone does not get past.
        if (tries % SoberTriesToLeave == SoberTriesToLeave - 1) Chance(0.5f) ? TapControl() : Drag();
        hand.AnswerScreen();
    }
    throw std::runtime_error("no way out: " + Situation::Describe());
}

std::size_t Monkey::ChooseByWeight(const std::vector<float>& weights) {
    // With weights 2, 1, 1 and a draw of 0.6, 2.4 is left; taking off 2 leaves 0.4, and taking off
    // 1 goes below zero, so index 1 is chosen. The last index catches what rounding leaves over.
    float left = random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
    std::size_t chosen = 0;
    while (chosen + 1 < weights.size() && (left -= weights[chosen]) >= 0) ++chosen;
    return chosen;
}

void Monkey::Note(const std::string& deed) {
    trail.push_back(Format("  frame {0}: {1}\n", framesPlayed, deed));
    // The oldest deed goes first, so the trail shows what led up to a failure.
    if (trail.size() > TrailLength) trail.pop_front();
}

std::string Monkey::Trail() const {
    return std::accumulate(trail.begin(), trail.end(), std::string());
}

} // namespace kelp
