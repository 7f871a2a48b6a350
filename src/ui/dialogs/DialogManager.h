#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/scene/SceneObject.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

/// Loads each screen once, keeps it, and hands it out by its class:
/// `DialogManager::Instance().GetDialog<YesNoDialog>().Show(...)`, or for short `GetDialog<YesNoDialog>().Show(...)`.
class DialogManager : public ComponentSingleton<DialogManager> {
public:
    static constexpr const char* DialogResourcesPath = "Dialogs";
    static constexpr int FirstSortingOrder = 100;
    static constexpr int MaxSortingOrder = 900;

    /// A screen that is loaded now wakes, and is enabled and disabled once. Throws if it has no template.
    template <class T>
    T& GetDialog() {
        return dynamic_cast<T&>(GetDialog(TypeName<T>()));
    }
    Dialog& GetDialog(const std::string& key);

    /// Shown, or still hiding.
    template <class T>
    bool IsActive() const {
        const auto found = _pool.find(TypeName<T>());
        return found != _pool.end() && found->second->Object().IsActiveSelf();
    }
    bool ContainDialog(const std::string& key) const { return _pool.contains(key); }
    bool HaveActiveDialog() const;
    /// No finger is down and no screen is shown or still hiding: a screen that opened by itself now would cover
    /// nothing that the player is doing.
    bool IsPlayerIdle() const;
    /// Drops the screens that are not open.
    void ClearAllDialog();
    /// Ordinary screens stay below the top-most ones: when the counter would reach them, the open ordinary screens
    /// are numbered again from the bottom, in the order in which they were opened.
    void AddSortOrder();

    /// The screens that are shown or still hiding, oldest first.
    std::vector<Ref<Dialog>> ListActiveDialog;
    int NowSortingOrder = FirstSortingOrder;

private:
    void HandleAwake() override;
    Dialog& LoadDialog(const std::string& key);

    std::map<std::string, Ref<Dialog>> _pool;
};

template <class T>
T& GetDialog() {
    return DialogManager::Instance().GetDialog<T>();
}

/// Opens a screen that needs no filling when the button on its object is clicked.
class OpenDialogButton : public Component {
public:
    KELP_FIELDS(dialog)
    void AfterRead(const DataReader& reader) const;

private:
    void OnEnable() override;

    std::string dialog; // the screen's class
};

} // namespace kelp
