#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/base/Math.h"

namespace kelp {

/// The scene that every run of the game begins with.
inline constexpr const char* StartScene = "Loading";

struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::optional<Vec2Int> windowSize;
    std::function<void()> onFrameShown;
};

/// Plays the game in a window until the player quits. Throws, with a line for the player, if it cannot start; that
/// line is shown in a window of its own too.
void Launch(const LaunchOptions& options);

/// Copies the current run's log to stderr.
void EchoLog();

} // namespace kelp
