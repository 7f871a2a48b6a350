#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/tween/Tween.h"

namespace kelp {

class CanvasGroup;
class Text;

/// The toast: a line of text that fades in and out again. A new one replaces the one that shows.
class FloatingWindow : public ComponentSingleton<FloatingWindow> {
public:
    KELP_FIELDS(_mainPanel, _fadeTime, _waitTime, _text, _mainGroup)

    void Show(const std::string& text) { Show(text, _waitTime); }
    /// It starts to fade out `duration` seconds from now.
    void Show(const std::string& text, float duration);
    void Test();

private:
    Routine FadeInAndOut(float waitTime);

    Ref<SceneObject> _mainPanel;
    float _fadeTime = 0.5f; // seconds
    float _waitTime = 0.5f; // seconds from the start of the fade-in
    Ref<Text> _text;
    Ref<CanvasGroup> _mainGroup;
    Tween _anim;
};

} // namespace kelp
