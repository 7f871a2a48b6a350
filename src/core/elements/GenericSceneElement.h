/*
 * Ties an element's state model to a phase machine. The model's change action leads to
 * OnChangeStateInternal, which looks up the state object registered for the new value and asks the
 * machine to enter that object's class. Init builds the model, the machine and the three component
 * sets, then calls OnInit, where the derived class registers its states and the changes permitted
 * between them. A value without a state, or a change without a transition, is logged and leaves
 * the machine where it was.
 */
#pragma once

#include "core/elements/ElementModel.h"
#include "core/elements/PhaseMachine.h"

namespace kelp {

/// A scene element with models, views and controllers, and a phase machine that follows its state model.
/// TElement is the class that derives from it and TEnum a KELP_ENUM. Nothing here can be used before Init.
template <class TElement, class TEnum>
class GenericSceneElement : public SceneElement {
public:
    using ComponentSet = ElementComponents<TElement>;

    void Init(const std::any& data) override {
        auto& self = static_cast<TElement&>(*this);
        _stateModel = CreateStateModel();
        // The model is shared and may outlive this element, so the action is bound to the
        // element's life.
        _stateModel->SetInternalChangeAction(IfAlive(this, [this](TEnum state) { OnChangeStateInternal(state); }));
        // On a repeated Init the machine and the sets are replaced, so the map must be emptied
        // too, or AddState would throw for values of the earlier run.
        _enumToStates.clear();
        _stateMachine.emplace(self);
        _models.emplace(self);
        _views.emplace(self);
        _controllers.emplace(self);
        // Puts the state model among the models, so that ResetAllModels reaches it as well.
        _models->Add(_stateModel);
        // Must come last: OnInit adds to the machine and the sets emplaced above.
        OnInit(data);
    }

    ElementStateModel<TEnum>& StateModel() const {
        if (!_stateModel) throw std::logic_error("the scene element " + ID + " has not been initialised");
        return *_stateModel;
    }
    ComponentSet& Models() { return _models.value(); }
    ComponentSet& Views() { return _views.value(); }
    ComponentSet& Controllers() { return _controllers.value(); }
    template <class T>
    T& GetModel() {
        return Models().template Get<T>();
    }
    template <class T>
    T& GetView() {
        return Views().template Get<T>();
    }
    template <class T>
    T& GetController() {
        return Controllers().template Get<T>();
    }

    void ResetAllModels() {
        for (const auto& component : Models().Components())
            if (auto* model = dynamic_cast<ElementModel*>(component.Get())) model->Reset();
    }

    /// Throws when the value has a state already.
    void AddState(std::shared_ptr<PhaseState<TElement>> state, TEnum relatedEnum) {
        // The machine tells states apart by class, so each value needs a state class of its own.
        // With two values on one class, a change between them would do nothing.
        _stateMachine.value().addState(state);
        if (!_enumToStates.emplace(relatedEnum, state).second)
            throw std::logic_error("a second state for " + EnumName(relatedEnum));
    }
    template <class From, class To>
    void AddStateTransition() {
        _stateMachine.value().template AddStateTransition<From, To>();
    }
    /// For an element that wants its states to run each frame.
    void UpdateStateMachine() {
        if (_stateMachine) _stateMachine->update(Time::Delta());
    }

    bool PrintStateLog = false;

protected:
    virtual std::shared_ptr<ElementStateModel<TEnum>> CreateStateModel() {
        return std::make_shared<ElementStateModel<TEnum>>();
    }
    /// The place to add states, transitions and components.
    virtual void OnInit(const std::any& data) = 0;

private:
    static std::string NameOf(const PhaseState<TElement>* state) { return state ? TypeName(typeid(*state)) : "None"; }

    void OnChangeStateInternal(TEnum newEnumState) {
        const auto mapped = _enumToStates.find(newEnumState);
        if (mapped == _enumToStates.end()) {
            Log::Error("Failed to change state to [{0}] because it's not added in StateMachine.", newEnumState);
            return;
        }
        // The dereferenced object gives its most derived class, the same key under which addState
        // stored it. The first change needs no transition, since the machine starts without a
        // current state.
        _stateMachine->changeState(typeid(*mapped->second));
        if (PrintStateLog)
            Log::Info("[{0}] changes from {1} to {2}", ID, NameOf(_stateMachine->previousState.get()),
                      NameOf(_stateMachine->currentState()));
    }

    std::shared_ptr<ElementStateModel<TEnum>> _stateModel;
    // Empty until Init, when the reference to the derived element is handed over.
    std::optional<PhaseMachine<TElement>> _stateMachine;
    std::map<TEnum, std::shared_ptr<PhaseState<TElement>>> _enumToStates;
    std::optional<ComponentSet> _models, _views, _controllers;
};

} // namespace kelp
