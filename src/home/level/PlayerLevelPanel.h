#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Image;
class Text;

/// The level badge of the home display, with its experience bar.
class PlayerLevelPanel : public Component {
public:
    KELP_FIELDS(textLevel, imgProgress)

private:
    void OnEnable() override;
    void RefreshUI();

    Ref<Text> textLevel;
    Ref<Image> imgProgress;
};

} // namespace kelp
