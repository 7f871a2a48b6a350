#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Image;
class SelectImage;
class Text;
struct RewardData;

/// One award's picture and count. Its template is ui/AwardItem.
class AwardItem : public Component {
public:
    KELP_FIELDS(backImage, iconImage, countText, equipBack, backSelectImage)

    /// An award without a table row leaves the picture as it is.
    void Initialize(const RewardData& reward);
    /// Chooses between the two backgrounds.
    void SetBackImage(bool first);

private:
    void ShowEquip(const RewardData& reward);
    void SetupForEquip(bool isEquip);

    Ref<Image> backImage;
    Ref<Image> iconImage;
    Ref<Text> countText;
    Ref<Image> equipBack; // covers the count, which for equipment is its quality, with that quality's frame
    Ref<SelectImage> backSelectImage;
};

} // namespace kelp
