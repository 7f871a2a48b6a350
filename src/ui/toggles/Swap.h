#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;

/// Shows one of two looks: the "enable" one for true and the "disable" one for false.
class TwoStateSwap : public Component {
public:
    KELP_FIELDS(state)

    void Set(bool s) {
        state = s;
        ShowState();
    }
    void Swap() { Set(!state); }
    bool GetState() const { return state; }

protected:
    virtual void ShowState() = 0;

    bool state = true;
};

/// Swaps an image's sprite.
class SwapImage : public TwoStateSwap {
public:
    KELP_FIELDS_FROM(TwoStateSwap, enbaleImg, disableImg, target)

    void Set(bool s, bool setnativesize = false);
    Image& GetTarget() const;

private:
    void OnStart() override { ShowState(); }
    void ShowState() override;

    Sprite enbaleImg;
    Sprite disableImg;
    Ref<Image> target; // its own when unset
};

/// Swaps the colour of an image or a text, which keeps its own until the first change.
template <class Target>
class SwapColor : public TwoStateSwap {
public:
    KELP_FIELDS_FROM(TwoStateSwap, enbaleColor, disableColor, target)

    Target& GetTarget() const;

private:
    void ShowState() override;

    Color enbaleColor;
    Color disableColor;
    Ref<Target> target; // its own when unset
};

extern template class SwapColor<Image>;
extern template class SwapColor<Text>;
class SwapImageColor : public SwapColor<Image> {};
class SwapTextColor : public SwapColor<Text> {};

/// Shows one of two objects; either may be left out.
class SwapObject : public TwoStateSwap {
public:
    KELP_FIELDS_FROM(TwoStateSwap, enbaleObject, disableObject)

private:
    void OnStart() override { ShowState(); }
    void ShowState() override;

    Ref<SceneObject> enbaleObject;
    Ref<SceneObject> disableObject;
};

/// Switches a button on or off, and its picture with it.
class SwapButton : public TwoStateSwap {
public:
    KELP_FIELDS_FROM(TwoStateSwap, targetImg, enbaleImg, disableImg, targetBtn)

private:
    void OnStart() override { ShowState(); }
    void ShowState() override;

    Ref<Image> targetImg;
    Sprite enbaleImg;
    Sprite disableImg;
    Ref<Button> targetBtn;
};

} // namespace kelp
