#include "engine/base/Ref.h"

#include <deque>
#include <vector>

#include "engine/base/Format.h"

namespace kelp {
namespace {

struct SlotPool {
    std::deque<detail::LifeSlot> slots;
    std::vector<detail::LifeSlot*> unused;
};

// Never freed, so that a reference may be tested at any time, even after its run has ended.
SlotPool& Pool() {
    static auto* pool = new SlotPool;
    return *pool;
}

} // namespace

Tracked::Tracked() {
    SlotPool& pool = Pool();
    if (pool.unused.empty()) pool.unused.push_back(&pool.slots.emplace_back());
    slot = pool.unused.back();
    pool.unused.pop_back();
    slot->target = this;
}

Tracked::~Tracked() {
    slot->target = nullptr;
    ++slot->generation;
    Pool().unused.push_back(slot);
}

void detail::ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw DeadRefError(Format("used a reference to a {0} that {1}", name, wasSet ? "is destroyed" : "was never set"));
}

} // namespace kelp
