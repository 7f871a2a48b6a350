#pragma once

#include "engine/audio/Sound.h"
#include "engine/base/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kelp {

class AutoDir;
class Bullet;
class BulletLoader;
class Entity;
class GunPoint;
class Property;
class Recoil;
class SpriteView;

KELP_ENUM(AutoFireType, Mecha, Aircraft, Enemy, Other);
/// The two kinds of escort drone.
KELP_ENUM(AircraftType, Invalid, A, B);

/// The gun of a mecha, drone or enemy. It watches a circle round itself and, while anything living is in there, fires
/// volleys wherever its host's turner points.
class AutoFire : public Component, public ContactListener {
public:
    /// The values below must be set first. Forgets the muzzles and the turner.
    void Initialize(Entity& h, AutoFireType type);
    void Clear();
    void AddGun(Ref<GunPoint> gp);
    void SetHostDir(Ref<AutoDir> ad) { autoDirReference = ad; }
    void SetHostRecoil(Ref<Recoil> recl);
    /// The kind also tells the side: above 999 the gun looks for the mecha, otherwise for enemies.
    void SetBulletId(int val);
    /// The empty sprite hides the range marker.
    void SetRenderSprite(const Sprite& sp);
    void SetFireAudio(const Sound& clip) { fireAudio = clip; }

    bool IsLiving() const;
    Vec2 GetGunDir() const;
    void SetDanger(Transform& tar, bool enter);
    /// Chooses the living entity in range that is nearest to the host.
    bool TryGetTarget(Entity*& ett);
    /// The last choice.
    bool TryGetTargetCahce(Entity*& ett) const { return (ett = currentTargetEntity.Get()) != nullptr; }

    void OnUpdate(float delta);
    /// One volley, a fan from each muzzle, for one unit of the magazine.
    void Shooting(Vec2 dir);
    void SingleShoot(Vec2 start, Vec2 dir);

    // The host owns these, so its upgrades act at once.
    Property *shootDistConfig = nullptr, *warnShootDistConfig = nullptr, *bulletCapacityConfig = nullptr,
             *bulletSpeedConfig = nullptr, *shootSpeedConfig = nullptr, *penetrateConfig = nullptr,
             *shootRangeConfig = nullptr, *bulletHurtConfig = nullptr, *bulletBounceConfig = nullptr,
             *beatBackConfig = nullptr, *burnRateConfig = nullptr, *burnHurtConfig = nullptr;

    Event<> onFiring; // after each volley
    Ref<BulletLoader> bulletLoader;
    AircraftType aircraftType = AircraftType::Invalid;
    int shootedCount = 0; // volleys since the last reload

private:
    void OnWake() override;
    void OnDisable() override { Clear(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnRangeChange(int old, int now);
    void ShootFan(const GunPoint& muzzle, Vec2 dir);
    void LoadBulletState(Bullet& blt) const;
    void SetAttackType(Bullet& blt) const;
    void PlayFireAudio() const;

    Ref<Entity> host;
    AutoFireType autoFireType = AutoFireType::Other;
    int bulletId = 0;
    Sound fireAudio;
    Ref<SpriteView> rangeRender;
    Ref<AutoDir> autoDirReference;
    Ref<Recoil> recoilReference;
    std::vector<Ref<GunPoint>> gunPoints;

    std::vector<Ref<Entity>> dangerEntities; // in range
    Ref<Entity> currentTargetEntity;
    float timeFollowed = 0; // up to Constant::TimeScale
    Subscription rangeListener;
};

/// A gun with the part that aims it.
struct FireDirGroup {
    Ref<AutoFire> autoFire;
    Ref<AutoDir> autoDir;
};

} // namespace kelp
