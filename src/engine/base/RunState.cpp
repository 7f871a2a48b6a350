/*
 * Registers the one current run and keeps its objects twice: by type index for lookup, and by age
 * for teardown.
 */
#include "engine/base/RunState.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace kelp {

RunState* RunState::current = nullptr;

RunState::RunState() {
    if (current) throw std::logic_error("a run is already in progress");
    current = this;
}

RunState::~RunState() {
    DestroyAll();
    current = nullptr;
}

void RunState::DestroyAll() {
    while (!inOrder.empty()) {
        // The entry is taken out and its slot cleared before the destructor runs, so FindPerRun
        // gives null for an object that is being destroyed.
        const Kept last = inOrder.back();
        inOrder.pop_back();
        last.destroy(std::exchange(byType[last.index], nullptr));
    }
}

std::size_t RunState::NextIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void RunState::ThrowNoRun() {
    throw std::logic_error("no run is in progress: make an Engine first");
}

void RunState::Keep(std::size_t index, void* object, void (*destroy)(void*)) {
    if (index >= byType.size()) byType.resize(index + 1);
    byType[index] = object;
    // Get calls this after the constructor, so types that the constructor asked for are listed
    // earlier and outlive this object.
    inOrder.push_back({index, destroy});
}

} // namespace kelp
