#pragma once

#include <set>

#include "autoplay/Hand.h"
#include "autoplay/Hauler.h"
#include "autoplay/Progress.h"

namespace kelp {

/// Plays the whole game by touches, as a sensible player would, with no purchase and no rewarded ad. It only reads the
/// game's state, and can take over a started game on any save and any screen.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver) : driver(driver), hand(driver), hauler(driver) {}

    /// Whether the goal was reached in so many seconds of play. The errand under way is finished first; a fight is
    /// not. Throws when it is stuck, and on any fault.
    bool Play(Goal goal, double seconds = INFINITY);
    /// Ends Play as if its time were up.
    void Stop() { stopTime = 0; }

    /// Hears of milestones and fights, and now and then of the progress.
    std::function<void(const std::string&)> onNews = [](const std::string&) {};
    /// Runs between any two errands, screens or fights.
    Action onTurn;

private:
    void TakeTurn();
    void Fight();
    void PlayAtHome();
    bool IsTimeToFight(const BaseSurvey& base) const;
    void EnterBurrow(Vec2 entry);
    void EnterTeleporter();
    bool DoChore(const BaseSurvey& base);
    void TellNews();
    void ThrowIfStuck();

    Driver& driver;
    Hand hand;
    Hauler hauler;

    // Times are real seconds of the run.
    double stopTime = 0;
    double lastFightEnd = 0;
    double lastSummary = 0;
    double lastActivity = 0; // a fight ended, or the base grew
    double lastAdvance = 0;  // a new level was won, or the base grew
    int baseSteps = 0, levelsWon = 0;
    std::set<std::string> milestones;

    bool hasSpent = false; // since the last fight
    bool lostLastFight = false;
    std::set<GoodIDs> choresDone; // since the last fight, by what the building makes
    Order refill;                 // the chore under way
};

} // namespace kelp
