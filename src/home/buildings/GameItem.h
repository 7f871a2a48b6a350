#pragma once

#include "engine/scene/Component.h"

namespace kelp {

KELP_ENUM(GameItemType, Null, Actor, Building, Resource, Car);

/// Base of everything on the home map that a carrier can meet.
class GameItem : public Component {
public:
    KELP_FIELDS(itemType)

    GameItemType GetItemType() const { return itemType; }

    GameItemType itemType = GameItemType::Null;

protected:
    virtual void HandleAwake() {}
    virtual void HandleOnEnable() {}
    virtual void HandleOnDisable() {}

private:
    void OnWake() final { HandleAwake(); }
    void OnEnable() final { HandleOnEnable(); }
    void OnDisable() final { HandleOnDisable(); }
};

} // namespace kelp
