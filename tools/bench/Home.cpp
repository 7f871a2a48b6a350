#include "bench/Bench.h"
#include "engine/scene/Transform.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/GameActor.h"
#include "home/cameras/OrbitCamera.h"

namespace kelp {
namespace {

constexpr Vec3 AreaMiddles[] = {{0, 0, 2}, {0, 0, 24}, {0, 0, 45}, {0, 0, 64}};
constexpr int FramesInEachArea = 300;

} // namespace

// The finished base with every store full, seen from each of its areas. The figures are those of the worst view.
KELP_BENCH(home) {
    Driver driver({.screenSize = BenchScreen});
    Script script(driver);
    StartAtFinishedBase(script);
    Transform& rover = BuildActorManager::Instance().GetActiveActor()->GetTransform();
    FrameCost worst;
    for (const Vec3& place : AreaMiddles) {
        rover.SetPosition(place);
        OrbitCamera::Instance().SetFocusTarget(rover);
        worst.TakeWorst(FrameCost::Measure(driver, FramesInEachArea));
    }
    worst.Print("home");
}

} // namespace kelp
