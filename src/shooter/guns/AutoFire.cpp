/*
 * Fires bullets by itself at the nearest living entity inside a trigger circle. Enter and exit
 * events keep a list of entities; OnUpdate picks the target from it, times the shots and passes
 * each one to the muzzles, where the bullets of a fan get their damage and state. An empty
 * magazine hands over to the BulletLoader. Initialize clears the guns and the aiming part, so
 * these must be given after it, while the range value it reads must be set before.
 */
#include "shooter/guns/AutoFire.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteView.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/guns/AutoDir.h"
#include "shooter/guns/Bullet.h"
#include "shooter/guns/BulletLoader.h"
#include "shooter/guns/DirectDir.h"
#include "shooter/guns/GunPoint.h"
#include "shooter/guns/Recoil.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/Entity.h"
#include "shooter/values/STGUtils.h"
#include "ui/effects/SpriteList.h"

namespace kelp {
namespace {

constexpr int LastPlayerBulletId = 999;
constexpr float ShotSoundSeconds = 2.5f;

} // namespace

KELP_COMPONENT(AutoFire);

void AutoFire::OnWake() {
    rangeRender = Object().Add<SpriteView>();
    rangeRender->sprite = SpriteList::Instance().GetSprite("Img_auto_fire");
    rangeRender->sortingLayer = SortingLayer(Vorn42SortingLayers::WARN_CHECK);

    CircleCollider& circleCollider = Object().Add<CircleCollider>();
    circleCollider.SetTrigger(true);
    circleCollider.SetRadius(rangeRender->Size().x / 2);

    bulletLoader = Object().Add<BulletLoader>();
}

void AutoFire::Initialize(Entity& h, AutoFireType type) {
    Clear();
    host = h;
    autoFireType = type;
    shootedCount = 0;
    bulletLoader->Initialize(h);
    // The listener reports later changes only, so the present range is applied by hand.
    OnRangeChange(0, warnShootDistConfig->Value());
    rangeListener =
        warnShootDistConfig->current.onChanged.Subscribe(this, [this](int old, int now) { OnRangeChange(old, now); });
}

void AutoFire::Clear() {
    rangeListener.Cancel();
    gunPoints.clear();
    dangerEntities.clear();
    currentTargetEntity = nullptr;
    autoDirReference = nullptr;
    timeFollowed = 0;
}

void AutoFire::OnRangeChange(int /*old*/, int now) {
    // The range is in hundredths of the unscaled size: 250 gives a scale of 2.5.
    const float scale = static_cast<float>(now) / 100;
    GetTransform().SetLocalScale({scale, scale, 1});
}

void AutoFire::AddGun(Ref<GunPoint> gp) {
    if (std::ranges::find(gunPoints, gp) == gunPoints.end()) gunPoints.push_back(gp);
}

void AutoFire::SetHostRecoil(Ref<Recoil> recl) {
    if (recl) recoilReference = recl;
}

void AutoFire::SetBulletId(int val) {
    bulletId = val;
    Object().SetLayer(val > LastPlayerBulletId ? Layers::EAUTO_FIRE : Layers::AUTO_FIRE);
}

void AutoFire::SetRenderSprite(const Sprite& sp) {
    if (sp)
        rangeRender->sprite = sp;
    else
        rangeRender->color.a = 0;
}

bool AutoFire::IsLiving() const {
    return Object().IsActiveSelf();
}

Vec2 AutoFire::GetGunDir() const {
    // Clear sets this reference to null, so it must be given again after Initialize and before the
    // first shot.
    return autoDirReference->GetDir();
}

void AutoFire::OnTriggerEnter(Collider& other) {
    SetDanger(other.GetTransform(), true);
}

void AutoFire::OnTriggerExit(Collider& other) {
    SetDanger(other.GetTransform(), false);
}

void AutoFire::SetDanger(Transform& tar, bool enter) {
    const Ref<Entity> entity = tar.Object().Find<Entity>();
    if (!entity) return;
    const auto listed = std::ranges::find(dangerEntities, entity);
    if (enter && listed == dangerEntities.end()) {
        dangerEntities.push_back(entity);
        Log::Info("{0} enter fire range!", tar.Object().Name());
    } else if (!enter && listed != dangerEntities.end()) {
        dangerEntities.erase(listed);
        Log::Info("{0} out fire range!", tar.Object().Name());
    }
}

bool AutoFire::TryGetTarget(Entity*& ett) {
    ett = nullptr;
    if (!dangerEntities.empty()) {
        // One pass rather than a sort: hundreds may be in range, and only the nearest matters.
        const Vec2 origin = host->GetTransform().Position();
        float least = 0;
        std::erase_if(dangerEntities, [&](const Ref<Entity>& listed) {
            Entity* entity = listed.Get();
            // Dead or destroyed entities leave the list in the same pass, whether or not an exit
            // event came for them.
            if (!entity || !entity->IsLiving()) return true;
            const Vec2 way = Vec2(entity->GetTransform().Position()) - origin;
            // Squared lengths sort like lengths and need no root: (3, 4) gives 25 and beats (0, 6)
            // with 36. The test of ett lets the first candidate in although least starts at 0.
            if (const float squared = glm::dot(way, way); !ett || squared < least) {
                ett = entity;
                least = squared;
            }
            return false;
        });
    }
    currentTargetEntity = ett;
    return ett != nullptr;
}

void AutoFire::OnUpdate(float delta) {
    // Comes before the returns below, so that a reload goes on with no target in range.
    bulletLoader->OnUpdate(delta);
    Entity* target = nullptr;
    if (!IsLiving() || !TryGetTarget(target)) return;
    timeFollowed += static_cast<float>(shootSpeedConfig->Value()) * delta;
    // The wait is about TimeScale / shoot speed seconds, so doubling the speed halves it. Without
    // a target the count pauses but is kept.
    if (timeFollowed < Constant::TimeScale) return;
    timeFollowed = 0;
    Shooting(GetGunDir());
}

void AutoFire::Shooting(Vec2 dir) {
    if (bulletCapacityConfig->Value() >= 1) {
        // Raised before the muzzles fire, because LoadBulletState takes a count of 1 as the first
        // shot of the magazine. A shot costs one round whatever the number of muzzles and bullets.
        ++shootedCount;
        bulletCapacityConfig->Cost(1);
        for (const Ref<GunPoint>& muzzle : gunPoints) ShootFan(*muzzle, dir);
        onFiring.Raise();
        PlayFireAudio();
    }
    // Tested after the shot, so the last round starts the reload at once. A running load is not
    // started again.
    if (bulletLoader->IsNotLoading() && bulletCapacityConfig->Value() <= 0) {
        shootedCount = 0;
        bulletLoader->StartLoading();
    }
}

void AutoFire::ShootFan(const GunPoint& muzzle, Vec2 dir) {
    const int count = std::max(shootRangeConfig->Value(), 1);
    const Vec2 start = muzzle.GetTransform().Position();
    for (int i = 0; i < count; ++i) SingleShoot(start, FanDirection(dir, i, count, Constant::Trajectory));
    muzzle.ShowShot();
}

void AutoFire::SingleShoot(Vec2 start, Vec2 dir) {
    Bullet* bullet = STGMain::Instance().CreateBullet(bulletId);
    if (!bullet) return;
    bullet->GetTransform().SetPosition(Vec3(start, 0));
    LoadBulletState(*bullet);
    bullet->Initialize(Vec3(dir, 0), penetrateConfig->Value(), bulletBounceConfig->Value());
    SetAttackType(*bullet);
    // Activated last, when its state, direction and attack type are all set.
    bullet->Object().SetActive(true);
    if (recoilReference) recoilReference->Playing(Vec3(-dir, 0));
}

void AutoFire::LoadBulletState(Bullet& blt) const {
    blt.SetHost(host->id);
    const int plainHurt = bulletHurtConfig->Value();
    int hurt = plainHurt;
    if (autoFireType == AutoFireType::Mecha) {
        // Both bonuses are shares of the plain damage and do not build on each other: 100 with two
        // shares of 0.5 becomes 200, not 225. This runs for each bullet, so the bullets of one fan
        // roll separately.
        if (shootedCount == 1) hurt += ESkillUtils::StartingE4S4(plainHurt);
        hurt += ESkillUtils::StartingE15S4S5(plainHurt);
    }
    const int burn = STGUtils::GetBurnHurtAfterRateApply(*burnRateConfig, *burnHurtConfig);
    blt.SetAttConfig(hurt, burn, 0, beatBackConfig->Value());
    blt.moveSpeed = bulletSpeedConfig->Value();
    blt.maxMoveDist = shootDistConfig->Value();
}

void AutoFire::SetAttackType(Bullet& blt) const {
    if (autoFireType == AutoFireType::Mecha) blt.attConfig.attType = AttType::PlayerWeapon;
    // Types other than Mecha and Aircraft leave the bullet's attack type as it was.
    if (autoFireType != AutoFireType::Aircraft) return;
    if (aircraftType == AircraftType::A) blt.attConfig.attType = AttType::AircraftA;
    if (aircraftType == AircraftType::B) blt.attConfig.attType = AttType::AircraftB;
}

void AutoFire::PlayFireAudio() const {
    if (fireAudio) AudioManager::Instance().PlaySoundEffect(fireAudio, ShotSoundSeconds);
}

} // namespace kelp
