#pragma once

#include "core/goods/GoodIDs.h"
#include "engine/scene/Component.h"

namespace kelp {

class Text;

/// A counter of the home display: the blocks of one kind in the bag. It shows once such blocks can be had.
class ResourceInfoItem : public Component {
public:
    KELP_FIELDS(goodID, textCount)

    /// Shows or hides the counter.
    void Refresh();

protected:
    virtual void HandleOnEnable();
    virtual void RefreshCount();
    virtual bool CanShow() const;

    void ShowCount(std::string text);

private:
    void OnEnable() override;

    GoodIDs goodID = GoodIDs::Null;
    Ref<Text> textCount; // may be empty
};

/// Counts swarm cores, once the tutorial's fights are won.
class ResourceGemInfoItem : public ResourceInfoItem {
private:
    void HandleOnEnable() override;
    void RefreshCount() override;
    bool CanShow() const override;
};

/// Shows the battery bar, which writes its own number, once the Energy Cell stands.
class ResourceDianChiInfoItem : public ResourceInfoItem {
private:
    void HandleOnEnable() override {}
    void RefreshCount() override {}
    bool CanShow() const override;
};

/// Counts gears, once there is equipment to spend them on.
class ResourcZhuangBeiMoneyInfoItem : public ResourceInfoItem {
private:
    void HandleOnEnable() override;
    void RefreshCount() override;
    bool CanShow() const override;
};

} // namespace kelp
