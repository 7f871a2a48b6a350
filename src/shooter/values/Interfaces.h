#pragma once

#include "engine/base/Enum.h"

namespace kelp {

struct AttConfig;

KELP_ENUM(EntityType, NoSet = -1, Mecha, Enemy, Bullet, Venom);

/// Says under which kind and template id the entity pool files an object.
class IIdentify {
public:
    virtual int GetId() const = 0;
    virtual EntityType GetEntityType() const = 0;

protected:
    ~IIdentify() = default;
};

/// Something that the stage steps.
class IUpdate {
public:
    virtual void OnUpdate(float delta) = 0;

protected:
    ~IUpdate() = default;
};

/// Something that can be hit.
class IAttacked {
public:
    virtual void OnAttack(const AttConfig& info) = 0;

protected:
    ~IAttacked() = default;
};

/// Something that hurts what it touches.
class IAttacking {
public:
    virtual AttConfig GetAttConfig() const = 0;

protected:
    ~IAttacking() = default;
};

} // namespace kelp
