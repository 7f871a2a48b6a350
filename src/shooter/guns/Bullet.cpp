/*
 * Flies a bullet along its DirectDir heading until its distance or time runs out, and charges a
 * contact to its bounces, its pierces or its life. BeginFlight starts the counters for a fresh
 * shot and for a splinter alike; OnUpdate then moves it, and OnAttack, which a trigger contact
 * also calls, settles what a hit costs. Depose hands the object back to STGPool, so Initialize or
 * CopyState has to clear what an earlier flight left.
 */
#include "shooter/guns/Bullet.h"

#include "core/helpers/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/guns/DirectDir.h"
#include "shooter/stage/InGameCamera.h"
#include "shooter/stage/STGPool.h"

namespace kelp {

KELP_COMPONENT(Bullet);

void Bullet::OnWake() {
    // This relies on the order of BulletType: the kinds up to Water share the player's layer,
    // those after it the enemy's.
    Object().SetLayer(bulletType > BulletType::Water ? Layers::EBULLET : Layers::PBULLET);
}

// Range is measured from the position held now, so the bullet must be placed before this runs.
void Bullet::BeginFlight(int lvs, int bounces) {
    timeFollow = 0;
    startPoint = GetTransform().LocalPosition();
    liveConfig = Property(lvs, lvs);
    bounceConfig = Property(bounces, bounces);
}

void Bullet::Initialize(Vec3 dir, int lvs, int bounces) {
    hitCount = 0;
    BeginFlight(lvs, bounces);
    directDir->SetDir(Normalized(dir));
    if (bulletType == BulletType::Mecha) ESkillUtils::StartingE2S4(*this);
    // An attack type set before Initialize is lost here, so a caller sets it afterwards.
    attConfig.attType = AttType::Invalid;
}

void Bullet::SetHost(int hostId) {
    attConfig.id = hostId;
    attConfig.bulletId = id;
}

void Bullet::SetAttConfig(int basichurt, int burnhurt, int frozenhurt, int beatbk) {
    attConfig.basicHurt = basichurt;
    attConfig.burnHurt = burnhurt;
    attConfig.frozenHurt = frozenhurt;
    attConfig.beatBack = beatbk;
    if (bulletType == BulletType::Mecha) ESkillUtils::StartingE2S3S6(attConfig, true);
}

void Bullet::CopyState(const Bullet& tar) {
    attConfig = tar.attConfig;
    moveSpeed = tar.moveSpeed;
    maxMoveDist = tar.maxMoveDist;
    hitCount = tar.hitCount;
    // The splinter inherits what is left, not the full allowance: from a bullet with one pierce
    // and no bounces left it gets just that.
    BeginFlight(tar.liveConfig.Value(), tar.bounceConfig.Value());
    directDir->SetDir(tar.directDir->GetDir());
    directDir->RandomDir();
}

bool Bullet::IsLiving() const {
    return Object().IsActiveSelf();
}

void Bullet::OnUpdate(float delta) {
    const Vec3 position =
        GetTransform().LocalPosition() + directDir->GetDir() * (static_cast<float>(moveSpeed) * delta);
    GetTransform().SetLocalPosition(position);
    timeFollow += delta;

    // Distance is the straight line from startPoint, which a bounce moves. With a range of 10, a
    // bullet that turns back after 7 units may fly 10 more. Flight time is not reset by a bounce.
    const float flown = isMoveDist ? Distance(position, startPoint) : timeFollow;
    if (flown >= static_cast<float>(maxMoveDist))
        Depose();
    else if (!isMoveDist && screenBoard)
        BounceOffScreenEdges();
}

void Bullet::UpdateBoardRange() {
    const Camera& camera = *InGameCamera::Instance().mainCamera;
    const float depth = camera.WorldToViewport(GetTransform().Position()).z;
    blPoint = camera.ViewportToWorld({0, 0, depth});
    trPoint = camera.ViewportToWorld({1, 1, depth});
}

void Bullet::BounceOffScreenEdges() {
    UpdateBoardRange();
    const Vec2 position = GetTransform().Position(), heading = directDir->GetDir();
    // An edge reflects a bullet only while it heads outwards. Without that test, one still outside
    // on the next step would be turned out again.
    if (heading.x < 0 ? position.x < blPoint.x : position.x > trPoint.x) directDir->ReflectDir({1, 0});
    if (heading.y < 0 ? position.y < blPoint.y : position.y > trPoint.y) directDir->ReflectDir({0, 1});
}

// Bounces are used up before pierces. With 2 bounces and 1 pierce, contacts one and two turn it
// back, the third lets it through and the fourth ends it.
void Bullet::OnAttack(const AttConfig& /*info*/) {
    ++hitCount;
    if (bounceConfig.Value() > 0) {
        startPoint = GetTransform().LocalPosition();
        directDir->ReverseDir();
        bounceConfig.Cost(1);
    } else if (liveConfig.Value() > 0) {
        liveConfig.Cost(1);
        if (bulletType == BulletType::Mecha) ESkillUtils::StartingE1S4(*this);
    } else {
        Depose();
    }
}

void Bullet::OnTriggerExit(Collider& /*other*/) {
    // Counterpart of the call with true in SetAttConfig, made on leaving a contact while just one
    // hit has been counted.
    if (bulletType == BulletType::Mecha && hitCount == 1) ESkillUtils::StartingE2S3S6(attConfig, false);
}

void Bullet::Depose() {
    STGPool::Instance().DestroyEntity(*this, Object());
}

} // namespace kelp
