#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Which equipment skill an area carries out.
KELP_ENUM(ECheckerType, MoveSlowerE14S4, MoveSlowerE14S5);

/// A round area that slows the entities inside it.
class EntityChecker : public Component, public ContactListener {
public:
    /// `radius` is in hundredths of a unit. It notices enemies with `checkEnemy`, else the mecha.
    void Initialize(float radius, ECheckerType type, bool checkEnemy);

private:
    void OnTriggerEnter(Collider& other) override { Slow(other, true); }
    void OnTriggerExit(Collider& other) override { Slow(other, false); }

    void Slow(Collider& other, bool enter);

    ECheckerType checkerType = ECheckerType::MoveSlowerE14S4;
};

} // namespace kelp
