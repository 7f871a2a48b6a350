#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Base of the components that keep a rectangle clear of a notch, each time they are enabled.
/// They take the screen's pixels for canvas units.
class SafeAreaFit : public Component {
public:
    KELP_FIELDS(_thisRect)

protected:
    /// The heights of what lies above and below the safe area.
    static float TopBand();
    static float BottomBand();
    UiRect& Fitted() const { return _thisRect ? *_thisRect : GetRect(); }

private:
    Ref<UiRect> _thisRect; // its own when unset
};

/// Lowers the top edge of a stretched rectangle.
class TopSideMinusSafeAreaSize : public SafeAreaFit {
public:
    KELP_FIELDS_FROM(SafeAreaFit, _originTop)

protected:
    void OnEnable() override;

private:
    float _originTop = 0; // a further inset
};

/// Lowers the top edge of a stretched rectangle and raises the bottom one.
class SafeAreaFitSize : public TopSideMinusSafeAreaSize {
public:
    KELP_FIELDS_FROM(TopSideMinusSafeAreaSize, _originBottom)

private:
    void OnEnable() override;

    float _originBottom = 0; // a further inset
};

/// Makes a strip along the bottom or top edge cover the band there.
class SafeAreaFitStretch : public SafeAreaFit {
public:
    KELP_FIELDS_FROM(SafeAreaFit, IsBottom, _originHeight)

    bool IsBottom = true;

private:
    void OnEnable() override;

    float _originHeight = 0; // added to the band's
};

/// Takes the height of the bottom band off the top of a stretched rectangle.
class SafeAreaFitStretchAll : public SafeAreaFit {
public:
    void Set();

private:
    void OnEnable() override { Set(); }
};

} // namespace kelp
