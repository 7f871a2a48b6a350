#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

/// Where the overlay leads: Build is the home base.
KELP_ENUM(LoadingSceneType, Null, Build, Fight);

/// Makes a 9:16 picture cover the screen: stretched up to that shape, scaled up beyond it.
void FixImgBG(UiRect& background);

/// Covers a scene change. Towards a fight it closes after a second; towards home, once the buildings stand.
class LoadingSceneDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, imgBGTran)

    void Show(LoadingSceneType sceneType);
    /// Whether all the home base's buildings stand: cleared as the overlay shows towards home, and set by the home
    /// scene, which the overlay waits for.
    static bool& HomeLoaded();

private:
    void OnFrame() override;

    Ref<UiRect> imgBGTran;
    LoadingSceneType nowLoadingSceneType = LoadingSceneType::Null;
    DateTime lastCheckDate;
};

} // namespace kelp
