#include <cstdio>

#include "app/Installation.h"
#include "bench/Bench.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipSystem.h"

namespace kelp {
namespace {

constexpr int Pieces = 300;
constexpr int ScrollFrames = 60;

/// The time of a tap includes the few frames that it takes.
void PrintTap(Driver& driver, const char* name, const std::string& target) {
    const Vec2 place = driver.Reach(Target::Path(target));
    Stopwatch watch(TimeBase::Wall);
    driver.Press(place);
    driver.Release();
    std::printf("bag.%s_ms %.1f\n", name, watch.Stop());
}

} // namespace

// The equipment page with a large bag: opening it for the first time, scrolling, loading a piece, the merge screen.
KELP_BENCH(bag) {
    Driver driver({.screenSize = BenchScreen});
    Script script(driver);
    script.RunFile(Installation::ContentFolder().parent_path() / "tests/scenarios/saves/mid.play");
    script.Run("start\nwait until scene Game\ntap GiftPackDialog/Close\nwait 1");
    for (int i = 0; i < Pieces; ++i) {
        const int id = EquipDataConfig::Instance().GetEquipIdRandom();
        GetSystem<EquipSystem>().AddEquipToBag(Equip::Create(id, EquipQuality{1 + i % EquipStepCount}));
    }
    PrintTap(driver, "open", "MechaButton");
    script.Run("tap EquipPanel/EquipInBagItem[1]");
    PrintTap(driver, "load", "EquipDetailDialog/Load");
    script.Run("drag 0.5,0.15 0.5,0.4 over 0.05");
    FrameCost::Measure(driver, ScrollFrames).Print("bag");
    PrintTap(driver, "merge_open", "EquipPanel/Merge");
    PrintTap(driver, "merge_close", "EquipMergeDialog/Close");
}

} // namespace kelp
