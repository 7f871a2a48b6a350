#include "bench/Bench.h"

#include <chrono>
#include <cstdio>

#include "Command.h"
#include "engine/render/Renderer.h"

namespace kelp {
namespace {

constexpr int FramesForEachDrawn = 10;

double MedianMs(int runs, const Action& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

} // namespace

FrameCost FrameCost::Measure(Driver& driver, int frames) {
    FrameCost cost;
    cost.frameMs = MedianMs(frames, [&] { driver.Step(); });
    driver.PrepareDrawing();
    Renderer& renderer = Renderer::Get();
    cost.drawnMs = MedianMs(frames / FramesForEachDrawn, [&] {
        driver.Step();
        renderer.DrawNow();
        renderer.Finish();
        cost.TakeWorst({.drawCalls = renderer.Stats().drawCalls, .triangles = renderer.Stats().triangles});
    });
    return cost;
}

void FrameCost::TakeWorst(const FrameCost& other) {
    frameMs = std::max(frameMs, other.frameMs);
    drawnMs = std::max(drawnMs, other.drawnMs);
    drawCalls = std::max(drawCalls, other.drawCalls);
    triangles = std::max(triangles, other.triangles);
}

void FrameCost::Print(const char* bench) const {
    std::printf("%s.frame_ms %.3f\n%s.drawn_ms %.1f\n", bench, frameMs, bench, drawnMs);
    std::printf("%s.draw_calls %d\n%s.triangles %zu\n", bench, drawCalls, bench, triangles);
}

KELP_COMMAND(bench, "[NAME]", "Runs one benchmark, or all, at 540x960, and prints the figures as `name value` lines.") {
    const std::optional<std::string> only = line.TakeWord();
    line.ExpectEnd();
    const auto run = [](const auto& bench) {
        Driver driver({.screenSize = {540, 960}});
        Script script(driver);
        bench(script, driver);
    };
    if (only) return run(Benches::Get(*only, "benchmark"));
    for (const auto& [name, bench] : Benches::All()) run(bench);
}

} // namespace kelp
