#pragma once

#include "home/panels/NeedResourceInfoPanel.h"

namespace kelp {

/// Shows the building level that the next research step waits for.
class TechNeedBuildingLevelInfo : public Component {
public:
    KELP_FIELDS(buildingIcon, textInfo)

    void Show(const Sprite& icon, int level);
    void Hide();

private:
    Ref<Image> buildingIcon;
    Ref<Text> textInfo;
};

/// The research zone's panel, which also shows what the step grants.
class TechNeedResourceInfoPanel : public NeedResourceInfoPanel {
public:
    KELP_FIELDS_FROM(NeedResourceInfoPanel, buildingIcon, textInfo)

    void RefreshUnlockInfo(const TechData& techData) override;

private:
    Ref<Image> buildingIcon;
    Ref<Text> textInfo;
};

} // namespace kelp
