#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kelp {

class Image;
class Text;

/// A cell of an icon on a background with a number; both pictures are picked from lists.
class ImageNumberPicker : public Component {
public:
    KELP_FIELDS(icon, icons, back, backs, number)

    void SetNumber(int count) { SetNumber(ToText(count)); }
    void SetNumber(const std::string& text);
    // An index outside the list changes nothing.
    void SetBackImage(int id);
    void SetIconImage(int id);

private:
    Ref<Image> icon;
    std::vector<Sprite> icons;
    Ref<Image> back;
    std::vector<Sprite> backs;
    Ref<Text> number;
};

} // namespace kelp
