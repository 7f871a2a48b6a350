#pragma once

#include <string>

namespace kelp {

/// Remembers the last two scenes loaded through it. Fights change scenes without it.
class SceneManager {
public:
    static constexpr const char* GameStageScene = "Game";
    static constexpr const char* HomeScene = "Home";
    static constexpr const char* LoadingScene = "Loading";

    /// Starts from the scene that is loaded now.
    SceneManager();

    /// Replaces the scene at the end of the frame.
    static void LoadScene(const std::string& sceneName);
    static const std::string& CurrentScene();
    static const std::string& PreviousScene();
    static bool IsHomeScene() { return CurrentScene() == HomeScene; }
};

} // namespace kelp
