/*
 * Keeps systems in a vector indexed by a number that a class receives on first use, so a lookup is
 * a bounds check and one access. A second list remembers the order of registration for the
 * shut-down.
 */
#include "core/app/SystemGroup.h"

#include <atomic>

#include "engine/base/Log.h"

namespace kelp {
namespace {

std::size_t NextClassIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

} // namespace

detail::SystemClass::SystemClass(const std::type_info& type) : type(type), index(NextClassIndex()) {}

KelpSystem* SystemGroup::Find(std::size_t index) const {
    return index < _typeToSystem.size() ? _typeToSystem[index].get() : nullptr;
}

KelpSystem& SystemGroup::Get(const detail::SystemClass& systemClass) const {
    KelpSystem* system = Find(systemClass.index);
    if (!system) throw std::out_of_range("System not registered: " + TypeName(systemClass.type));
    return *system;
}

void SystemGroup::Register(const detail::SystemClass& systemClass, std::unique_ptr<KelpSystem> system) {
    const std::size_t index = systemClass.index;
    if (Find(index)) return Log::Error("System already registered: {0}", TypeName(systemClass.type));
    // Classes without a system here leave null slots: index 4 in an empty group makes five slots,
    // of which 0 to 3 stay null.
    if (index >= _typeToSystem.size()) _typeToSystem.resize(index + 1);
    _typeToSystem[index] = std::move(system);
    registrationOrder.push_back(index);
    // Runs after the system is stored, so Init can already look itself up. It goes through the
    // slot because `system` has been moved from.
    _typeToSystem[index]->Init();
}

void SystemGroup::Unregister(std::size_t index) {
    KelpSystem* system = Find(index);
    if (!system) return;
    // Destroy runs while the system can still be found; the object is deleted after it.
    system->Destroy();
    _typeToSystem[index].reset();
    std::erase(registrationOrder, index);
}

// Unregister erases the index it is given, so the list shrinks until the loop ends.
void SystemGroup::UnregisterAll() {
    while (!registrationOrder.empty()) Unregister(registrationOrder.front());
}

} // namespace kelp
