#pragma once

#include "engine/base/Ref.h"

namespace kelp {

/// Base of the game's systems, which App makes in the order of app/Systems.cpp and keeps for the run.
class KelpSystem : public Tracked {
public:
    /// Runs as the system is registered: only the systems before it, and itself, exist by then.
    virtual void Init() = 0;
    /// Runs when the system is unregistered, which a normal run never does.
    virtual void Destroy() {}
};

namespace detail {
/// A system class, numbered so that finding its object is one step.
struct SystemClass {
    explicit SystemClass(const std::type_info& type);

    template <class T>
    static const SystemClass& Of() {
        static const SystemClass systemClass(typeid(T));
        return systemClass;
    }

    const std::type_info& type;
    std::size_t index;
};

KelpSystem& SystemOfApp(const SystemClass& systemClass);
} // namespace detail

/// Short for App::Instance().GetSystem<T>(), and cheap enough for every frame.
template <class T>
T& GetSystem() {
    return static_cast<T&>(detail::SystemOfApp(detail::SystemClass::Of<T>()));
}

} // namespace kelp
