#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class Button;
class SelectImage;
class SelectObject;
class TalentItem;
class Text;

/// The card that tells what a tapped talent does, and sells it. Only the state that may buy shows the button.
class TalentDetailUI : public ComponentSingleton<TalentDetailUI> {
public:
    KELP_FIELDS(rootPanel, nodePoint, card, titleText, describeText, costText, costKindSelectImage, unlockButton,
                closeButton, stateSelectObject)

    void Show(TalentItem& item);
    void OnUnlockClicked();
    void OnCloseClicked();

private:
    void OnEnable() override;
    void OnDisable() override { OnCloseClicked(); }
    void PlaceCard();
    void RefreshCost();

    Ref<SceneObject> rootPanel;
    Ref<UiRect> nodePoint; // moves onto the node
    Ref<UiRect> card;      // under nodePoint
    Ref<Text> titleText;
    Ref<Text> describeText;
    Ref<Text> costText;
    Ref<SelectImage> costKindSelectImage; // swarm core, coin
    Ref<Button> unlockButton;
    Ref<Button> closeButton;
    Ref<SelectObject> stateSelectObject; // for sale, in a later layer, needs a higher level, bought

    Ref<TalentItem> talentItem;
};

} // namespace kelp
