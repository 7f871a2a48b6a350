#pragma once

#include "core/time/WallInterval.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Text;

/// The home display's card with the new player's next task. A tap opens the list.
class NewPlayerTaskMainUIEntry : public Component {
public:
    KELP_FIELDS(textDes, textProgress, btnShow, showObjs, finishedObjs, redPointObj, newPlayerTaskEntryObj)

    void RefreshUI();

private:
    void OnEnable() override;
    void OnFrame() override;
    static void ClickShowTask();

    Ref<Text> textDes;
    Ref<Text> textProgress;
    Ref<Button> btnShow;
    std::vector<Ref<SceneObject>> showObjs;     // while the task is open
    std::vector<Ref<SceneObject>> finishedObjs; // while it waits for its claim
    Ref<SceneObject> redPointObj;
    Ref<SceneObject> newPlayerTaskEntryObj; // the card; not this object, which must go on checking
    WallInterval checkInterval{2};
};

} // namespace kelp
