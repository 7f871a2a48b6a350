#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace kelp {

class Entity;
class Venom;

/// Slows its host in poison and hurts it each second. Overlapping pools of one kind count once, and leaving any of
/// them ends the slow.
class VenomReceiver : public Component, public ContactListener {
public:
    void Initialize(Entity& hst);
    void AppendVenom(Venom& tar);
    void RemoveVenom(Venom& tar);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnOneSecond();

    Ref<Entity> host;
    std::vector<int> venomIds; // the kinds that slow it now
    std::vector<Ref<Venom>> venoms;
};

} // namespace kelp
