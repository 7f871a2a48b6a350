#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class LevelViewItem;
class ScrollView;
class ScrollViewCenterOnChild;
class Text;
struct SpawnerData;

/// The teleporter's screen: pages through the levels, and starts a fight at an open one for lives.
class SelectLevelDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, textName, textDes, btnStart, btnLast, btnNext, viewItem, viewItemRoot, scrollRect,
                     scrollViewCenterOnChild, lifeInfoPanel, textNeedLife)

    /// The levels before it are the burrows'.
    static constexpr int selectLevelBeginID = 4;

    /// Opens on the highest unlocked level. `callBack` runs as the screen closes.
    void Show(Action callBack = {});

private:
    void OnEnable() override;
    void OnDisable() override { Invoke(closeAction); }

    void CreatePages();
    int LastIndex() const { return static_cast<int>(levelViewItems.size()) - 1; }
    /// Does nothing for an index that has no page.
    void ChangeView(int index);
    void OnDragEnd(int index);
    void RefreshLevelViewInfo();
    void OnClickLast() { ChangeView(nowIndex - 1); }
    void OnClickNext() { ChangeView(nowIndex + 1); }
    void OnClickStart();

    Ref<Text> textName;
    Ref<Text> textDes;
    Ref<Button> btnStart;
    Ref<Button> btnLast;
    Ref<Button> btnNext;
    Ref<LevelViewItem> viewItem; // the pages are copies of it
    Ref<Transform> viewItemRoot;
    Ref<ScrollView> scrollRect;
    Ref<ScrollViewCenterOnChild> scrollViewCenterOnChild;
    Ref<SceneObject> lifeInfoPanel;
    Ref<Text> textNeedLife;

    std::vector<Ref<LevelViewItem>> levelViewItems;
    int nowIndex = 0; // the page in the middle
    const SpawnerData* nowSpawnerData = nullptr;
    Action closeAction;
};

} // namespace kelp
