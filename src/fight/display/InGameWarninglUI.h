#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class CanvasGroup;
class Image;
class Text;

/// The flashing banner that announces a wave.
class InGameWarninglUI : public ComponentSingleton<InGameWarninglUI> {
public:
    KELP_FIELDS(root, warningText, backImage, contentCG, delayTime)

    void Show(const std::string& tag);

private:
    void HandleAwake() override;
    void OnDisable() override { StopRoutines(); }

    Routine ToFinish();
    void StopFlashing();

    Ref<SceneObject> root;
    Ref<Text> warningText;
    Ref<Image> backImage;
    Ref<CanvasGroup> contentCG;
    int delayTime = 5; // seconds that it stays
};

} // namespace kelp
