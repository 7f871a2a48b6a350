#pragma once

#include <deque>
#include <map>
#include <set>

#include "drive/Driver.h"
#include "engine/base/Random.h"

namespace kelp {

/// Plays as nobody should: it touches anything at any moment, and meddles with the device, the clock and the outside
/// services. It prefers the controls that it has tried least, and at times drives or fights properly, to get further.
class Monkey : public Tracked {
public:
    /// Starts the game. The same seed on the same save does the same things.
    Monkey(Driver& driver, int seed);

    /// Throws on a fault, a negative balance, or a state that the player cannot leave.
    void Play(int frames);

    int FramesPlayed() const { return framesPlayed; }
    const std::set<std::string>& ScreensSeen() const { return screensSeen; }
    /// Its last deeds, one to a line.
    std::string Trail() const;

private:
    /// The weights say how often it is done in each situation.
    struct Antic {
        const char* name;
        float atHome, inFight, onScreen;
        void (Monkey::*perform)();
    };

    void Start();
    void WatchFrame();
    void Act();
    /// Throws unless touches lead back to a rover that can get about, or to a fight that runs.
    void FindWayOut();

    void TapControl();
    void DoubleTap();
    void TapTwoControls();
    void TapAnywhere();
    void Drag();
    void Wait();
    void PressKey();
    void DriveToPad();
    void DriveToGate();
    void Work();
    void Fight();
    void FightToTheEnd();

    void Stall();
    void Pause();
    void LoseFocus();
    void Resize();
    void JumpClock();
    void UpsetServices();
    void Restart();

    /// Where a touch reaches the chosen control; anywhere, when there is none.
    Vec2 ChooseControl();
    Vec2 AnyPoint();
    void TapAt(Vec2 position);
    void DriveToOneOf(const std::vector<SceneObject*>& places);
    std::size_t ChooseByWeight(const std::vector<float>& weights);
    bool Chance(float probability) { return random.Value() < probability; }
    void Note(const std::string& deed);

    Driver& driver;
    RandomStream random;
    int framesPlayed = 0;
    std::map<std::string, int> tapsByControl;
    std::set<std::string> screensSeen;
    std::deque<std::string> trail;
};

} // namespace kelp
