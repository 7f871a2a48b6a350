#pragma once

#include "core/elements/ElementComponents.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

/// A view or controller of the element T that stands on a scene object.
template <class T>
class ElementBehavior : public Component, public ElementSetMember {
public:
    T& Context() const { return *_context; }

    void Init(SceneElement& context, IElementComponents& container) override {
        _components = container;
        _context = dynamic_cast<T*>(&context);
        OnInit();
        HandleSub();
        isInited = true;
    }
    void Activate() override { SetEnabled(true); }
    void Deactivate() override { SetEnabled(false); }

protected:
    void OnWake() override { isInited = false; }
    virtual void OnInit() {}
    /// Passes the context on to whatever belongs to this component.
    virtual void HandleSub() {}

private:
    Ref<T> _context;
};

/// A behaviour that can serve elements of any class.
class ElementSharedBehavior : public ElementBehavior<SceneElement> {
public:
    /// Throws unless the element is a T.
    template <class T>
    T& CastContext() const {
        return dynamic_cast<T&>(Context());
    }

protected:
    void OnWake() override {}
};

/// A panel inside an ElementUI, which hands it the element.
template <class T>
class ElementSubUI : public Component {
public:
    T& Context() const { return *_context; }

    void Init(T& context) {
        _context = context;
        Init();
    }
    void Show(Action onClose = {}) {
        _onClose = std::move(onClose);
        Object().SetActive(true);
    }
    void CloseUI() {
        Object().SetActive(false);
        Invoke(_onClose);
    }

protected:
    virtual void Init() {}

private:
    Ref<T> _context;
    Action _onClose;
};

/// A view of the element T whose whole object is shown and hidden with it.
template <class T>
class ElementUI : public ElementBehavior<T> {
public:
    void Activate() override {
        ElementBehavior<T>::Activate();
        this->Object().SetActive(true);
    }
    void Deactivate() override {
        ElementBehavior<T>::Deactivate();
        this->Object().SetActive(false);
    }

protected:
    void HandleSub() override {
        for (auto* panel : this->Object().template FindAllInChildren<ElementSubUI<T>>(Search::IncludeInactive))
            panel->Init(this->Context());
    }
};

} // namespace kelp
