#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "TemporaryFolder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace kelp {

/// The root of the source tree.
std::filesystem::path SourceFolder();

/// A test inside a run: an engine with no scene and no drawing, on a simulated clock that starts on Monday
/// 2026-03-02 at 10:00, with the game's data and a save of its own.
/// As in every test, a fault that the test does not collect with TakeFaults fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();

    void Frames(int count = 1);
    /// Runs frames that cover this much time.
    void Play(double seconds);
    /// Quits and starts a new run on the same save and clock.
    void Restart();

    /// Adds a data file for this test, such as "tables/Foo.json"; it hides a shipped one of the same path.
    void WriteContent(const std::string& path, const std::string& text);
    /// Loads a scene whose "objects" are this JSON list.
    void LoadObjects(const std::string& objects);
    /// Puts one object, written as in a data file, into the scene.
    SceneObject& Spawn(const std::string& object, Transform* parent = nullptr);
    /// The object with this whole path; throws if there is none.
    static SceneObject& At(std::string_view path);

    TemporaryFolder folder;
    std::unique_ptr<Engine> engine;

private:
    void Start(DateTime time);

    int spawned = 0;
};

} // namespace kelp
