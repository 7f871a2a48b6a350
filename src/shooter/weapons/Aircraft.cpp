/*
 * Builds the drones, shares their values out and steps them. Initialize prepares one value group
 * for each kind but no drone; an upgrade that raises the body count creates them. Each drone gets
 * a gun that points into its kind's group and a turner that aims it. OnUpdate then refills the
 * common magazine, steps each pair, passes the gun's target to the turner and turns the whole
 * ring.
 */
#include "shooter/weapons/Aircraft.h"

#include "core/audio/AudioClipHelper.h"
#include "core/helpers/Layers.h"
#include "engine/render/SpriteView.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/guns/AutoDir.h"
#include "shooter/guns/GunPoint.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/Entity.h"
#include "shooter/weapons/WeaponData.h"
#include "ui/effects/SpriteList.h"

namespace kelp {

KELP_COMPONENT(Aircraft);

Aircraft::PropertyGroup::PropertyGroup(const Aircraft& owner, AircraftType kind) {
    const auto build = [&](Property& value, SingleType type) {
        value = Property(GetData(type, kind), owner.GetIntensify(type), GetEquipIntensify());
        values.Add(type, value);
    };
    build(shootSpeedConfig, SingleType::AirShootSpeed);
    build(bulletHurtConfig, SingleType::AirBulletHurt);
    build(bulletSpeedConfig, SingleType::AirBulletSpeed);
    build(bulletBounceConfig, SingleType::AirBulletBounce);
    build(shootDistConfig, SingleType::AirShootDist);
    build(penetrateConfig, SingleType::AirPenetrate);
    build(beatBackConfig, SingleType::AirBeatBack);
    build(warnShootDistConfig, SingleType::AirWarnShootDist);
    build(shootRangeConfig, SingleType::AirShootRange);
}

void Aircraft::Initialize(Entity& h) {
    // Has to come first: try_emplace keeps an entry that is already there, so without it the
    // groups of an earlier start would survive.
    Clear();
    host = h;
    Build(bodyCountConfig, SingleType::AirBodyCount);
    Build(rotateRadiusConfig, SingleType::AirRotateRadius);
    Build(rotateSpeedConfig, SingleType::AirRotateSpeed);
    for (const AircraftType kind : {AircraftType::A, AircraftType::B}) propertyGroups.try_emplace(kind, *this, kind);
}

void Aircraft::Clear() {
    bodies.clear();
    // The guns point into `propertyGroups`, so the drones are dropped from the step list together
    // with it.
    groups.clear();
    propertyGroups.clear();
}

SingleData Aircraft::GetData(SingleType type, AircraftType kind) {
    // The number of the kind serves as the row id, so the enum and the table must agree; RowOf
    // throws when the row is absent.
    return RowOf<AircraftDataConfig>(static_cast<int>(kind)).GetData(type);
}

int Aircraft::GetBulletId(AircraftType kind) {
    return RowOf<AircraftDataConfig>(static_cast<int>(kind)).bulletId;
}

void Aircraft::OnUpgrade(const SkillInfoGroup& group, AircraftType kind) {
    const auto ofKind = propertyGroups.find(kind);
    // Before Initialize there are no groups, and the upgrade is dropped whole, the shared count
    // and orbit included.
    if (ofKind == propertyGroups.end()) return;
    ofKind->second.values.Upgrade(group);

    // The count is compared across the shared upgrade: from 1 to 3, two drones of `kind` are
    // added. A count that stays or falls adds none and removes none.
    const int countBefore = bodyCountConfig.Value();
    OnUpgrade(group);
    for (int count = countBefore; count < bodyCountConfig.Value(); ++count) CreateOneBody(kind);
}

bool Aircraft::IsLimitFull(SingleType type, AircraftType kind) const {
    if (Owns(type)) return MechaPart::IsLimitFull(type);
    // A kind without a group counts as full.
    return !propertyGroups.contains(kind) || propertyGroups.at(kind).values.IsLimitFull(type);
}

void Aircraft::CreateOneBody(AircraftType kind) {
    SceneObject& body = AddBody("Body ({0})");

    AutoDir& turner = STGMain::AddFunc<AutoDir>(body, "View");
    GunPoint& muzzle = turner.Object().Add<GunPoint>();
    SpriteView& view = turner.Object().Add<SpriteView>();
    view.sortingLayer = SortingLayer(Vorn42SortingLayers::AIRCRAFT);
    view.sprite = SpriteList::Instance().GetSprite(kind == AircraftType::A ? "Img_wurenji" : "Img_wurenji_b");

    AutoFire& gun = STGMain::AddFunc<AutoFire>(body, "AutoFire");
    gun.aircraftType = kind;
    ShareValues(gun, kind);
    gun.Initialize(*host, AutoFireType::Aircraft);
    gun.SetRenderSprite(SpriteList::Instance().GetSprite("Img_auto_fire2"));
    gun.AddGun(muzzle);
    gun.SetHostDir(turner);
    gun.SetBulletId(GetBulletId(kind));
    gun.SetFireAudio(AudioClipHelper::Instance()._clipAircraftShoot);
    // OnUpdate steps the gun and its turner through this list.
    groups.push_back({gun, turner});
}

void Aircraft::ShareValues(AutoFire& gun, AircraftType kind) {
    // The guns get pointers, not copies, so a later upgrade reaches the drones already flying.
    // That works because map entries keep their address when others are added.
    PropertyGroup& shared = propertyGroups.at(kind);
    gun.warnShootDistConfig = &shared.warnShootDistConfig;
    gun.shootDistConfig = &shared.shootDistConfig;
    gun.bulletSpeedConfig = &shared.bulletSpeedConfig;
    gun.shootSpeedConfig = &shared.shootSpeedConfig;
    gun.penetrateConfig = &shared.penetrateConfig;
    gun.bulletHurtConfig = &shared.bulletHurtConfig;
    gun.bulletBounceConfig = &shared.bulletBounceConfig;
    gun.beatBackConfig = &shared.beatBackConfig;
    gun.burnHurtConfig = &shared.burnHurtConfig;
    gun.burnRateConfig = &shared.burnRateConfig;
    gun.bulletCapacityConfig = &magazine;
    // Upgrades of the shoot range therefore change nothing for the guns of kind A.
    gun.shootRangeConfig = kind == AircraftType::A ? &singleShot : &shared.shootRangeConfig;
}

void Aircraft::OnUpdate(float dt) {
    // Refilled before the guns step, so shots of earlier steps never add up to an empty magazine.
    magazine.SetFull();
    for (const auto& [gun, turner] : groups) {
        gun->OnUpdate(dt);
        turner->OnUpdate(dt);
        // The turner has already stepped, so it first acts on a new target in the next step.
        // Without a target it is told nothing.
        if (Entity* target = nullptr; gun->TryGetTargetCahce(target)) turner->SetTraget(&target->GetTransform());
    }
    AutoRotating(dt);
}

} // namespace kelp
