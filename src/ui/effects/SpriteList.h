#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/render/Sprite.h"

namespace kelp {

/// The sprites that code asks for by name, kept across scenes.
class SpriteList : public ComponentSingleton<SpriteList> {
public:
    KELP_FIELDS(sprites)

    /// The empty sprite when none has that name.
    Sprite GetSprite(std::string_view name) const;
    bool TryGetSprite(std::string_view name, Sprite& sprite) const;

private:
    void HandleAwake() override;

    std::map<std::string, Sprite> sprites; // by name
};

} // namespace kelp
