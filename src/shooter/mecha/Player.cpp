/*
 * Ties the player's mecha together: it creates the parts on waking, sets them up in Initialize,
 * and then aims, walks and steps the add-ons in OnUpdate. Bullets, touching enemies and poison all
 * come to OnAttack, where the bubble, the shield and equipment can stop or soften a hit before
 * life is spent. An ability's values go to whoever holds them: the mecha itself, one of its parts,
 * or else the drones. OnWake must run before Initialize, which needs the parts, and Initialize
 * before the first step.
 */
#include "shooter/mecha/Player.h"

#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "core/audio/AudioClipHelper.h"
#include "core/audio/VibrationManager.h"
#include "core/helpers/Layers.h"
#include "core/helpers/Utils.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Animator.h"
#include "fight/results/GameFailDialog.h"
#include "fight/results/GameReliveDialog.h"
#include "home/joystick/JoystickSystem.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/enemies/EntityChecker.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/guns/AutoDir.h"
#include "shooter/guns/Bullet.h"
#include "shooter/guns/GunPoint.h"
#include "shooter/guns/Recoil.h"
#include "shooter/mecha/AutoPicker.h"
#include "shooter/mecha/Invincible.h"
#include "shooter/mecha/LiveRecover.h"
#include "shooter/mecha/Shield.h"
#include "shooter/mecha/VenomReceiver.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/scenery/Back.h"
#include "shooter/scenery/SimpleCamFollow.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/GameInput.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/STGUtils.h"
#include "shooter/weapons/Aircraft.h"
#include "shooter/weapons/ForceField.h"
#include "shooter/weapons/OrientFire.h"
#include "shooter/weapons/Satellite.h"
#include "shooter/weapons/Traneit.h"
#include "shooter/weapons/WaterGen.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

constexpr float Mass = 100; // so that it shoves enemies aside
constexpr int WeaponRow = 1;
// The equipment whose steps 4 and 5 add the slowing areas in InitializeOther.
constexpr int SlowingArmorId = 14;

} // namespace

KELP_COMPONENT(Player);

// Setting up

void Player::OnWake() {
    Object().SetLayer(Layers::PLAYER);
    rgdBody = Object().Get<Body>();
    rgdBody->SetAngularDrag(0);
    rgdBody->SetMass(Mass);

    venomReceiverCompnt = Object().Add<VenomReceiver>();
    // Invincible and Shield show their state by switching their own object on and off, so they
    // cannot sit on the mecha's object, as the venom receiver does: they would switch off the
    // mecha too.
    satelliteCompnt = STGMain::AddFunc<Satellite>(*this, "Satellite");
    aircraftCompnt = STGMain::AddFunc<Aircraft>(*this, "Aircraft");
    orientFireCompnt = STGMain::AddFunc<OrientFire>(*this, "OrientFire");
    liveRecoverCompnt = STGMain::AddFunc<LiveRecover>(*this, "LiveRecover");
    invincibleCompnt = STGMain::AddFunc<Invincible>(*this, "Invincible");
    autoPickerCompnt = STGMain::AddFunc<AutoPicker>(*this, "AutoPicker");
    traneitCompnt = STGMain::AddFunc<Traneit>(*this, "Traneit");
    forceFieldCompnt = STGMain::AddFunc<ForceField>(*this, "ForceField");
    waterGenCompnt = STGMain::AddFunc<WaterGen>(*this, "WaterGen");
    shieldCompnt = STGMain::AddFunc<Shield>(*this, "Shield");
}

void Player::OnEnable() {
    Utils::ResetLocalPositionZ(GetTransform());
    WhileActive(MessageCenter::Instance().On(Constant::EventOneSecond, this, [this] { OnOneSecond(); }));
    PlayAnimation(false);
}

void Player::OnDisable() {
    if (rgdBody) rgdBody->Sleep();
    // Takes back the callback set in InitializeParts, by the same life that it was set with.
    ClearFiringCallback(traneitCompnt.Life());
}

void Player::Initialize(int excelid) {
    // The burn flag belongs to one fight's abilities. The equipment skills come last because they
    // work on values, such as expConfig, that the steps before them set up.
    isBurnHurtSuper = false;
    Entity::Initialize(excelid);
    expConfig.Initialize();
    BindCamera();
    InitializeFire(gunPoints, gunDir, AudioClipHelper::Instance()._clipMech1Shoot, gunRecoil, "Img_auto_fire");
    InitializeParts();
    InitializeOther();
    ApplyEquipmentSkills();
}

void Player::BindCamera() {
    SceneObject& camera = Camera::Main()->Object();
    // Two followers on one camera would both steer it, so one left there goes first.
    if (SimpleCamFollow* earlier = camera.Find<SimpleCamFollow>()) camera.Remove(*earlier);
    camFollow = camera.Add<SimpleCamFollow>();
    camFollow->SetTarget(&GetTransform());
}

void Player::InitializeParts() {
    satelliteCompnt->Initialize(*this, WeaponRow);
    aircraftCompnt->Initialize(*this);
    orientFireCompnt->Initialize(*this, WeaponRow);
    liveRecoverCompnt->Initialize(*this);
    autoPickerCompnt->Initialize(*this);
    venomReceiverCompnt->Initialize(*this);
    traneitCompnt->Initialize(*this);
    // The callback holds its own reference to the part rather than to the mecha.
    SetFiringCallback(traneitCompnt.Life(), [traneit = traneitCompnt] { traneit->OnSuperWeapon(); });
    forceFieldCompnt->Initialize(*this);
    waterGenCompnt->Initialize(*this, gunDir);
    shieldCompnt->Initialize();
}

void Player::InitializeOther() {
    const auto addSlowingArea = [this](int step, const char* name, ECheckerType type) {
        // Null arguments mean that the step is not active, and then no area is added. Otherwise
        // the first argument goes to the checker.
        if (const std::vector<float>* arguments = ESkillUtils::GetActiveParams(SlowingArmorId, step))
            STGMain::AddFunc<EntityChecker>(*this, name).Initialize(arguments->at(0), type, true);
    };
    addSlowingArea(4, "E14S4EC", ECheckerType::MoveSlowerE14S4);
    addSlowingArea(5, "E14S5EC", ECheckerType::MoveSlowerE14S5);
}

void Player::ApplyEquipmentSkills() {
    // These run once for each Initialize. Skills tied to an event are called where it happens: in
    // ProcessMoving, OnAttack, AddLife and OnUpgrade.
    ESkillUtils::StartingE4S3S6(bulletReloadSpeedConfig);
    ESkillUtils::StartingE5S3S6(bulletCapacityConfig);
    ESkillUtils::StartingE16S5(reductionHurtConfig);
    ESkillUtils::StartingE17S4(moveSpeedConfig);
    ESkillUtils::StartingE41S4(expConfig);
    ESkillUtils::StartingE43S4(expConfig);
}

// The stage's step

void Player::OnUpdate(float delta) {
    Entity::OnUpdate(delta);
    // Aiming and walking come before the two direction updates at the end, so a new target or
    // joystick direction counts within the same step. The shield, the bubble, the pickup circle
    // and the venom receiver are not stepped here: they run on tweens, routines, messages and
    // contacts.
    ProcessGunDir();
    ProcessMoving(delta);
    aircraftCompnt->OnUpdate(delta);
    satelliteCompnt->OnUpdate(delta);
    orientFireCompnt->OnUpdate(delta);
    liveRecoverCompnt->OnUpdate(delta);
    traneitCompnt->OnUpdate(delta);
    forceFieldCompnt->OnUpdate(delta);
    waterGenCompnt->OnUpdate(delta);
    bodyDir->OnUpdate(delta);
    gunDir->OnUpdate(delta);
}

void Player::ProcessGunDir() {
    // With no target found, gunDir is left as it was.
    if (Entity* target = nullptr; TryGetGunTargetCahce(target)) gunDir->SetTraget(&target->GetTransform());
}

void Player::ProcessMoving(float delta) {
    const Vec3 input(GameInput::GetJoystick().direction, 0);
    // The step's length is already part of this velocity: a speed of 300 and a step of 0.02
    // seconds give 6 for a direction of length 1. The background rolls by the same figure, so the
    // two have to change together.
    const Vec3 velocity = input * (static_cast<float>(moveSpeedConfig.Value()) * delta);
    rgdBody->SetVelocity(velocity);
    BackRollCtrl::Instance().UpdateMove(velocity);
    bodyDir->SetDir(input);

    const bool steering = GameInput::Instance().IsControlPlayer();
    PlayAnimation(steering);
    // This skill works only while the player steers; the next one is called in every step, moving
    // or not.
    if (steering) ESkillUtils::StartingE17S5(liveConfig, delta);
    ESkillUtils::StartingE42S4S5(liveConfig, delta);
}

void Player::PlayAnimation(bool play) {
    if (walkAnimator->IsEnabled() == play) return; // starting it anew in every step would hold its first pose
    walkAnimator->SetEnabled(play);
    if (play) walkAnimator->Play("jijia1");
}

Vec3 Player::GetMoveDir() const {
    return bodyDir->GetDir();
}

void Player::ClearMoveState() {
    // The body keeps the velocity that ProcessMoving gave it last until it is set anew, so
    // OnAttack has it cleared when life runs out.
    rgdBody->SetVelocity(Vec3(0));
}

// Hits and death

void Player::OnTriggerEnter(Collider& other) {
    if (const Bullet* bullet = other.Object().Find<Bullet>(); bullet && IsLiving()) OnAttack(bullet->attConfig);
}

void Player::OnCollisionEnter(Collider& other) {
    Enemy* enemy = other.Object().Find<Enemy>();
    if (!enemy) return;
    // The first touch hurts at once. The list lets OnOneSecond repeat the hurt for as long as the
    // contact lasts.
    touchEnemies.emplace_back(enemy);
    OnAttack(enemy->GetAttConfig());
}

void Player::OnCollisionExit(Collider& other) {
    std::erase(touchEnemies, Ref(other.Object().Find<Enemy>()));
}

void Player::OnOneSecond() {
    // An enemy can die or vanish while touching, without an exit being reported, so such entries
    // are dropped before they are read.
    std::erase_if(touchEnemies, [](const Ref<Enemy>& enemy) { return !enemy || !enemy->IsLiving(); });
    // The loop goes over a copy because OnAttack can set off a death, and Relive clears the list.
    for (const Ref<Enemy>& enemy : std::vector(touchEnemies)) OnAttack(enemy->GetAttConfig());
}

void Player::OnAttack(const AttConfig& info) {
    // The equipment skill is asked last, so it sees only hits that would otherwise count.
    if (IsUnbeatable() || !GameManager::Instance().IsPlaying() || ESkillUtils::StartingE16S4(info)) return;
    // A raised shield takes the whole hit: no life is lost, and neither the vibration nor the hurt
    // effect plays.
    if (IsShieldEnable()) {
        ESkillUtils::StartingE21S4S5(*this);
        return;
    }
    // The skill returns the part to take off, and the reduction works on the rest: for a hit of 50
    // and a skill that returns 10, it is given 40.
    const int hurt = info.basicHurt - ESkillUtils::StartingE22S5(info.basicHurt);
    // True means that this hit used up the life. Everything is brought to a halt before a dialog
    // opens.
    if (liveConfig.CostWithCheck(STGUtils::GetHurtAfterReductionApply(reductionHurtConfig, hurt))) {
        STGMain::Instance().ClearMoveStates();
        ReliveFollowCheck();
    }
    VibrationManager::Instance().LightImpact();
    GameEffect::Instance().PlayMechaHurtFx(GetTransform().Position());
}

void Player::ReliveFollowCheck() {
    const bool canRelive = GetSystem<RemoteControlSystem>().CanReliveForFighting.Value();
    int& relivedTimes = GameManager::Instance().relivedTimes;
    // With a maximum of 2, the deaths at counts 0 and 1 bring the offer, and the third one fails
    // the stage.
    if (canRelive && relivedTimes < Constant::MaxReliveTimes)
        GetDialog<GameReliveDialog>().Show();
    else
        GetDialog<GameFailDialog>().Show();
    // The count belongs to GameManager and goes up with the death itself, whether or not the
    // player accepts the offer.
    if (canRelive) ++relivedTimes;
}

void Player::Relive() {
    // Contacts from before the death are forgotten, or they would go on hurting the mecha once the
    // bubble has ended. The bubble itself starts last, with life already full.
    touchEnemies.clear();
    liveConfig.Recover();
    SetUnbeatable();
}

void Player::SetUnbeatable() {
    invincibleCompnt->SetEnable();
}

bool Player::IsUnbeatable() const {
    // The object's active state is the only record of this, so switching the bubble off by any
    // means makes the mecha vulnerable again.
    return invincibleCompnt->Object().IsActiveSelf();
}

float Player::GetUnbeatableTime() const {
    return invincibleCompnt->GetEffectTime();
}

bool Player::IsShieldEnable() const {
    return shieldCompnt->Object().IsActiveSelf();
}

void Player::SetShieldEnable(bool enbale) {
    shieldCompnt->Object().SetActive(enbale);
}

bool Player::IsShieldBlinking() const {
    return shieldCompnt->IsBlinking();
}

void Player::BlinkingShield(float time) {
    // The shield lowers itself when the time is up, so no call to SetShieldEnable has to follow.
    shieldCompnt->Blinking(time);
}

// Pickups

void Player::AddExp(const ExpItem& val) {
    // Crystals may still be flying in when the fight is lost, and a level-up screen must not open
    // then.
    if (GameManager::Instance().gameState.Value() == GameState::Failure) return;
    if (expConfig.AddExp(STGUtils::GetExpAfterExpAdditionApply(expAdditionConfig, val.count)))
        STGUtils::ShowUpgradeDialogWithCheck();
}

void Player::AddLife(const LifeItem& val, bool add) {
    // The skill's extra is added only to a percentage: a count of 20 with 5 from the skill passes
    // 25. With add, the skill is not called at all.
    liveConfig.Add(add ? val.count : val.count + ESkillUtils::StartingE18S4S5(moveSpeedConfig), add);
}

void Player::ApplyMagnet() {
    // PickingUp ignores crystals that are already on their way, so a second magnet does no harm to
    // them.
    for (ExpItem* crystal : STGMain::Instance().Object().FindAllInChildren<ExpItem>()) crystal->PickingUp();
}

// Abilities

void Player::OnUpgrade(AbilityData& data) {
    data.Apply();
    // The equipment skills follow this loop so that they see the values the ability has just
    // raised.
    for (const SkillInfoGroup& group : data.skillGroups) ApplySkill(group, data);
    ESkillUtils::StartingE39S4S5(shootSpeedConfig);
    ESkillUtils::StartingE40S4S5(bulletHurtConfig);
    ESkillUtils::StartingE42S4S5();
}

void Player::ApplySkill(const SkillInfoGroup& group, const AbilityData& ability) {
    const SingleType type = group.skillType;
    // The mecha's own values come first, then the parts, and whatever neither holds is taken as
    // meant for the drones. IsLimitFull searches in the same order, so that it judges the very
    // value that would be raised here.
    if (Property* own = FindProperty(type)) {
        own->Upgrade(group.skillInfo.amount, group.skillInfo.add, true);
        if (type == SingleType::BurnHurt) isBurnHurtSuper = ability.isSuper;
    } else if (MechaPart* part = PartOwning(type)) {
        part->OnUpgrade(group);
        // The flag is passed on as the ability has it, so a later ability for the same part that
        // is not super passes false.
        if (satelliteCompnt->Owns(type)) satelliteCompnt->SetSuperWeapon(ability.isSuper);
        if (waterGenCompnt->Owns(type)) waterGenCompnt->SetSuperWeapon(ability.isSuper);
    } else {
        aircraftCompnt->OnUpgrade(group, ability.aircraftType);
    }
}

bool Player::IsLimitFull(SingleType type, AircraftType aircraftType) {
    if (const Property* own = FindProperty(type)) return own->IsLimitFull();
    if (const MechaPart* part = PartOwning(type)) return part->IsLimitFull(type);
    return aircraftCompnt->IsLimitFull(type, aircraftType);
}

MechaPart* Player::PartOwning(SingleType type) const {
    // If two parts held the same type, the earlier one here would get it. A new part that
    // abilities can raise has to be listed too, or its upgrades go to the drones.
    MechaPart* const parts[] = {&*satelliteCompnt,  &*orientFireCompnt, &*traneitCompnt,
                                &*forceFieldCompnt, &*waterGenCompnt,   &*autoPickerCompnt};
    for (MechaPart* part : parts)
        if (part->Owns(type)) return part;
    return nullptr;
}

} // namespace kelp
