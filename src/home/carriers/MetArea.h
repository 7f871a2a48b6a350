#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "home/buildings/BuildingBase.h"

namespace kelp {

/// The building or area that a carrier has run into; null for anything else.
inline BuildingBase* MetArea(const Collider& other) {
    BuildingBase* area = other.Object().Find<BuildingBase>();
    return area && area->GetItemType() == GameItemType::Building ? area : nullptr;
}

} // namespace kelp
