/*
 * Keeps track of the poison pools its host stands in. Contacts add and remove them, slowing the
 * host on the way in and giving the speed back on the way out, while a message each second turns
 * the listed pools into hits. The kinds and the pools are kept in separate lists because the slow
 * goes by kind and the hurt by pool.
 */
#include "shooter/mecha/VenomReceiver.h"

#include "engine/physics/Collider.h"
#include "shooter/guns/AttConfig.h"
#include "shooter/hazards/Venom.h"
#include "shooter/stage/Constant.h"
#include "shooter/values/Entity.h"

namespace kelp {

KELP_COMPONENT(VenomReceiver);

void VenomReceiver::Initialize(Entity& hst) {
    host = hst;
}

void VenomReceiver::OnEnable() {
    WhileActive(MessageCenter::Instance().On(Constant::EventOneSecond, this, [this] { OnOneSecond(); }));
}

void VenomReceiver::OnDisable() {
    venomIds.clear();
    venoms.clear();
}

void VenomReceiver::OnTriggerEnter(Collider& other) {
    if (Venom* venom = other.Object().Find<Venom>()) AppendVenom(*venom);
}

void VenomReceiver::OnTriggerExit(Collider& other) {
    if (Venom* venom = other.Object().Find<Venom>()) RemoveVenom(*venom);
}

void VenomReceiver::AppendVenom(Venom& tar) {
    // A second pool of a kind already listed is not recorded, so it neither slows further nor
    // hurts.
    if (std::ranges::find(venomIds, tar.id) != venomIds.end()) return;
    venoms.emplace_back(tar);
    venomIds.push_back(tar.id);
    // RemoveVenom passes the same rate negated, with the same flags, to undo this: -20 on entering
    // is met by 20 on leaving.
    host->moveSpeedConfig.Upgrade(tar.movingRate, false, true);
}

void VenomReceiver::RemoveVenom(Venom& tar) {
    std::erase(venoms, Ref(tar)); // also when leaving another pool has ended the slow, or it would hurt from afar
    // The erased count guards the speed: a pool whose kind is no longer listed gives nothing back,
    // so the host cannot end up faster than before.
    if (std::erase(venomIds, tar.id) > 0) host->moveSpeedConfig.Upgrade(-tar.movingRate, false, true);
}

void VenomReceiver::OnOneSecond() {
    std::erase_if(venoms, [](const Ref<Venom>& venom) { return !venom || !venom->IsLiving(); });
    // The hit takes the host's usual path, so a mecha's bubble or shield stops poison as well. The
    // copy keeps the loop sound if a hit changes the list.
    for (const Ref<Venom>& venom : std::vector(venoms)) host->OnAttack({.basicHurt = venom->burnHurt});
}

} // namespace kelp
