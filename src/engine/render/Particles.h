#pragma once

#include "engine/base/Random.h"
#include "engine/render/FlatView.h"
#include "engine/render/Sprite.h"

namespace kelp {

/// Sparks, smoke and the like: small sprites that face the camera. Before an orthographic camera they fly in the
/// x-y plane. They are made and moved only while being drawn, from a random stream of their own.
///
/// A Vec2 field is the range from which each particle draws its value; data may give one number for both ends.
class Particles : public FlatView {
public:
    KELP_FIELDS_FROM(FlatView, sprite, burst, rate, duration, loop, playOnEnable, realTime, worldSpace, life, radius,
                     direction, spread, speed, drag, gravity, size, endSize, spin, stretch, colors, endColor, fadeIn)

    /// Starts from the beginning. Particles that are under way fly on.
    void Play();
    /// Makes no more particles.
    void Stop();
    /// Stops, and removes the particles that are under way.
    void Clear();
    /// Whether it is still making particles, or some may still live.
    bool IsPlaying() const { return Now() < lastDeath; }

    Sprite sprite;      // without one they are squares
    int burst = 0;      // particles at the start of each round
    float rate = 0;     // particles a second
    float duration = 1; // of a round, in seconds
    bool loop = false;
    bool playOnEnable = true;
    bool realTime = false;   // goes on while the game is paused
    bool worldSpace = false; // particles stay behind when the object moves

    Vec2 life{0.5f};  // seconds
    float radius = 0; // within which they start
    Vec3 direction = AxisUp;
    float spread = 180; // degrees to either side of `direction`
    Vec2 speed{1};      // units a second
    float drag = 0;     // how fast they lose their speed, per second
    Vec3 gravity{0};    // in the world, units a second squared

    Vec2 size{0.2f};            // width in units
    float endSize = 1;          // as a share of the first
    Vec2 spin{0};               // degrees a second; spinning particles start at any angle
    float stretch = 0;          // above 0 their x axis points along their flight, and is this many times as long
    std::vector<Color> colors;  // each particle takes one of these
    Color endColor{1, 1, 1, 0}; // what they are multiplied by at the end, most of it late in life
    float fadeIn = 0;           // the share of its life that a particle takes to appear

private:
    struct Particle {
        double birth;
        float life;
        Vec3 start, velocity;
        float size, angle, spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::optional<Sphere> Bounds(const Mat4& world) const override;
    void AddTo(DrawList& list, const Mat4& world) override;

    double Now() const { return realTime ? Time::RealNow() : Time::Now(); }
    /// Makes the particles that were due since the last drawing and would still live.
    void CatchUp(const Mat4& world, bool flat);
    void Emit(double birth, const Mat4& world, bool flat);
    void AddParticle(DrawList& list, const Particle& particle, const Mat4& world) const;

    std::vector<Particle> particles;
    RandomStream random;
    double startTime = 0, stopTime = 0, lastDeath = 0;
    int64_t burstsMade = 0, streamMade = 0; // since the start
};

} // namespace kelp
