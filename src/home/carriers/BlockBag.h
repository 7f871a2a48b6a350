#pragma once

#include "home/carriers/BlockList.h"

namespace kelp {

class BuildingDeliveryArea;
class BuildingExchangeArea;
class BuildingStoreArea;
class BuildingStoreNotPutArea;

/// Stacks blocks on a carrier's back, and moves them to and from stores and zones.
///
/// A block changes hands within one call, so that both sides are saved together; its flight is only for show.
class BlockBag : public Component {
public:
    KELP_FIELDS(bagRoot, bagItemBeginPoint, bagYOffset, bagZOffset)

    static constexpr int MaxH = 10; // blocks in a column
    /// A carrier in a store or zone acts at most this often, in seconds.
    static constexpr double TurnSeconds = 0.1;
    static constexpr float PutSeconds = 0.06f;

    bool HasResource() const { return Blocks().Count() > 0; }
    /// The last block of these goods to be loaded, or null.
    GameResourceItem* GetResource(GoodIDs good) const { return Blocks().LastOf(good); }
    /// Under `bagRoot`.
    Vec3 GetPosInBag(int column, int height) const;

    /// Lays a block on the next free place.
    virtual void PickResource(GameResourceItem& block);
    /// Leaves the block where it is, for the caller to move.
    virtual void RemoveResource(GameResourceItem& block) = 0;
    /// Closes the gaps.
    void RefreshAllBagItemPos();

    /// Loads the store's top block, which must be there.
    void TakeFrom(BuildingStoreArea& store);
    // Each hands over one block, and says whether there was one and room for it.
    bool PutInto(BuildingStoreArea& store, float seconds = PutSeconds);
    bool PutInto(BuildingStoreNotPutArea& store, GoodIDs good);
    /// `onZoneComplete` runs if this was the last thing that the zone needed.
    void DeliverTo(BuildingDeliveryArea& zone, GameResourceItem& block, const Action& onZoneComplete = {});
    /// Paying is the seller's business.
    void SellTo(BuildingExchangeArea& zone, GameResourceItem& block, Action onLanded);

    /// Flies a block that nobody holds any more to a point, and there returns it to its pool.
    static void FlyAndFree(GameResourceItem& block, Vec3 to, float seconds);

protected:
    virtual const BlockList& Blocks() const = 0;
    virtual void AddResource(GameResourceItem& block) = 0;
    /// Where block number `index` lies, under `bagRoot`.
    virtual Vec3 GetPlace(int index) const { return GetPosInBag(index / MaxH, index % MaxH); }
    /// Makes and loads a block for each saved entry.
    void Rebuild(const std::vector<GameResourceData>& entries);

    float bagYOffset = 0.25f;
    float bagZOffset = -0.25f;
    float pickSeconds = 0.05f;

private:
    void Unload(GameResourceItem& block);

    Ref<Transform> bagRoot;
    Ref<Transform> bagItemBeginPoint; // a child of the root, where the first block lies
};

/// The load of a carrier that works on its own. It is mirrored into the carrier's record with every change.
class SavedLoad : public BlockBag {
public:
    int Count() const { return bagResources.Count(); }
    /// Whether the saved load has been rebuilt. Until then the load seems empty, and must not be changed.
    bool IsRecovered() const { return finishRecover; }

    void RemoveResource(GameResourceItem& block) override;

protected:
    /// Rebuilds the load half a second from now.
    void StartRecovery();

private:
    const BlockList& Blocks() const override { return bagResources; }
    void AddResource(GameResourceItem& block) override;
    void RecoverBagInfo();

    virtual std::vector<GameResourceData> SavedEntries() const = 0;
    virtual void Save(std::vector<GameResourceData> entries) = 0;
    virtual void OnRecovered() {}

    BlockList bagResources;
    bool finishRecover = false;
};

} // namespace kelp
