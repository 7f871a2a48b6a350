/*
 * Sets up the trigger circle round the mecha and keeps its radius in step with a fight value.
 * Initialize builds that value from the host's table row and then follows its changes, so a raised
 * pick-up range reaches the collider at once.
 */
#include "shooter/mecha/AutoPicker.h"

#include "core/helpers/Layers.h"
#include "engine/physics/Collider.h"
#include "shooter/values/Entity.h"
#include "shooter/values/EntityData.h"

namespace kelp {

KELP_COMPONENT(AutoPicker);

void AutoPicker::OnWake() {
    Object().SetLayer(Layers::PICKER);
    circleCollider = Object().Add<CircleCollider>();
    circleCollider->SetTrigger(true);
}

void AutoPicker::Initialize(Entity& h) {
    // Build calls GetData, which reads the host's excelId, so the host must be set first.
    host = h;
    Build(radiusConfig, SingleType::MechaPickRange);
    // The subscription below reports later changes, so the starting radius is set by hand.
    OnRadiusChange(0, radiusConfig.Value());
    radiusConfig.current.onChanged.Subscribe(this, [this](int old, int now) { OnRadiusChange(old, now); });
}

SingleData AutoPicker::GetData(SingleType type) const {
    constexpr int UsualRadius = 175;
    const MechaData* row = MechaDataConfig::Instance().GetConfigByID(host->excelId);
    // A mecha without a row gets 175, which OnRadiusChange turns into a radius of 1.75.
    return row ? row->GetData(type) : SingleData(UsualRadius, UsualRadius);
}

void AutoPicker::OnRadiusChange(int /*old*/, int now) {
    circleCollider->SetRadius(static_cast<float>(now) / 100);
}

} // namespace kelp
