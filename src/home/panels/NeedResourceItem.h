#pragma once

#include "engine/scene/Component.h"
#include "home/records/ResourceInfoData.h"

namespace kelp {

class Image;
class Sprite;
class Text;

/// Shows a sprite at its own size. The panels scale their icons' objects to fit.
void ShowNativeSprite(Image& image, const Sprite& sprite);

/// One entry of a need panel: an icon and a count.
class NeedResourceItem : public Component {
public:
    KELP_FIELDS(imgIcon, textCount)

    void Refresh(const ResourceInfoData& data);

private:
    Ref<Image> imgIcon;
    Ref<Text> textCount;
};

/// An entry that shows how full a store is.
class NeedResourceItemWithProgress : public Component {
public:
    KELP_FIELDS(imgIcon, textCount, imgProgress)

    void Refresh(const ResourceInfoData& data, int maxCount);

private:
    Ref<Image> imgIcon;
    Ref<Text> textCount;
    Ref<Image> imgProgress; // may be empty
};

} // namespace kelp
