#pragma once

#include "home/panels/NeedResourceInfoPanel.h"

namespace kelp {

/// Shows the building level that the next research step waits for, in the current language.
class TechNeedBuildingLevelInfo : public Component {
public:
    KELP_FIELDS(buildingIcon, textInfo)

    void Show(const Sprite& icon, int level);
    void Hide();

private:
    void OnEnable() override;
    void ShowLevel();

    Ref<Image> buildingIcon;
    Ref<Text> textInfo;
    int neededLevel = 0;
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
