/*
 * Turns a table row into an entity's fight values and connects them to its gun. Initialize stores
 * the row's id, makes the gun if the row asks for one, and builds each value from the row, the
 * talents and the equipment. InitializeFire comes after it, as it needs the gun to exist, and
 * gives the gun pointers to those same values. The remaining gun methods pass calls on, and do
 * nothing or report false for an entity without a gun.
 */
#include "shooter/values/Entity.h"

#include "fight/equipment/EquipSystem.h"
#include "fight/talents/TalentSystem.h"
#include "shooter/guns/AutoFire.h"
#include "shooter/guns/BulletLoader.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/EntityData.h"
#include "shooter/values/TableRows.h"
#include "ui/effects/SpriteList.h"

namespace kelp {
namespace {

// Pairs each type with the member that holds its value. Initialize and FindProperty both walk this
// list, so a new Property member needs an entry here, or it is never filled and cannot be found.
constexpr std::pair<SingleType, Property Entity::*> FightValues[] = {
    {SingleType::Live, &Entity::liveConfig},
    {SingleType::BulletHurt, &Entity::bulletHurtConfig},
    {SingleType::ShootDist, &Entity::shootDistConfig},
    {SingleType::MoveSpeed, &Entity::moveSpeedConfig},
    {SingleType::ShootSpeed, &Entity::shootSpeedConfig},
    {SingleType::ShootRange, &Entity::shootRangeConfig},
    {SingleType::BulletCapacity, &Entity::bulletCapacityConfig},
    {SingleType::BulletReloadSpeed, &Entity::bulletReloadSpeedConfig},
    {SingleType::WarnShootDist, &Entity::warnShootDistConfig},
    {SingleType::Penetrate, &Entity::penetrateConfig},
    {SingleType::BulletSpeed, &Entity::bulletSpeedConfig},
    {SingleType::ReductionHurt, &Entity::reductionHurtConfig},
    {SingleType::BurnRate, &Entity::burnRateConfig},
    {SingleType::BurnHurt, &Entity::burnHurtConfig},
    {SingleType::ExpAddition, &Entity::expAdditionConfig},
    {SingleType::LiveRecover, &Entity::liveRecoverConfig},
    {SingleType::LiveRecoverTime, &Entity::liveRecoverTimeConfig},
    {SingleType::BeatBack, &Entity::beatBackConfig},
    {SingleType::BulletBounce, &Entity::bulletBounceConfig},
    {SingleType::TouchHurt, &Entity::touchHurtConfig},
};

} // namespace

const EntityData& Entity::Row() const {
    if (IsMecha()) return RowOf<MechaDataConfig>(excelId);
    return RowOf<EnemyDataConfig>(excelId);
}

void Entity::Initialize(int excelid) {
    // Set first, because the gun check and the lookups below all find their row by it.
    excelId = excelid;
    CreateGunComponentWithCheck();
    // Each value is overwritten in place, so the pointers that a gun got from InitializeFire still
    // point at the right members when a reused entity is initialised again.
    for (const auto& [type, value] : FightValues)
        this->*value = Property(GetData(type), GetIntensify(type), GetEquipIntensify(type));
}

SingleData Entity::GetData(SingleType type) const {
    // The table is chosen here and not through Row, because GetData belongs to the two row types
    // and not to their shared base.
    return IsMecha() ? RowOf<MechaDataConfig>(excelId).GetData(type) : RowOf<EnemyDataConfig>(excelId).GetData(type);
}

Intensify Entity::GetIntensify(SingleType type) const {
    return IsMecha() ? GetSystem<TalentSystem>().GetIntensify(TalentType::Mecha, type) : Intensify();
}

Intensify Entity::GetEquipIntensify(SingleType type) const {
    if (!IsMecha()) return {};
    const EquipSystem& equipment = GetSystem<EquipSystem>();
    // The level addition goes first and the skill rate second, the order in which Intensify takes
    // them.
    return {equipment.GetBasicLevelAddition(type), equipment.GetSkillRateAddition(type)};
}

Property* Entity::FindProperty(SingleType type) {
    for (const auto& [ownType, value] : FightValues)
        if (ownType == type) return &(this->*value);
    return nullptr;
}

bool Entity::HasConfigGun() const {
    return Row().hasGun;
}

int Entity::GetBulletId() const {
    return Row().bulletId;
}

void Entity::CreateGunComponentWithCheck() {
    // An entity that already has a gun keeps it, so initialising it again does not add a second
    // AutoFire child.
    if (!HasGun() && HasConfigGun()) fireCompnt = STGMain::AddFunc<AutoFire>(*this, "AutoFire");
}

void Entity::InitializeFire(const std::vector<Ref<GunPoint>>& gunpoints, Ref<AutoDir> gundir, const Sound& fireaudo,
                            Ref<Recoil> gunrecoil, const std::string& rangeimagename) {
    if (!HasGun()) return;
    AutoFire& gun = *fireCompnt;
    // These are addresses of this entity's own members and not copies, so the entity must outlive
    // the gun's use of them.
    gun.warnShootDistConfig = &warnShootDistConfig;
    gun.shootDistConfig = &shootDistConfig;
    gun.bulletCapacityConfig = &bulletCapacityConfig;
    gun.bulletSpeedConfig = &bulletSpeedConfig;
    gun.shootSpeedConfig = &shootSpeedConfig;
    gun.penetrateConfig = &penetrateConfig;
    gun.shootRangeConfig = &shootRangeConfig;
    gun.bulletHurtConfig = &bulletHurtConfig;
    gun.bulletBounceConfig = &bulletBounceConfig;
    gun.beatBackConfig = &beatBackConfig;
    gun.burnHurtConfig = &burnHurtConfig;
    gun.burnRateConfig = &burnRateConfig;
    gun.Initialize(*this, IsMecha() ? AutoFireType::Mecha : AutoFireType::Enemy);
    for (const Ref<GunPoint>& point : gunpoints) gun.AddGun(point);
    gun.SetHostDir(gundir);
    gun.SetHostRecoil(gunrecoil);
    gun.SetBulletId(GetBulletId());
    // An empty name skips the lookup and gives the gun an empty sprite.
    gun.SetRenderSprite(rangeimagename.empty() ? Sprite() : SpriteList::Instance().GetSprite(rangeimagename));
    gun.SetFireAudio(fireaudo);
}

void Entity::OnUpdate(float delta) {
    if (HasGun()) fireCompnt->OnUpdate(delta);
}

void Entity::SetFiringCallback(Owner owner, Action cb) {
    if (HasGun()) fireCompnt->onFiring.Subscribe(owner, std::move(cb));
}

void Entity::ClearFiringCallback(Owner owner) {
    if (HasGun()) fireCompnt->onFiring.Unsubscribe(owner);
}

bool Entity::TryGetGunTargetCahce(Entity*& ett) const {
    // Cleared first, so that the caller is not left with an old target when there is no gun.
    ett = nullptr;
    return HasGun() && fireCompnt->TryGetTargetCahce(ett);
}

bool Entity::TryGetBulletLoadRate(Variate<float>*& val) const {
    // Points into the gun's loader, so it is good only while that loader exists.
    val = HasGun() ? &fireCompnt->bulletLoader->loadRate : nullptr;
    return val != nullptr;
}

} // namespace kelp
