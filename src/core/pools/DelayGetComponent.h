#pragma once

#include "engine/scene/SceneObject.h"

namespace kelp {

/// Looks a component up on first use and keeps it.
template <class T>
class DelayGetComponent {
public:
    /// Logs an error and gives null while the object has no T.
    T* Get(const SceneObject& target) {
        if (!_instance) _instance = target.Find<T>();
        if (!_instance) Log::Error("{0} not get component {1}", target.Name(), TypeName<T>());
        return _instance.Get();
    }

private:
    Ref<T> _instance;
};

} // namespace kelp
