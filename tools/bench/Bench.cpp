/*
 * Gives the benchmarks their shared steps and the command that runs them. A benchmark can bring
 * its script to the finished save, play a short fight from there, and let FrameCost step the game
 * and print what a frame took. A named benchmark runs in this process; without a name, the command
 * starts the program again for each entry of the table.
 */
#include "bench/Bench.h"

#include <cstdio>

#include "ChildProcess.h"
#include "Command.h"
#include "app/Installation.h"
#include "core/app/App.h"
#include "engine/render/Renderer.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/results/GameFailDialog.h"
#include "gallery/Gallery.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

constexpr int FramesForEachDrawn = 10;

} // namespace

void StartAtFinishedBase(Script& script) {
    script.RunFile(Installation::ContentFolder().parent_path() / "tests/scenarios/saves/finished.play");
    script.Run("start\nwait until scene Game\ntap GiftPackDialog/Close\nwait 3");
}

void PlayShortFight(Script& script, double seconds, const Action& beforeLeaving) {
    App::Instance().Model.IsAdRemoved.SetValue(true);
    GetSystem<GameFightSystem>().EnterFightScene(EnterFightType::ChuanSongMen);
    // The given seconds come on top of the first two, so 25 makes at least 27.
    script.Run(Format("fight for 2\nabilities 11 96\nfight for {0}\nfight until tappable Hud/Pause", seconds));
    Invoke(beforeLeaving);
    GetDialog<GameFailDialog>().Show();
    script.Run("tap GameFailDialog/Continue\nwait until scene Game\nwait 3");
    CloseDialogs();
}

FrameCost FrameCost::Measure(Driver& driver, int frames) {
    Stopwatch plain(TimeBase::Wall), drawn(TimeBase::Wall), drawnWork(TimeBase::AllThreads);
    for (int frame = 0; frame < frames; ++frame) {
        plain.Start();
        driver.Step();
        plain.Stop();
    }
    driver.PrepareDrawing();
    Renderer& renderer = Renderer::Get();
    FrameCost cost;
    // Whole division: 300 frames give 30 drawn ones, and fewer than 10 give none, on which Median
    // throws.
    for (int frame = 0; frame < frames / FramesForEachDrawn; ++frame) {
        drawnWork.Start();
        drawn.Start();
        driver.Step();
        renderer.DrawNow();
        // Inside both laps, so that its time counts towards drawing.
        renderer.Finish();
        drawn.Stop();
        drawnWork.Stop();
        // Fields left out stay 0 and so leave their maximum as it was.
        cost.TakeWorst({.drawCalls = renderer.Stats().drawCalls, .triangles = renderer.Stats().triangles});
    }
    cost.TakeWorst({.frameMs = plain.Median(), .drawnMs = drawn.Median(), .drawnProcessorMs = drawnWork.Median()});
    return cost;
}

void FrameCost::TakeWorst(const FrameCost& other) {
    // Each figure is compared on its own, so the result may mix views: 0.2 ms with 90 calls and
    // 0.3 ms with 70 give 0.3 and 90.
    frameMs = std::max(frameMs, other.frameMs);
    drawnMs = std::max(drawnMs, other.drawnMs);
    drawnProcessorMs = std::max(drawnProcessorMs, other.drawnProcessorMs);
    drawCalls = std::max(drawCalls, other.drawCalls);
    triangles = std::max(triangles, other.triangles);
}

void FrameCost::Print(const char* bench) const {
    std::printf("%s.frame_ms %.3f\n%s.drawn_ms %.1f\n", bench, frameMs, bench, drawnMs);
    std::printf("%s.drawn_processor_ms %.1f\n", bench, drawnProcessorMs);
    std::printf("%s.draw_calls %d\n%s.triangles %zu\n", bench, drawCalls, bench, triangles);
}

KELP_COMMAND(bench, "[NAME]", "Runs one benchmark, or all, at 540x960, and prints the figures as `name value` lines.") {
    const std::optional<std::string> only = line.TakeWord();
    line.ExpectEnd();
    // A child started below comes in with a name and ends here, so it starts no further processes.
    if (only) return Benches::Get(*only, "benchmark")();
    for (const auto& [name, bench] : Benches::All()) RunSelf({"bench", name}); // none inherits another's memory
}

} // namespace kelp
