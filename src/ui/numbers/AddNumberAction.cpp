/*
 * Punches the object's scale and brings it back to the one read in OnWake.
 */
#include "ui/numbers/AddNumberAction.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(AddNumberAction);

void AddNumberAction::OnWake() {
    oriScale = GetTransform().LocalScale();
}

void AddNumberAction::Play() {
    // Without this, a replay in mid-punch would start from a distorted scale.
    RestoreScale();
    Tween::KillAll(GetTransform());
    Tween::PunchScale(GetTransform(), strength, duration).OwnedBy(this).OnComplete([this] { RestoreScale(); });
}

void AddNumberAction::RestoreScale() {
    GetTransform().SetLocalScale(oriScale);
}

} // namespace kelp
