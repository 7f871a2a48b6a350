#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/render/Sprite.h"

namespace kelp {

/// Turns a flat thing on the map to face the viewer.
class SoomthLookerCamera : public Component {
    void OnFrame() override;
};

/// Sends the mine's stones along their chute, once, shortly after the mine appears.
class KuangJingAnim : public Component {
public:
    KELP_FIELDS(stoneAnimPath, stoneObjs)

private:
    void OnStart() override;
    void MoveStones();

    std::vector<Ref<Transform>> stoneAnimPath;
    std::vector<Ref<Transform>> stoneObjs;
};

/// The pictures that may be strewn over a ground. It outlives the scenes.
class MapDecorateList : public ComponentSingleton<MapDecorateList> {
public:
    KELP_FIELDS(sprites)

    /// An empty sprite when there are none.
    Sprite GetDecorateRandom() const;

private:
    void HandleAwake() override;

    std::vector<Sprite> sprites;
};

} // namespace kelp
