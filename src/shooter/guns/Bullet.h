#pragma once

#include "engine/base/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "shooter/guns/AttConfig.h"
#include "shooter/values/Interfaces.h"
#include "shooter/values/Property.h"

namespace kelp {

class DirectDir;

/// Who shoots a bullet. The kinds from Enemy on hurt the mecha, the others enemies.
KELP_ENUM(BulletType, Mecha, Aircraft, Orient, Water, Enemy, BossSkill, Other);

/// A projectile of either side. Whatever it touches takes its hit; it then bounces, pierces or is spent.
///
/// To shoot one: STGMain::CreateBullet, place it, SetHost, SetAttConfig, set moveSpeed and maxMoveDist, Initialize,
/// activate.
class Bullet : public Component,
               public IIdentify,
               public IUpdate,
               public IAttacked,
               public IAttacking,
               public ContactListener {
public:
    KELP_FIELDS(id, directDir, bulletType, isMoveDist, screenBoard)

    /// It turns back at its first `bounces` contacts, then passes through `lvs` more.
    void Initialize(Vec3 dir, int lvs, int bounces);
    void SetHost(int hostId);
    void SetAttConfig(int basichurt, int burnhurt, int frozenhurt, int beatbk);
    /// Becomes a splinter of another bullet, flying on from where it is placed at a slightly different heading.
    void CopyState(const Bullet& tar);

    int GetId() const override { return id; }
    EntityType GetEntityType() const override { return EntityType::Bullet; }
    AttConfig GetAttConfig() const override { return attConfig; }
    bool IsLiving() const;

    void OnUpdate(float delta) override;
    /// One contact; the hit is not looked at.
    void OnAttack(const AttConfig& info) override;

    int id = 1;
    AttConfig attConfig;
    int moveSpeed = 1;   // units a second
    int maxMoveDist = 0; // units, or seconds unless isMoveDist

private:
    void OnWake() override;
    void OnTriggerEnter(Collider& /*other*/) override { OnAttack({}); }
    void OnTriggerExit(Collider& other) override;

    void BeginFlight(int lvs, int bounces);
    void UpdateBoardRange();
    void BounceOffScreenEdges();
    void Depose();

    Ref<DirectDir> directDir;
    BulletType bulletType = BulletType::Mecha;
    bool isMoveDist = true;
    bool screenBoard = false; // one that flies for a time bounces off the edges of the view

    Property liveConfig;   // pierces left
    Property bounceConfig; // bounces left
    int hitCount = 0;
    float timeFollow = 0;
    Vec3 startPoint{0};
    Vec2 blPoint{0}, trPoint{0}; // corners of the view
};

} // namespace kelp
