#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_ENUM(WallGateState, Close, Open, Opening, Closing);

/// Opens the wall's gate while the player's vehicle is near.
class OpenGateArea : public Component, public ContactListener {
public:
    KELP_FIELDS(gateTran)

    /// Only a closed gate opens.
    void OpenGate();
    void CloseGate();

    WallGateState wallGateState = WallGateState::Close;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Slide(float height, WallGateState during, WallGateState after);

    Ref<Transform> gateTran;
    Tween slide;
};

} // namespace kelp
