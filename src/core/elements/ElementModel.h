#pragma once

#include "core/elements/ElementComponents.h"

namespace kelp {

/// Some of the state of a scene element.
class ElementModel : public Tracked, public ElementSetMember {
public:
    void Init(SceneElement& /*sceneElement*/, IElementComponents& container) override {
        _components = container;
        isInited = true;
    }
    void Activate() override {}
    void Deactivate() override {}
    virtual void Reset() {}

    template <class T>
    T& GetModel() const {
        return Get<T>();
    }
};

/// The state an element is asked to be in. It takes every value, also one that the element's machine refuses.
template <class TEnum>
class ElementStateModel : public ElementModel {
public:
    TEnum CurrentState() const { return _currentState; }
    TEnum PreviousState() const { return previousState; }

    void SetCurrentState(TEnum state) {
        if (state == _currentState) return;
        previousState = std::exchange(_currentState, state);
        Invoke(_onStateChangeInternal, state);
        // Read afresh, because the new state may already have moved on.
        OnStateChange.Raise(PreviousState(), CurrentState());
    }
    /// The action hears of a change before anyone else.
    void SetInternalChangeAction(std::function<void(TEnum)> action) { _onStateChangeInternal = std::move(action); }

    /// With the previous and the current state.
    Event<TEnum, TEnum> OnStateChange;

private:
    std::function<void(TEnum)> _onStateChangeInternal;
    TEnum previousState{};
    TEnum _currentState{};
};

} // namespace kelp
