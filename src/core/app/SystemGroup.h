#pragma once

#include <memory>
#include <vector>

#include "core/app/KelpSystem.h"

namespace kelp {

/// Holds one system of each class.
class SystemGroup {
public:
    /// Adds the system and runs its Init. A second one of a class is logged and dropped.
    template <class T>
    void RegisterSystem(std::unique_ptr<T> system = std::make_unique<T>()) {
        Register(detail::SystemClass::Of<T>(), std::move(system));
    }
    /// Runs the system's Destroy and drops it, if there is one.
    template <class T>
    void UnregisterSystem() {
        Unregister(detail::SystemClass::Of<T>().index);
    }
    /// In the order of registration.
    void UnregisterAll();

    /// Throws std::out_of_range for a class that is not registered.
    template <class T>
    T& GetSystem() const {
        return static_cast<T&>(Get(detail::SystemClass::Of<T>()));
    }
    KelpSystem& Get(const detail::SystemClass& systemClass) const;

private:
    KelpSystem* Find(std::size_t index) const;
    void Register(const detail::SystemClass& systemClass, std::unique_ptr<KelpSystem> system);
    void Unregister(std::size_t index);

    std::vector<std::unique_ptr<KelpSystem>> _typeToSystem; // by class index
    std::vector<std::size_t> registrationOrder;
};

} // namespace kelp
