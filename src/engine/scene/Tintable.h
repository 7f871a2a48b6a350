#pragma once

#include "engine/base/Math.h"

namespace kelp {

/// A component with an opacity that tweens and animators can change.
class Fadeable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

/// A component with a colour that tweens and animators can change.
class Tintable : public Fadeable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }

protected:
    ~Tintable() = default;
};

} // namespace kelp
