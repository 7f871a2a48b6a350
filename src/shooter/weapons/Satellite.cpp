/*
 * Keeps a ring of blades in step with two values. Initialize builds the values, listens to damage
 * and body count, and creates the first blades; from then on a rising count adds blades by itself.
 * Each blade carries its own copy of the damage numbers for whatever it touches, so a change must
 * be written to all of them. The super form only swaps their skins here, one after another.
 */
#include "shooter/weapons/Satellite.h"

#include "core/helpers/Layers.h"
#include "core/helpers/Utils.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteView.h"
#include "shooter/effects/GamePool.h"
#include "shooter/values/Entity.h"
#include "shooter/weapons/WeaponData.h"
#include "ui/effects/SpriteList.h"
#include "ui/toggles/Swap.h"

namespace kelp {

KELP_COMPONENT(SatelliteBullet);
KELP_COMPONENT(Satellite);

void SatelliteBullet::OnWake() {
    Object().SetLayer(Layers::PBULLET);
}

void SatelliteBullet::SetHost(int hostId) {
    attConfig.id = hostId;
    attConfig.attType = AttType::Satellite;
}

void SatelliteBullet::SetAttConfig(int basicHurt, int burnHurt, int frozenHurt) {
    attConfig.basicHurt = basicHurt;
    attConfig.burnHurt = burnHurt;
    attConfig.frozenHurt = frozenHurt;
}

void Satellite::Initialize(Entity& h, int rowId) {
    // Drops the old subscriptions and bodies first, so a second start neither listens twice nor
    // lays out old blades among the new.
    Clear();
    host = h;
    id = rowId;
    // Reset before any blade is created, since CreateOneBody picks the skin by it.
    isSuperWeapon = false;
    Build(bodyCountConfig, SingleType::StlBodyCount);
    Build(touchHurtConfig, SingleType::StlTouchHurt);
    Build(rotateSpeedConfig, SingleType::StlRotateSpeed);
    Build(rotateRadiusConfig, SingleType::StlRotateRadius);
    // Subscribed after Build, because a newly assigned Property has no listeners.
    touchHurtConfig.current.onChanged.Subscribe(this, [this](int old, int now) { OnBulletHurtChange(old, now); });
    bodyCountConfig.current.onChanged.Subscribe(this, [this](int old, int now) { OnBodyCountChange(old, now); });
    // Build ran before the subscription, so the starting count is applied by hand. It comes last
    // because a new blade reads the damage and the radius.
    OnBodyCountChange(0, bodyCountConfig.Value());
}

void Satellite::Clear() {
    touchHurtConfig.current.onChanged.Unsubscribe(this);
    bodyCountConfig.current.onChanged.Unsubscribe(this);
    bodies.clear();
}

SingleData Satellite::GetData(SingleType type) const {
    return RowOf<SatelliteDataConfig>(id).GetData(type);
}

void Satellite::OnBodyCountChange(int old, int now) {
    // From 2 to 4 this adds two blades; a falling count removes none.
    for (int count = old; count < now; ++count) CreateOneBody();
}

void Satellite::FreshBulletConfig(int basicHurt, int burnHurt, int frozenHurt) {
    for (const Ref<Transform>& body : bodies)
        body->Object().Get<SatelliteBullet>().SetAttConfig(basicHurt, burnHurt, frozenHurt);
}

void Satellite::CreateOneBody() {
    SceneObject& body = AddBody("View ({0})");
    SatelliteBullet& blade = body.Add<SatelliteBullet>();
    blade.SetHost(host->id);
    blade.SetAttConfig(touchHurtConfig.Value(), 0, 0);

    SpriteView& halo = body.Add<SpriteView>();
    halo.sprite = SpriteList::Instance().GetSprite("Img_satellite");
    halo.sortingLayer = SortingLayer(Vorn42SortingLayers::BULLET);
    CircleCollider& reach = body.Add<CircleCollider>();
    reach.SetTrigger(true);
    // Half the halo's width, so the hit circle follows that sprite and not the skin below.
    reach.SetRadius(halo.Size().x / 2);

    SceneObject* skin = GamePool::Instance().Create("SltBullet");
    // Without a skin the blade still orbits and hits, as its collider is already in place.
    if (!skin) return;
    skin->GetTransform().SetParent(&body.GetTransform());
    Utils::ResetLocalPosition(skin->GetTransform());
    // Blades added while the super form is on start with its look.
    if (SwapObject* looks = skin->Find<SwapObject>()) looks->Set(isSuperWeapon);
}

void Satellite::SetSuperWeapon(bool super) {
    // The exchange stores the new state and returns the old one, so a repeated call starts no
    // second routine.
    if (std::exchange(isSuperWeapon, super) == super) return;
    const std::vector<SwapObject*> skins = Object().FindAllInChildren<SwapObject>();
    StartRoutine(ChangeSkins({skins.begin(), skins.end()}));
}

// The list is taken by value because the routine outlives the call that made it.
Routine Satellite::ChangeSkins(std::vector<Ref<SwapObject>> skins) {
    constexpr float Pause = 0.15f; // seconds
    for (const Ref<SwapObject>& skin : skins) {
        // The pause precedes each swap, so 4 skins take 0.6 seconds.
        co_yield Wait::Seconds(Pause);
        // Reads the state at the time of the swap, so if it changes midway, the remaining skins
        // take the newest form.
        skin->Set(isSuperWeapon);
    }
}

} // namespace kelp
