#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace kelp {

template <class T>
class PhaseMachine;

/// One state of a PhaseMachine over the context T. The same object is entered again and again.
template <class T>
class PhaseState {
public:
    virtual ~PhaseState() = default;

    void setMachineAndContext(PhaseMachine<T>& machine, T& context) {
        _machine = &machine;
        _context = &context;
        onInitialized();
    }

    virtual void onInitialized() {}
    virtual void begin() {}
    /// Runs before each update: the place to decide on leaving.
    virtual void reason() {}
    virtual void update(float /*deltaTime*/) {}
    virtual void end() {}

protected:
    PhaseMachine<T>* _machine = nullptr;
    T* _context = nullptr;
};

/// A state machine that knows its states by their exact classes, and allows only the changes it was told of.
/// The context must outlive it.
template <class T>
class PhaseMachine {
public:
    using State = PhaseState<T>;

    explicit PhaseMachine(T& context) : _context(context) {}
    PhaseMachine(T& context, std::shared_ptr<State> initialState) : _context(context), _currentState(initialState) {
        addState(initialState);
        initialState->begin();
    }
    PhaseMachine(const PhaseMachine&) = delete;
    PhaseMachine& operator=(const PhaseMachine&) = delete;

    /// Replaces an earlier state of the same class, which lives on for as long as it is current or previous.
    void addState(std::shared_ptr<State> state) {
        state->setMachineAndContext(*this, _context);
        _states[typeid(*state)] = state;
    }

    template <class From, class To>
    void AddStateTransition() {
        _stateTransitions[typeid(From)].emplace_back(typeid(To));
    }

    /// Without a current state every change is allowed.
    bool HaveTransitionToDestination(const std::type_info& newType) const {
        if (!_currentState) return true;
        const auto allowed = _stateTransitions.find(typeid(*_currentState));
        return allowed != _stateTransitions.end() && std::ranges::count(allowed->second, std::type_index(newType)) > 0;
    }

    /// A change that is not allowed is logged and ignored. The class must have been added.
    void changeState(const std::type_info& newType) {
        if (IsOfClass(_currentState, newType)) return;
        if (HaveTransitionToDestination(newType))
            Enter(_states.at(newType));
        else
            Log::Error("StateMachine not`t have transition from {0} to {1}", TypeName(typeid(*_currentState)),
                       TypeName(newType));
    }
    template <class S>
    void changeState() {
        changeState(typeid(S));
    }

    /// Goes back whether that change is allowed or not, and returns the state that is then current.
    State* revertToPreviousState() {
        if (previousState) Enter(previousState);
        return currentState();
    }

    void changeNullState() {
        if (_currentState) Enter(nullptr);
    }

    /// The machine does not run by itself: its owner calls this.
    void update(float deltaTime) {
        if (_currentState) _currentState->reason();
        if (_currentState) _currentState->update(deltaTime);
    }

    State* currentState() const { return _currentState.get(); }
    /// The class must have been added.
    template <class S>
    S& getState() const {
        return static_cast<S&>(*_states.at(typeid(S)));
    }
    template <class S>
    bool isInState() const {
        return IsOfClass(_currentState, typeid(S));
    }
    template <class S>
    bool isPreviouslyInState() const {
        return IsOfClass(previousState, typeid(S));
    }
    template <class S>
    bool isNextInState() const {
        return IsOfClass(nextState, typeid(S));
    }

    Event<> onStateChanged;
    std::shared_ptr<State> previousState;
    std::shared_ptr<State> nextState; // set only while the old state's end runs

private:
    static bool IsOfClass(const std::shared_ptr<State>& state, const std::type_info& type) {
        return state && typeid(*state) == type;
    }

    void Enter(std::shared_ptr<State> state) {
        nextState = state;
        if (_currentState) _currentState->end();
        nextState = nullptr;
        previousState = std::exchange(_currentState, state);
        if (state) state->begin();
        onStateChanged.Raise();
    }

    T& _context;
    std::shared_ptr<State> _currentState;
    std::map<std::type_index, std::shared_ptr<State>> _states;
    std::map<std::type_index, std::vector<std::type_index>> _stateTransitions;
};

} // namespace kelp
