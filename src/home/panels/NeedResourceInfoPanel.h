#pragma once

#include "home/panels/NeedResourceItem.h"

namespace kelp {

struct TechData;

/// The size of a need panel with so many entries.
struct ResourceInfoPanelHeightData {
    KELP_FIELDS(itemCount, panelSize)

    int itemCount = 0;
    Vec2 panelSize{0};
};

/// A card that floats over a point of the map and lists goods.
class NeedResourceInfoPanel : public Component {
public:
    KELP_FIELDS(infoPanelTran, resourceInfoPanelHeightDatas, needResourceItems)

    /// An empty list leaves the entries as they are; entries beyond the panel's slots are not shown.
    void RefreshResourceData(const std::vector<ResourceInfoData>& resourceDatas, Transform& targetTran);
    Transform& GetPanelTran() const { return *infoPanelTran; }
    /// Null when there is no size for that many entries.
    const ResourceInfoPanelHeightData* FindHeightData(int count) const;
    void RefreshPos(Vec3 worldPos);

    virtual void RefreshText(const std::string& /*str*/) {}
    virtual void RefreshIcon(const Sprite& /*sprite*/) {}
    virtual void RefreshUnlockInfo(const TechData& /*techData*/) {}

private:
    void OnLateFrame() override;
    void ShowEntries(const std::vector<ResourceInfoData>& resourceDatas);

    Ref<Transform> infoPanelTran;
    std::vector<ResourceInfoPanelHeightData> resourceInfoPanelHeightDatas;
    std::vector<Ref<NeedResourceItem>> needResourceItems;
    Ref<Transform> targetBuilding;
};

/// The panel of a building zone, with the picture of what will stand there.
class CreateNeedResourceInfoPanel : public NeedResourceInfoPanel {
public:
    KELP_FIELDS_FROM(NeedResourceInfoPanel, icon)

    void RefreshIcon(const Sprite& sprite) override;

private:
    Ref<Image> icon; // may be empty
};

/// The panel of an input store, with how full it is.
class PutResourceInfoPanel : public NeedResourceInfoPanel {
public:
    KELP_FIELDS_FROM(NeedResourceInfoPanel, textProgress)

    void RefreshText(const std::string& str) override;

private:
    Ref<Text> textProgress; // may be empty
};

/// The panel of a level-up zone, with the levels before and after.
class LevelUpNeedResourceInfoPanel : public NeedResourceInfoPanel {
public:
    KELP_FIELDS_FROM(NeedResourceInfoPanel, textLevel)

    void RefreshText(const std::string& str) override;

private:
    Ref<Text> textLevel;
};

/// A panel that lists an offer.
class RewardInfoPanel : public NeedResourceInfoPanel {};

} // namespace kelp
