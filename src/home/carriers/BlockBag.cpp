/*
 * Moves blocks between a carrier's stack and the stores and zones it visits, and keeps the saved
 * record in step with the stack. Loading goes through PickResource, which sends the block to its
 * place and then lists it. Unloading goes through Unload, which takes the block off the list and
 * closes the gap, after which the caller starts the block's own flight. In SavedLoad a real change
 * of the list is followed by Save, and the stack is rebuilt from the saved entries after a delay.
 */
#include "home/carriers/BlockBag.h"

#include "core/jobs/JobUtils.h"
#include "core/pools/PoolManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingExchangeArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/BuildingStoreNotPutArea.h"

namespace kelp {
namespace {

constexpr float SettleSeconds = 0.1f;
constexpr float DeliverSeconds = 0.05f;
constexpr float RecoverySeconds = 0.5f;

bool ComesAsBlocks(GoodIDs good) {
    return PoolManager::Instance().GetRootTransform(BuildingSystem::GetResourceName(good)) != nullptr;
}

// The store angles are local, so they are set after the block has its new parent.
void TurnForStore(GameResourceItem& block, const Component& store) {
    block.GetTransform().SetParent(store.GetTransform().Parent());
    block.GetTransform().SetLocalEuler(block.GetItemRotationInStore());
}

} // namespace

// The products go component by component. With the default offsets, column 1 and height 2 give (0,
// 0.5, -0.25) from the begin point.
Vec3 BlockBag::GetPosInBag(int column, int height) const {
    return bagItemBeginPoint->LocalPosition() + Vec3(0, bagYOffset, bagZOffset) * Vec3(0, height, column);
}

void BlockBag::PickResource(GameResourceItem& block) {
    Transform& transform = block.GetTransform();
    Tween::KillAll(transform);
    transform.SetParent(bagRoot.Get());
    // The count is read before AddResource, so it is the index of the first free place. With 12
    // blocks loaded and the default GetPlace, the new one goes to index 12: column 1, height 2.
    Tween::LocalMove(transform, GetPlace(Blocks().Count()), pickSeconds);
    Tween::LocalRotate(transform, block.GetItemRotationInBag(), pickSeconds);
    AddResource(block);
}

void BlockBag::RefreshAllBagItemPos() {
    for (int index = 0; index < Blocks().Count(); ++index) {
        const GameResourceItem& block = Blocks()[index];
        Transform& transform = block.GetTransform();
        if (transform.LocalPosition() == GetPlace(index)) continue;
        Tween::KillAll(transform);
        // KillAll may have cut short the turn begun by PickResource, so the angles are set
        // outright.
        transform.SetLocalEuler(block.GetItemRotationInBag());
        Tween::LocalMove(transform, GetPlace(index), SettleSeconds);
    }
}

void BlockBag::TakeFrom(BuildingStoreArea& store) {
    GameResourceItem& block = *store.GetCanRemoveResource();
    PickResource(block);
    store.RemoveStoreResource(block);
}

bool BlockBag::PutInto(BuildingStoreArea& store, float seconds) {
    GameResourceItem* block = GetResource(store.storeGoodID);
    // Both checks come before any change, so a false result leaves bag and store as they were.
    if (!block || !store.HasPlaceInStore()) return false;
    Unload(*block);
    TurnForStore(*block, store);
    Tween::Move(block->GetTransform(), store.GetNextStorePos(), seconds);
    store.AddStoreResource(*block);
    return true;
}

bool BlockBag::PutInto(BuildingStoreNotPutArea& store, GoodIDs good) {
    GameResourceItem* block = GetResource(good);
    if (!block || !store.HasPlaceInStore(good)) return false;
    Unload(*block);
    TurnForStore(*block, store);
    FlyAndFree(*block, store.GetTransform().Position(), PutSeconds);
    // This store is told only the kind of goods, not the block, which is why the block flies off
    // to its pool.
    store.AddStoreResource(good);
    return true;
}

void BlockBag::DeliverTo(BuildingDeliveryArea& zone, GameResourceItem& block, const Action& onZoneComplete) {
    Unload(block);
    FlyAndFree(block, zone.GetTransform().Position(), DeliverSeconds);
    // The zone is credited at once, while the block is still flying.
    zone.DeliveryResource(block.data.itemID, 1, onZoneComplete);
}

void BlockBag::SellTo(BuildingExchangeArea& zone, GameResourceItem& block, Action onLanded) {
    Unload(block);
    const auto land = [sold = Ref(block), onLanded = std::move(onLanded)](int /*price*/) {
        // The block goes back to its pool before the seller's callback runs.
        sold->Free();
        Invoke(onLanded);
    };
    zone.HandleExchange(block, land, DeliverSeconds);
}

void BlockBag::FlyAndFree(GameResourceItem& block, Vec3 to, float seconds) {
    Tween::KillAll(block.GetTransform());
    Tween::Move(block.GetTransform(), to, seconds).OnComplete([flying = Ref(block)] { flying->Free(); });
}

void BlockBag::Rebuild(const std::vector<GameResourceData>& entries) {
    const Vec3 here = bagRoot->Position();
    for (const GameResourceData& entry : entries)
        if (ComesAsBlocks(entry.itemID))
            PickResource(BuildingSystem::CreateResource(entry.itemID, *bagRoot, here, here, 0));
}

// The block must leave the list before the others are placed: when B goes from A, B, C, block C
// drops from index 2 to 1.
void BlockBag::Unload(GameResourceItem& block) {
    Tween::KillAll(block.GetTransform());
    RemoveResource(block);
    RefreshAllBagItemPos();
}

void SavedLoad::AddResource(GameResourceItem& block) {
    // A block that is already listed changes nothing, so nothing is saved.
    if (bagResources.Add(block)) Save(bagResources.Entries());
}

void SavedLoad::RemoveResource(GameResourceItem& block) {
    if (bagResources.Remove(block)) Save(bagResources.Entries());
}

void SavedLoad::StartRecovery() {
    finishRecover = false;
    JobUtils::Delay(this, RecoverySeconds, [this] { RecoverBagInfo(); });
}

void SavedLoad::RecoverBagInfo() {
    // SavedEntries returns a copy. That matters, because each block picked during the rebuild
    // saves the list so far over the record being read.
    Rebuild(SavedEntries());
    // Set before the hook, since OnRecovered may start work that first asks IsRecovered.
    finishRecover = true;
    OnRecovered();
}

} // namespace kelp
