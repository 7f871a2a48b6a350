#pragma once

#include "drive/Driver.h"
#include "home/records/BuildingSystem.h"
#include "support/EngineTest.h"

namespace kelp {

class BuildingDeliveryArea;

/// A test in the real home scene, with the guide already seen. It works the zones directly, without the rover.
class HomeSceneTest : public testing::Test {
protected:
    HomeSceneTest();

    /// Puts a building into the save, with its cap at its level; before Start. The record can be filled in further.
    BuildingData& Preset(BuildingType type, int level, int index = 0);
    /// Starts the game, and returns in the home scene's first frame.
    void Start();
    /// Quits, lets that much time pass, and starts again.
    void ComeBackAfter(double seconds);

    /// By its path under the scene's buildings; throws if there is none.
    static SceneObject& Place(const std::string& path);
    static bool Shows(const std::string& path) { return Place(path).IsActiveInScene(); }
    /// The first text in or under an object.
    static std::string TextOf(const std::string& path);
    /// Hands over all that a zone asks for.
    static void Pay(BuildingDeliveryArea& zone);
    static BuildingSystem& Buildings() { return GetSystem<BuildingSystem>(); }

    Driver driver;

private:
    BuildingModel::Records presets;
};

} // namespace kelp
