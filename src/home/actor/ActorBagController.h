#pragma once

#include "home/carriers/BlockBag.h"

namespace kelp {

/// Shows the bag of BagSystem on one vehicle.
class ActorBagController : public BlockBag {
public:
    /// Rebuilds the saved bag a moment from now.
    void InitBag();

    /// Does nothing when the bag is full.
    void PickResource(GameResourceItem& block) override;
    void RemoveResource(GameResourceItem& block) override;

private:
    const BlockList& Blocks() const override;
    void AddResource(GameResourceItem& block) override;
    void OnDisable() override { restore.Stop(); }
    void ReadBagInfo();

    RoutineHandle restore;
};

} // namespace kelp
