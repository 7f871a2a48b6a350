#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RunState.h"

namespace kelp {

/// Base of a plain class with one object in a run, made on first use. T keeps its constructor private and declares
/// `friend Singleton;`. Instance already answers while that constructor runs. Main thread only.
template <class T>
class Singleton : public Tracked {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "A private or protected constructor is missing");
        Singleton* instance = PerRun<Slot>()._instance;
        return instance ? static_cast<T&>(*instance) : *new T();
    }

    /// Ends this object; the next Instance makes another.
    void Dispose() {
        OnDispose();
        delete this;
    }

protected:
    Singleton() { PerRun<Slot>()._instance = this; }
    ~Singleton() override {
        if (Slot* slot = FindPerRun<Slot>()) slot->_instance = nullptr;
    }

    virtual void OnDispose() {}

private:
    struct Slot {
        ~Slot() { delete _instance; }
        Singleton* _instance = nullptr;
    };
};

} // namespace kelp
