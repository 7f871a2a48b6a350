/*
 * Gives each engine test its own engine, with a content folder and a save folder inside a
 * temporary one. Helpers write scene or template text into the content folder and load it, then
 * Frames and Play move time on by fixed steps.
 */
#include "support/EngineTest.h"

#include <fstream>

namespace kelp {

namespace fs = std::filesystem;

fs::path SourceFolder() {
    return KELP_SOURCE_DIR;
}

EngineTest::EngineTest() {
    fs::create_directory(folder.Path() / "save");
    Start(DateTime(2026, 3, 2, 10));
}

// The test's own content is listed ahead of the project's data, and the given time replaces the
// real clock's.
void EngineTest::Start(DateTime time) {
    engine = std::make_unique<Engine>(
        EngineOptions{{folder.Path() / "content", SourceFolder() / "data"}, folder.Path() / "save", time});
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(FrameSeconds);
}

void EngineTest::Play(double seconds) {
    Frames(RoundToInt(seconds / FrameSeconds));
}

// The time is read first and carried over, and the old engine is destroyed before the new one is
// built; assignment alone would let both exist at once. The save folder stays.
void EngineTest::Restart() {
    const DateTime now = Clock::Now();
    engine.reset();
    Start(now);
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) {
    const fs::path file = folder.Path() / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void EngineTest::LoadObjects(const std::string& objects) {
    WriteContent("scenes/Test.json", "{\"objects\": " + objects + "}");
    engine->LoadScene("Test");
}

SceneObject& EngineTest::Spawn(const std::string& object, Transform* parent) {
    // A new number for every call gives each object its own template file, so none replaces an
    // earlier one.
    const std::string name = Format("Spawned{0}", ++spawned);
    WriteContent("templates/" + name + ".json", object);
    return Instantiate(Templates::Get(name), parent);
}

SceneObject& EngineTest::At(std::string_view path) {
    SceneObject* object = Scene::Current().Find(path);
    // Throwing names the missing path and spares callers a null check.
    if (!object) throw std::runtime_error(Format("no object at {0}", path));
    return *object;
}

} // namespace kelp
