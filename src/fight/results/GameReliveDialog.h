#pragma once

#include "fight/display/StageDialog.h"

namespace kelp {

class Image;
class Text;

/// Gives the player ten seconds to bring a destroyed mecha back, for diamonds or an ad. The fail screen follows a no.
class GameReliveDialog : public StageDialog {
public:
    KELP_FIELDS_FROM(Dialog, lastTimeImage, lastTimeText, reliveDiamondText, relifeAdsButton, relifeDiamondButton,
                     DropButton, diamond)

    GameReliveDialog() : StageDialog(GameState::Failure) {}

    void Show();

private:
    void OnEnable() override;
    void OnFrame() override;

    void Refresh();
    void Relive();
    void OnRelifeAdsClicked();
    void OnRelifeDiamondClicked();
    void OnDropClicked();

    Ref<Image> lastTimeImage;
    Ref<Text> lastTimeText;
    Ref<Text> reliveDiamondText;
    Ref<Button> relifeAdsButton;
    Ref<Button> relifeDiamondButton;
    Ref<Button> DropButton;
    int diamond = 100;       // the price
    float timeFollowed = 0;  // seconds left
    bool lockUpdate = false; // the countdown waits for an ad or the shop
};

} // namespace kelp
