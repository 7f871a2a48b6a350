/*
 * Looks up sprites by name in a map read from data, on an object that outlives scene changes.
 */
#include "ui/effects/SpriteList.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(SpriteList);

void SpriteList::HandleAwake() {
    Object().KeepAcrossScenes();
}

Sprite SpriteList::GetSprite(std::string_view name) const {
    const auto found = sprites.find(std::string(name));
    return found == sprites.end() ? Sprite() : found->second;
}

bool SpriteList::TryGetSprite(std::string_view name, Sprite& sprite) const {
    // A miss overwrites `sprite` too, with the empty one.
    sprite = GetSprite(name);
    return static_cast<bool>(sprite);
}

} // namespace kelp
