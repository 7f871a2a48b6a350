#pragma once

#include "core/pools/DelayGetComponent.h"
#include "core/pools/PoolManager.h"

namespace kelp {

/// Base of a pooled component whose pool is named like its class.
class PoolAbstractObject : public Component {
public:
    /// Null when there is no such pool.
    template <class T>
    static T* Create() {
        return ComponentOf<T>(PoolManager::Instance().CreateObject(TypeName<T>()));
    }
    /// Freed by itself after `duration` seconds of game time.
    template <class T>
    static T* Create(float duration) {
        return ComponentOf<T>(PoolManager::Instance().CreateObject(TypeName<T>(), duration));
    }

    template <class T>
    void Free() {
        if (PoolManager* pools = PoolManager::Existing()) pools->ReturnObject(TypeName<T>(), Object());
    }

    UiRect* Rect() { return _delayGetRect.Get(Object()); }

private:
    template <class T>
    static T* ComponentOf(SceneObject* object) {
        return object ? &object->Get<T>() : nullptr;
    }

    DelayGetComponent<UiRect> _delayGetRect;
};

} // namespace kelp
