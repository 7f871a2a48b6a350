/*
 * Puts the bag kept by BagSystem onto a vehicle: the block list, the check for room and the
 * changes all go to that system. InitBag begins a restore there, and ReadBagInfo ends it after the
 * delay and rebuilds the blocks from the result.
 */
#include "home/actor/ActorBagController.h"

#include "core/jobs/JobUtils.h"
#include "engine/scene/Transform.h"
#include "home/actor/BagSystem.h"

namespace kelp {

KELP_COMPONENT(ActorBagController);

namespace {

constexpr float RestoreSeconds = 0.1f;

BagSystem& Bag() {
    return GetSystem<BagSystem>();
}

} // namespace

void ActorBagController::InitBag() {
    Bag().BeginRestore();
    // A second call within the delay drops the first timer, so one ReadBagInfo runs for both.
    restore.Stop();
    restore = JobUtils::Delay(this, RestoreSeconds, [this] { ReadBagInfo(); });
}

void ActorBagController::ReadBagInfo() {
    Rebuild(Bag().EndRestore());
}

void ActorBagController::PickResource(GameResourceItem& block) {
    if (Bag().CanAddResource()) BlockBag::PickResource(block);
}

void ActorBagController::RemoveResource(GameResourceItem& block) {
    Bag().RemoveResource(block);
}

const BlockList& ActorBagController::Blocks() const {
    return Bag().BagResources;
}

void ActorBagController::AddResource(GameResourceItem& block) {
    Bag().AddResource(block);
}

} // namespace kelp
