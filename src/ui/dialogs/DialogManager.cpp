/*
 * Keeps loaded screens in a pool by key: the first request for a key clones its template under the
 * manager, and later ones get the same instance back. A screen counts as open while its object is
 * active. ListActiveDialog holds the open ones in order, and AddSortOrder walks it to renumber
 * their canvases when the numbers run out.
 */
#include "ui/dialogs/DialogManager.h"

#include "core/app/App.h"
#include "core/config/VDebug.h"
#include "core/helpers/EngineExtension.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Input.h"
#include "engine/scene/Templates.h"

namespace kelp {

KELP_COMPONENT(DialogManager);
KELP_COMPONENT(OpenDialogButton);

namespace {

std::string TemplateOf(const std::string& key) {
    return Format("{0}/{1}", DialogManager::DialogResourcesPath, key);
}

} // namespace

Dialog& DialogManager::GetDialog(const std::string& key) {
    if (!ContainDialog(key)) {
        Dialog& dialog = LoadDialog(key);
        // The pool judges by the active flag, so a screen left on here would count as open before
        // it is shown.
        dialog.Object().SetActive(false);
        _pool.emplace(key, dialog);
    }
    return *_pool.at(key);
}

Dialog& DialogManager::LoadDialog(const std::string& key) {
    const Dialog& original = Templates::Get(TemplateOf(key)).Get<Dialog>();
    VDebug::Log(Format("Load {0} from {1}", key, TemplateOf(key)));
    Dialog& dialog = Instantiate(original, &GetTransform());
    TransformExtension::ResetLocal(dialog.GetTransform());
    dialog.Object().SetActive(true);
    return dialog;
}

void DialogManager::HandleAwake() {
    App::Instance().OnLaunchScreensShown.Subscribe(this, [this] { ClearAllDialog(); });
}

bool DialogManager::HaveActiveDialog() const {
    return std::ranges::any_of(_pool, [](const auto& entry) { return entry.second->Object().IsActiveSelf(); });
}

bool DialogManager::IsPlayerIdle() const {
    return ListActiveDialog.empty() && Input::Current().Touches().empty();
}

void DialogManager::ClearAllDialog() {
    for (const auto& [key, dialog] : _pool)
        if (!dialog->Object().IsActiveSelf()) dialog->Object().Destroy();
    // Erased in a second pass, since the loop above is still walking the map. Open screens keep
    // their entries, and while one is left the counter is not reset.
    std::erase_if(_pool, [](const auto& entry) { return entry.second->Object().IsDoomed(); });
    if (_pool.empty()) NowSortingOrder = FirstSortingOrder;
}

void DialogManager::AddSortOrder() {
    // The counter stays below 900. At 899 it goes back to 100, two open ordinary screens become
    // 101 and 102, and the counter ends at 103 for the next. Orders of 0 or less, or of 900 and
    // up, are left as they are.
    if (NowSortingOrder + 1 >= MaxSortingOrder) {
        NowSortingOrder = FirstSortingOrder;
        for (const Ref<Dialog>& dialog : ListActiveDialog)
            if (int& order = dialog->FixedGetCanvas().sortingOrder; order > 0 && order < MaxSortingOrder)
                order = ++NowSortingOrder;
    }
    ++NowSortingOrder;
}

void OpenDialogButton::AfterRead(const DataReader& reader) const {
    // Fails as the data is read, not at the first click.
    if (!Templates::Exists(TemplateOf(dialog))) reader.Member("dialog").Fail("no such screen");
}

void OpenDialogButton::OnEnable() {
    WhileActive(Object().Get<Button>().OnClick, [this] { DialogManager::Instance().GetDialog(dialog).Activate(); });
}

} // namespace kelp
