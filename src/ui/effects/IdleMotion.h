#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace kelp {

/// Lets its object bob about where it started, along a curve that plays back and forth.
class ObjectFloater : public Component {
public:
    KELP_FIELDS(Curve, Speed)

    /// Takes where the object is now for its place of rest.
    void ResetOriginalPosition();

    kelp::Curve Curve;
    Vec3 Speed{0}; // the offset at a curve value of 1

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 _originalPos{0};
};

/// Lets its object shrink and grow without end. It turns once it is past a bound.
class ObjectScaleBreath : public Component {
public:
    KELP_FIELDS(_scaleSpeed, _scaleToBig, _scaleToSmall, _currentScele, _isToBig)

private:
    void OnFrame() override;

    float _scaleSpeed = 0.1f; // each frame
    float _scaleToBig = 1.3f;
    float _scaleToSmall = 0.9f;
    float _currentScele = 1;
    bool _isToBig = false;
};

/// Moves its rectangle in a circle around another.
class CircleMover : public Component {
public:
    KELP_FIELDS(_rotateSpeed, _radius, _origin)

private:
    void OnFrame() override;

    float _rotateSpeed = 1; // radians a second
    float _radius = 200;
    Ref<UiRect> _origin;

    float _a = 0; // radians
};

/// Spins its object in the plane of the screen, also while the game is paused.
class Rotate2DPictrue : public Component {
public:
    KELP_FIELDS(speed)

private:
    void OnFrame() override;

    float speed = 1; // degrees each frame
};

/// Spins its object about any axes.
class ObjectRotator : public Component {
public:
    KELP_FIELDS(PreFrameAngles, IsStartRandom)

    Vec3 PreFrameAngles{0}; // degrees each frame
    bool IsStartRandom = false;

private:
    void OnStart() override;
    void OnFrame() override { Turn(1); }
    void Turn(int frames);

    // The angles are kept, because read back from a rotation they fold over once x passes a right angle.
    Vec3 angles{0};
    Quat shown = NoRotation;
};

} // namespace kelp
