#include <cstdio>

#include "bench/Bench.h"
#include "gallery/Gallery.h"

namespace kelp {
namespace {

/// Finds the longest time from the end of one frame to the end of the next, so a screen opened between two counts too.
class HitchMeter : public Tracked {
public:
    HitchMeter(Driver& driver, TimeBase base) : watch(base) {
        driver.OnFrame.Subscribe(this, [this] {
            if (Time::FrameCount() > 1) worstMs = std::max(worstMs, watch.Stop()); // the first is the launch
            watch.Start();
        });
    }

    double worstMs = 0;

private:
    Stopwatch watch;
};

struct Hitch {
    double ms = 0;
    double processorMs = 0;
    std::string where;
};

Hitch Measure(const std::string& where, const std::function<void(Driver&)>& play) {
    Driver driver({.screenSize = BenchScreen});
    HitchMeter wall(driver, TimeBase::Wall), processor(driver, TimeBase::ThisThread);
    play(driver);
    return {wall.worstMs, processor.worstMs, where};
}

void FightAndReturn(Driver& driver) {
    Script script(driver);
    StartAtFinishedBase(script);
    PlayShortFight(script, 0);
}

} // namespace

// Every change of scene, and every screen of the gallery, each in a run of its own in which nothing is loaded yet.
KELP_BENCH(hitch) {
    std::vector<Hitch> hitches{Measure("scene_changes", FightAndReturn)};
    for (const auto& picture : Gallery::All())
        hitches.push_back(Measure(picture.first, [&](Driver& driver) { picture.second.Stage(driver, "en"); }));
    const Hitch worst = std::ranges::max(hitches, {}, &Hitch::ms);
    std::printf("hitch.worst_ms %.1f\nhitch.worst_at %s\n", worst.ms, worst.where.c_str());
    std::printf("hitch.worst_processor_ms %.1f\n", std::ranges::max(hitches, {}, &Hitch::processorMs).processorMs);
}

} // namespace kelp
