#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

/// A harmless shot of a vehicle: it flies straight on for two seconds.
class ActorBullet : public Component {
public:
    /// `onRecycle` gets the bullet's object when its time is up.
    void Init(Vec3 position, Vec3 forward, std::function<void(SceneObject&)> onRecycle);
    void RecycleObj() { Invoke(OnRecycleAction, Object()); }

    int Attack = 0;

private:
    void OnFrame() override;

    DateTime beginTime;
    std::function<void(SceneObject&)> OnRecycleAction;
};

/// Fires from each of a vehicle's muzzles ten times a second, only for show.
class ActorShoot : public Component {
public:
    KELP_FIELDS(shootBeginPoints, bulletRoot)

    static constexpr const char* BulletName = "Bullet"; // of the pool

    // These need at least one muzzle.
    Transform& GetRandomShootBeginPoint() const;
    Transform& GetNearestShootBeginPoint(Vec3 target) const;

private:
    void OnWake() override { lastShootTime = Clock::Now(); }
    void OnFrame() override;

    void DoShoot();
    static SceneObject* GetBulletPerfab();
    static void FreeBulletObj(SceneObject& bullet);

    std::vector<Ref<Transform>> shootBeginPoints;
    Ref<Transform> bulletRoot; // stands still, so that bullets do not turn with the vehicle
    DateTime lastShootTime;
};

} // namespace kelp
